/*
 * Ties one command class to a list of notification names and forwards each to
 * WalletCommand::Execute, which picks the work by name. The same list serves binding and
 * unbinding, so a name added to it is covered by both, but does nothing until Execute has a branch
 * for it.
 */
#include "game/economy/wallet/commands/CoinCommand.h"

#include "engine/mvc/Facade.h"
#include "game/core/Commands.h"
#include "game/economy/wallet/commands/WalletCommand.h"

const std::vector<std::string>& CoinCommand::Names() {
  static const std::vector<std::string> names = {
      Commands::COIN_OFFLINE_ADD, Commands::COIN_OFFLINE_ADD_ANIM, Commands::GOLD_UPDATE,
      Commands::GOLD_UPDATE_ANIM, Commands::DIAMOND_UPDATE,        Commands::DIAMOND_UPDATE_ANIM,
      Commands::COIN_ADD_ANIM,    Commands::PLANE_GIFT_ADD,        Commands::TEMP_GOLD_ADD,
      Commands::TEMP_DIAMOND_ADD, Commands::TEMP_PLANE_GIFT_ADD};
  return names;
}

void CoinCommand::Register(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RegisterCommand<CoinCommand>(name);
}

void CoinCommand::Unregister(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RemoveCommand(name);
}

void CoinCommand::Execute(const engine::Notification& notification) {
  WalletCommand::Execute(notification);
}
