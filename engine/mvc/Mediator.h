#pragma once
/// Mediator: connects one view component (a screen) to the hub. It lists the
/// notification names it wants when it is registered and handles each of them as it
/// arrives. Game mediators derive from it; the hub owns them once registered.
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/mvc/Notification.h"
#include "engine/mvc/Notifier.h"

namespace engine {

class Mediator : public Notifier {
 public:
  explicit Mediator(std::string name, Ref<Object> viewComponent = {})
      : name_(std::move(name)), view_(viewComponent) {}

  const std::string& Name() const { return name_; }

  /// The view this mediator drives; reads as unset once the view is destroyed.
  Ref<Object> ViewComponent() const { return view_; }
  void SetViewComponent(Ref<Object> view) { view_ = view; }
  /// The view as T, or nullptr when unset, destroyed or of another class.
  template <class T>
  T* ViewAs() const {
    return dynamic_cast<T*>(view_.Get());
  }

  /// Read once, when the mediator is registered. Names listed twice count once.
  virtual std::vector<std::string> ListNotificationInterests() const { return {}; }
  /// Called for every notification whose name was listed, in the sender's call.
  virtual void HandleNotification(const Notification& notification) { (void)notification; }
  /// Called by the hub once the mediator is registered (it can already be retrieved).
  virtual void OnRegister() {}
  /// Called by the hub when the mediator is removed.
  virtual void OnRemove() {}

 private:
  std::string name_;
  Ref<Object> view_;
};

}  // namespace engine
