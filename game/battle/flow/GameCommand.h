#pragma once
/// The hub's command for the battle flow's seven notifications ("GAME_START" …
/// "GAME_PAUSE"): each runs BattleFlow::Execute. Bound by BattleManagers::Build and
/// unbound by its Shutdown.
#include <string>
#include <vector>

#include "engine/mvc/Command.h"

namespace engine {
class Facade;
}

class GameCommand final : public engine::Command {
 public:
  /// The names it is bound to, in the hub's table order.
  static const std::vector<std::string>& Names();
  /// Binds every one of Names() to GameCommand (replacing what was bound to them).
  static void Register(engine::Facade& hub);
  /// Unbinds them: those notifications do nothing after.
  static void Unregister(engine::Facade& hub);

  void Execute(const engine::Notification& notification) override;
};
