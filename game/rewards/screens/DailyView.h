#pragma once
/// DailyView: the shape every daily-feature screen shares. The first show loads the
/// screen's layout onto its layer, places the root (15 units nearer the camera, or at
/// local z -1500 for the topmost popups), takes the layout's component and registers the
/// screen's mediator with the hub; the mediator stays for the run. A derived view names
/// its layout, layer, pop-in and placement, and makes its mediator.
#include <memory>
#include <string>

#include "engine/mvc/Mediator.h"
#include "engine/scene/GameObject.h"
#include "game/core/ui/UIView.h"

class DailyView : public UIView {
 public:
  enum class Placement { Nearer15, LocalFront1500 };

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;

  const std::string& Layout() const { return layout_; }

 protected:
  DailyView(std::string layout, int layer, bool popup, Placement placement);
  /// Takes the component of the layout root; false when the layout lacks it.
  virtual bool TakeComponent(engine::GameObject& root) = 0;
  virtual std::unique_ptr<engine::Mediator> MakeMediator() = 0;
  virtual std::string MediatorName() const = 0;
  /// Runs after the component is taken, before the mediator registers.
  virtual void AfterInit() {}

 private:
  std::string layout_;
  int layer_;
  bool popup_;
  Placement placement_;
};

/// A DailyView whose layout root carries a `Component`.
template <class Component>
class DailyViewOf : public DailyView {
 public:
  Component* component = nullptr;

 protected:
  using DailyView::DailyView;
  bool TakeComponent(engine::GameObject& root) override {
    component = root.GetComponent<Component>();
    return component != nullptr;
  }
};
