#pragma once
// The merge board as start-up builds it from the game's tables, with the game's gift
// helper, for the rewards that pay into it: offline gold by the board's earning, pending
// boxes in the helper's queue. Needs a booted engine (a TestApp). Queued boxes drop only
// on the board's ticks, so a test that runs no frames finds them in the queue.
#include <memory>
#include <string>
#include <vector>

#include "engine/store/KeyValueStore.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameGlobalData.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "tests/game/FolderLayoutTypes.h"

namespace rewards_test {

/// Six free places; `targets` as saved ("MergeTargets"), one aircraft of id 1 by default.
/// Loads the game's tables, so call it before a test sets its own rows.
inline MergeSystem& BootBoard(const std::string& targets = R"([{"placeIndex":0,"id":1}])") {
  GameGlobalData::Load();
  InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  store.SetInt("MergePlaceCount", 6);
  store.SetInt("MergeLockPlaceCount", 0);
  store.SetString("MergeTargets", targets);
  store.SetString("MergeGifts", "");
  UIViewManager& views = UIViewManager::Instance();
  for (int id : {GameGlobalData::LAYER_SPRITE_70, 75}) {
    if (!views.HasLayer(id)) views.SpawnLayer(id, id, UIViewManager::Type::Sprite);
  }
  BuildMergeBoard(views.GetLayerTran(GameGlobalData::LAYER_SPRITE_70), views.screenHeightHalf(),
                  std::make_unique<PlaneMGiftHelper>());
  return MergeSystem::Instance();
}

/// The board's gold a second, as the offline earning counts it.
inline double BoardGoldPerSecond() {
  return OfflineMgr::Instance().GetOfflineByTime(1);
}

/// The pending boxes queued on the board's gift helper, front first, by number.
inline std::vector<int> PendingBoxes() {
  std::vector<int> weights;
  if (PlaneMGiftHelper* helper = PlaneMGiftHelper::OfBoard()) {
    for (PlaneMGiftHelper::CacheWeight w : helper->cacheList)
      weights.push_back(static_cast<int>(w));
  }
  return weights;
}

}  // namespace rewards_test
