#pragma once
/// ScreenView<Component>: the shape every screen's view shares, in every folder. The first
/// show loads the layout onto its UI layer, places the root, takes the layout root's
/// Component, runs the view's AfterInit and registers the view's mediator with the hub;
/// a removal removes that mediator. A layout without its component logs an error and
/// the screen stays empty (its mediator ignores everything). Main thread only.
#include <memory>
#include <string>

#include "engine/base/Ref.h"
#include "engine/mvc/Mediator.h"
#include "engine/scene/GameObject.h"
#include "game/core/ui/UIView.h"

class ScreenViewBase : public UIView {
 public:
  enum class Placement {
    AsLoaded,        // where the layout puts it
    Nearer15,        // 15 units nearer the camera, in world space
    LocalNearer15,   // 15 units nearer the camera, in the layer's space
    LocalFront1500,  // at local z -1500 (the topmost popups)
  };
  struct Options {
    std::string layout;
    int layer = 0;
    /// Pops in over 0.4 s on show.
    bool popup = false;
    Placement placement = Placement::AsLoaded;
  };

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;

  const std::string& Layout() const { return options_.layout; }

 protected:
  explicit ScreenViewBase(Options options) : options_(std::move(options)) {}
  /// Takes the component of the layout root; false when the layout lacks it.
  virtual bool TakeComponent(engine::GameObject& root) = 0;
  /// The view's mediator, made once at the first show; its name is the one removed.
  virtual std::unique_ptr<engine::Mediator> MakeMediator() = 0;
  /// Runs after the component is taken, before the mediator registers.
  virtual void AfterInit() {}

 private:
  Options options_;
  std::string mediatorName_;
};

/// A ScreenViewBase whose layout root carries a `Component`.
template <class Component>
class ScreenView : public ScreenViewBase {
 public:
  engine::Ref<Component> component;

 protected:
  using ScreenViewBase::ScreenViewBase;
  bool TakeComponent(engine::GameObject& root) override {
    component = root.GetComponent<Component>();
    return static_cast<bool>(component);
  }
};
