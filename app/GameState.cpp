#include "app/GameState.h"

#include <nlohmann/json.hpp>

#include "engine/app/StateSnapshot.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/wallet/WalletCommand.h"

namespace skymerge {
namespace {

using nlohmann::json;
using G = GameGlobalData;

void WriteValues(json& state) {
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

void WriteBoard(json& state) {
  json places = json::array();
  json pending = json::array();
  if (MergeSystem::HasInstance()) {
    MergeSystem& board = MergeSystem::Instance();
    if (MergePlaceMgr* placeMgr = board.placeMgr()) {
      for (MergePlace* place : placeMgr->GetPlaces()) {
        json entry = {{"index", place->index}, {"locked", place->IsLock}};
        if (MergeObject* object = place->GetTarget()) {
          if (auto* gift = dynamic_cast<MergeGift*>(object)) {
            entry["box"] = gift->id;
            entry["boxAircraft"] = gift->targetID();
          } else {
            entry["aircraft"] = object->id;
          }
        }
        places.push_back(entry);
      }
    }
    if (MergeGiftMgr* gifts = board.giftMgr()) {
      if (auto* helper = gifts->GetHelper<PlaneMGiftHelper>()) {
        for (PlaneMGiftHelper::CacheWeight weight : helper->cacheList) {
          pending.push_back(static_cast<int>(weight));
        }
      }
    }
  }
  state["board"] = places;
  state["pendingBoxes"] = pending;
}

void WriteBuffs(json& state) {
  json buffs = json::array();
  if (EarningBuffManager::HasInstance()) {
    for (const EarningBuff& buff : EarningBuffManager::Instance().buffs()) {
      buffs.push_back(
          {{"buff", buff.GetBuff()}, {"end", buff.GetOverTime()}, {"type", buff.GetType()}});
    }
  }
  state["earningBuffs"] = buffs;
}

void WriteScreens(json& state) {
  state["screens"] = UIViewManager::HasInstance() ? UIViewManager::Instance().ShownViewNames()
                                                  : std::vector<std::string>{};
  static constexpr const char* kKinds[] = {"level", "gold", "endless"};
  const int kind = static_cast<int>(G::gameType);
  state["battle"] = {{"running", G::inGame},
                     {"kind", kind >= 0 && kind < 3 ? kKinds[kind] : "unknown"}};
}

// Gold and diamonds already in the wallet whose coins have not landed on the counter.
void WriteCoinFlights(json& state) {
  state["coinFlights"] = {{"gold", WalletCommand::GoldInFlight()},
                          {"diamonds", WalletCommand::DiamondInFlight()}};
}

}  // namespace

void RegisterGameState() {
  engine::StateSnapshot::Register("values", WriteValues);
  engine::StateSnapshot::Register("board", WriteBoard);
  engine::StateSnapshot::Register("buffs", WriteBuffs);
  engine::StateSnapshot::Register("screens", WriteScreens);
  engine::StateSnapshot::Register("coinFlights", WriteCoinFlights);
}

}  // namespace skymerge
