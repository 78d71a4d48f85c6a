/*
 * Gathers a picture of the running battle into json and hands it to the game through a GameModule,
 * together with the start-up step that offers an unclaimed result. WriteBattle takes the phase and
 * level from the globals, then walks the block, bullet and item managers, counting what is live
 * and, of that, what the frame's draws show. A manager that is absent leaves its counts at 0, yet
 * its keys are still written, so the entry keeps the same shape in and out of battle.
 */
#include "game/battle/flow/FlowModule.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/FrameDraws.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/flow/UnclaimedResult.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameModule.h"

namespace {

using nlohmann::json;
using G = GameGlobalData;

// The battle as the player sees it: its phase, what lives and what is visible on screen
// (from the frame's draws), the running power-ups, the gun and the temporary wallet.
void WriteBattle(json& state) {
  static constexpr const char* kKinds[] = {"level", "gold", "endless"};
  // The number indexes kKinds, so the names must stay in the enum's order; a value outside 0 to 2
  // reads "unknown" instead of running past the array.
  const int kind = static_cast<int>(G::gameType);
  json battle = {{"running", G::inGame},
                 {"phase", BattlePhases::Name(BattlePhases::Current())},
                 {"kind", kind >= 0 && kind < 3 ? kKinds[kind] : "unknown"},
                 {"levelID", G::levelID},
                 {"level", G::actualLevelID()}};
  // Built once and shared by every seen() call below, so the visible counts all speak of the same
  // frame.
  const engine::FrameDraws frame = engine::FrameDraws::Build();
  auto seen = [&frame](const engine::GameObject& object) {
    return frame.Visibility(object).Visible() ? 1 : 0;
  };
  int blocks = 0, blocksSeen = 0, bullets = 0, bulletsSeen = 0, pickups = 0, pickupsSeen = 0;
  if (CubeManager* cubes = BattleManagers::cubeMgr()) {
    for (CubeObject* cube : cubes->Cubes()) {
      if (cube->isDirty || dynamic_cast<MarkerCube*>(cube)) continue;  // markers are not blocks
      ++blocks;
      blocksSeen += seen(cube->GetGameObject());
    }
  }
  if (BulletManager::HasInstance()) {
    for (Bullet* bullet : BulletManager::Instance().Bullets(BulletType::SmallBullet)) {
      // Inactive bullets are skipped, so live counts only those in play, and the visible count
      // can't exceed it.
      if (bullet->isDirty || !bullet->GetGameObject().ActiveInHierarchy()) continue;
      ++bullets;
      bulletsSeen += seen(bullet->GetGameObject());
    }
  }
  if (GameItemMgr* items = BattleManagers::itemMgr()) {
    for (GameItem* item : items->Items()) {
      if (!item->GetGameObject().ActiveInHierarchy()) continue;
      ++pickups;
      pickupsSeen += seen(item->GetGameObject());
    }
  }
  int aircraftSeen = 0;
  json powerUps = json::object();
  float fireInterval = 0;
  if (PlayerManager::HasInstance()) {
    PlayerManager& planes = PlayerManager::Instance();
    if (Player* leader = planes.GetLeaderObj()) {
      // Counted only while a battle runs; otherwise aircraft stays 0 even if a leader exists.
      if (G::inGame) aircraftSeen = seen(leader->GetGameObject());
      if (leader->shooter()) fireInterval = leader->shooter()->distance();
    }
    for (const auto& [key, effect] : planes.ItemEffects()) {
      std::string name = key;  // the class's type name, less any length prefix
      // "12ShieldBuff" becomes "ShieldBuff"; a name without leading digits loses nothing, and one
      // of digits alone becomes empty, since npos erases it all.
      name.erase(0, name.find_first_not_of("0123456789"));
      powerUps[name] = effect.timer.RemainingSeconds();
    }
  }
  battle["live"] = {{"blocks", blocks}, {"bullets", bullets}, {"pickups", pickups}};
  battle["visible"] = {{"aircraft", aircraftSeen},
                       {"blocks", blocksSeen},
                       {"bullets", bulletsSeen},
                       {"pickups", pickupsSeen}};
  battle["powerUps"] = powerUps;
  battle["fireInterval"] = fireInterval;
  battle["wallet"] = {
      {"gold", G::tempGold}, {"diamonds", G::tempDiamond}, {"boxes", G::tempPlaneGift.size()}};
  state["battle"] = battle;
}

}  // namespace

const GameModule& BattleFlowModule() {
  // Built on the first call and kept for the program's life, so the returned reference stays
  // valid.
  static const GameModule module{.folder = "game/battle/flow",
                                 .start = {{30, &UnclaimedResult::OfferSavedAtStart}},
                                 .state = {{"battle", &WriteBattle}}};
  return module;
}
