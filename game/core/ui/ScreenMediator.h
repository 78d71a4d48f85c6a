#pragma once
/// ScreenMediator<View>: the mediator base of every ScreenView. It reaches its view and the
/// view's layout component (both read as nullptr once the view is gone or the layout
/// lacked its component), holds the popup touch blocker, and hands out a liveness token
/// for tweens and timers that may outlive it. Registered by the view's first show and
/// removed with the view; main thread only.
#include <memory>
#include <string>
#include <utility>

#include "engine/mvc/Mediator.h"

template <class View>
class ScreenMediator : public engine::Mediator {
 public:
  ScreenMediator(std::string name, View& view) : engine::Mediator(std::move(name), &view) {}

 protected:
  View* GetView() const { return ViewAs<View>(); }
  /// The view's layout component, or nullptr.
  auto* Component() const {
    View* view = GetView();
    return view ? view->component.Get() : nullptr;
  }
  /// Holds (or releases) the popup touch blocker under the view's name.
  void Block(bool on) {
    if (View* view = GetView()) view->HoldSpriteMark(on);
  }
  /// Expires with the mediator; callbacks that may run later check it first.
  std::weak_ptr<bool> Alive() const { return alive_; }

 private:
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
