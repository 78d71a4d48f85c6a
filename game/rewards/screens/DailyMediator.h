#pragma once
/// DailyMediator: the mediator base of the daily-feature screens: reaches its view and
/// the view's layout component, holds and releases the popup touch blocker under the
/// view's name, and hands out a liveness token for callbacks that may outlive it.
#include <memory>
#include <string>

#include "engine/mvc/Mediator.h"

template <class View>
class DailyMediator : public engine::Mediator {
 public:
  DailyMediator(std::string name, View& view)
      : engine::Mediator(std::move(name), &view), view_(view) {}

  View& GetView() const { return view_; }
  auto* C() const { return view_.component.Get(); }

 protected:
  void Block(bool on) { view_.HoldSpriteMark(on); }
  std::weak_ptr<bool> Alive() const { return alive_; }

 private:
  View& view_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
