/*
 * Copies the current shared values of GameGlobalData into a JSON snapshot under "values". The
 * module descriptor carries the writer as a function pointer, so the values are read when it is
 * called, not when the descriptor is built.
 */
#include "game/core/CoreModule.h"

#include <nlohmann/json.hpp>

#include "game/core/GameGlobalData.h"
#include "game/core/GameModule.h"

namespace {

using G = GameGlobalData;

void WriteValues(nlohmann::json& state) {
  state["values"] = {
      {"gold", G::gold},
      {"diamond", G::diamond},
      {"unlockID", G::unlockID},
      {"planeID", G::planeID},
      {"levelID", G::levelID},
      {"maxLevel", G::maxLevel},
      {"speedUpRate", G::speedUpRate},
      {"speedupTime", G::speedupTime},
      {"goldLevelFreeCount", G::goldLevelFreeCount},
      {"goldLevelAdsCount", G::goldLevelAdsCount},
      {"luckDrawFreeCount", G::luckDrawFreeCount},
      {"endlessLevelFreeCount", G::endlessLevelFreeCount},
      {"newPlayerGuideIndex", G::NewPlayerGuideIndex},
      {"isSound", G::isSound},
  };
}

}  // namespace

const GameModule& CoreModule() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const GameModule module{.folder = "game/core", .state = {{"values", &WriteValues}}};
  return module;
}
