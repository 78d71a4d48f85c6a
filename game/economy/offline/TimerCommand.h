#pragma once
/// The hub's command for the speed-up bank's three notifications ("TIMER_SPEED_UP",
/// "TIMER_SPEED_UP_INT", "TIMER_EARNING_RATE_UP"): each runs SpeedUpCommand::Execute.
/// Bound by SpeedUpCommand::Install.
#include <string>
#include <vector>

#include "engine/mvc/Command.h"

namespace engine {
class Facade;
}

class TimerCommand final : public engine::Command {
 public:
  /// The names it is bound to, in the hub's table order.
  static const std::vector<std::string>& Names();
  /// Binds every one of Names() to TimerCommand (replacing what was bound to them).
  static void Register(engine::Facade& hub);
  /// Unbinds them: those notifications do nothing after.
  static void Unregister(engine::Facade& hub);

  void Execute(const engine::Notification& notification) override;
};
