/*
 * Binds one command class to the battle flow's notifications and passes each one on whole to
 * BattleFlow::Execute, which has to tell them apart.
 */
#include "game/battle/flow/GameCommand.h"

#include "engine/mvc/Facade.h"
#include "game/battle/flow/BattleFlow.h"
#include "game/core/Commands.h"

const std::vector<std::string>& GameCommand::Names() {
  static const std::vector<std::string> names = {
      Commands::GAME_START, Commands::GAME_FAIL,    Commands::GAME_CONTINUE, Commands::GAME_RESULT,
      Commands::GAME_MAIN,  Commands::GAME_SUCCESS, Commands::GAME_PAUSE};
  return names;
}

void GameCommand::Register(engine::Facade& hub) {
  // Register and Unregister walk the same list, so a name added to Names() is both bound and
  // unbound.
  for (const std::string& name : Names()) hub.RegisterCommand<GameCommand>(name);
}

void GameCommand::Unregister(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RemoveCommand(name);
}

void GameCommand::Execute(const engine::Notification& notification) {
  BattleFlow::Execute(notification);
}
