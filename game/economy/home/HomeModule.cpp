/*
 * Describes the home screens to the game as one GameModule: a function that registers their layout
 * types, a factory for each screen, and a writer for the state snapshot. The banner has its own
 * factory because it also serves as the wallet's coin counters. WriteBoard only reads the board
 * and its gift helper.
 */
#include "game/economy/home/HomeModule.h"

#include <memory>
#include <nlohmann/json.hpp>

#include "game/core/GameModule.h"
#include "game/core/Port.h"
#include "game/economy/MergeGift.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/home/BackgroundView.h"
#include "game/economy/home/HomeScreens.h"
#include "game/economy/home/MainView.h"
#include "game/economy/home/OfflineView.h"
#include "game/economy/home/SkeletalAnimView.h"
#include "game/economy/home/SpeedUpView.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/wallet/ICoinCounters.h"

namespace {

using json = nlohmann::json;

// The banner also shows the wallet's coins landing.
std::unique_ptr<UIView> MakeBanner() {
  // The port is given the banner itself, not the pointer, so moving the unique_ptr out to the
  // caller leaves that reference good.
  auto banner = std::make_unique<TopBannerView>();
  Port<ICoinCounters>::Use(*banner);
  return banner;
}

void WriteBoard(json& state) {
  json places = json::array();
  json pending = json::array();
  // Without a board both keys are still written, as empty arrays.
  if (MergeSystem::HasInstance()) {
    MergeSystem& board = MergeSystem::Instance();
    if (MergePlaceMgr* placeMgr = board.placeMgr()) {
      for (MergePlace* place : placeMgr->GetPlaces()) {
        json entry = {{"index", place->index}, {"locked", place->IsLock}};
        if (MergeObject* object = place->GetTarget()) {
          // The gift test comes first: a box is a MergeObject too and would otherwise be listed as
          // an aircraft. An empty place gets neither entry, just its index and lock.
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
        // An open upgrade offer's aircraft is saved ahead of the queue: show it so.
        for (std::size_t i = 0; i < helper->heldPlaneUpIds.size(); ++i) {
          pending.push_back(static_cast<int>(PlaneMGiftHelper::CacheWeight::PlaneUp));
        }
        // Writes the kinds alone, front first, airdrop entries included, which GetPending leaves
        // out. One held aircraft and the queue [Supply, Low] give [6, 5, 2].
        for (PlaneMGiftHelper::CacheWeight weight : helper->cacheList) {
          pending.push_back(static_cast<int>(weight));
        }
      }
    }
  }
  state["board"] = places;
  state["pendingBoxes"] = pending;
}

}  // namespace

const GameModule& EconomyHomeModule() {
  // Built on the first call and kept for the whole run, so the returned reference stays valid.
  static const GameModule module{.folder = "game/economy/home",
                                 .layoutTypes = &RegisterHomeScreenLayoutComponents,
                                 .screens = {{0, &MakeBanner},
                                             {1, &MakeScreen<MainView>},
                                             {3, &MakeScreen<OfflineView>},
                                             {5, &MakeScreen<SkeletalAnimView>},
                                             {7, &MakeScreen<SpeedUpView>},
                                             {9, &MakeScreen<BackgroundView>}},
                                 .state = {{"board", &WriteBoard}}};
  return module;
}
