/*
 * Describes the speed-up feature to the game as a single GameModule, built on the first call and
 * shared by later ones.
 */
#include "game/economy/offline/OfflineModule.h"

#include "game/core/GameModule.h"
#include "game/economy/offline/SpeedUpCommand.h"

const GameModule& EconomyOfflineModule() {
  static const GameModule module{.folder = "game/economy/offline",
                                 .install = {{30, &SpeedUpCommand::Install}}};
  return module;
}
