#pragma once
// A booted engine with the core's and the board's layout types, fresh singletons, the
// board's world layers and a board built from the tables over a store the test fills
// first. Fingers are sent at the screen points of world positions; notifications of
// interest are recorded with their bodies.
#include <gtest/gtest.h>

#include <any>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/SavedKeys.h"
#include "game/core/Singleton.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/PlaneMTarget.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/services/AdManager.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/FolderLayoutTypes.h"

namespace board_test {

using Heard = engine::testing::HeardNotification;

/// The places play has opened at an unlocked level (6 without the tables): what a save
/// at that level pairs with it.
inline int PlacesAt(int unlockID) {
  return savedkeys::PlacesAt(unlockID).value_or(6);
}

/// The lowest unlocked level whose board has at least `places` places.
inline int LevelOpening(int places) {
  int level = 1;
  const int top = static_cast<int>(GameGlobalData::mergeTargetJson.size());
  while (PlacesAt(level) < places && level < top) ++level;
  return level;
}

/// The board a test starts from: what the store holds before start-up.
struct SavedBoard {
  int placeCount = 6;
  int lockCount = 2;
  std::string targets = R"([{"placeIndex":0,"id":1}])";
  std::string gifts;
  int unlockID = 1;
  int guideIndex = -1;  // tutorial over
};

class BoardFixture : public ::testing::Test {
 protected:
  BoardFixture() {
    Singletons::ResetAll();
    GameGlobalData::Load();
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    Tarnwick::AdManager::Instance().isTest = true;
    AudioManager::Instance().Init(AudioManager::StartupClips());
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            heard,
            std::vector<std::string>{"GOLD_UPDATE", "GOLD_UPDATE_ANIM", "TIP_VIEW_SHOW",
                                     "MAIN_VIEW_SALE", "MAIN_VIEW_BUY",
                                     "TOP_BANNER_UPDATE_SECOND_GOLD", "NEW_PLANE_VIEW_INIT",
                                     "MAIN_VIEW_SET_CUR_PLANE"},
            "BoardRecorder"));
  }
  ~BoardFixture() override { Singletons::ResetAll(); }

  engine::KeyValueStore& Store() { return app.Store(); }

  void Save(const SavedBoard& saved) {
    Store().SetInt("MergePlaceCount", saved.placeCount);
    Store().SetInt("MergeLockPlaceCount", saved.lockCount);
    Store().SetString("MergeTargets", saved.targets);
    Store().SetString("MergeGifts", saved.gifts);
    Store().SetInt("GameUnLockID", saved.unlockID);
    Store().SetInt("PlayerNewGuideIndex", saved.guideIndex);
  }

  /// Start-up's steps for the board: layers, saved values, the board itself.
  MergeSystem& Boot() {
    UIViewManager& views = UIViewManager::Instance();
    if (!views.HasLayer(70)) views.SpawnLayer(70, 70, UIViewManager::Type::Sprite);
    if (!views.HasLayer(75)) views.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    GamePrefsHelper::Instance().LoadGlobalData();
    // Every gift kind as the framework's plain box: the game's boxes are built apart.
    GameGlobalData::mergeGiftJson = {{0, 10, "Gift/gift_default", 0}};
    BuildMergeBoard(views.GetLayerTran(70), views.screenHeightHalf(), nullptr);
    MergeSystem& board = MergeSystem::Instance();
    board.SpawnSalePlace(kSaleArea);
    app.Step(3);  // a fixed step puts the colliders in the physics world
    return board;
  }
  MergeSystem& Boot(const SavedBoard& saved) {
    Save(saved);
    return Boot();
  }

  MergeSystem& Board() { return MergeSystem::Instance(); }
  PlaneMPlace& Place(int index) {
    auto* p = dynamic_cast<PlaneMPlace*>(Board().placeMgr()->At(index));
    if (!p) throw std::runtime_error("no place " + std::to_string(index));
    return *p;
  }
  engine::Vector3 PlaceWorld(int index) { return Place(index).GetTransform().Position(); }
  PlaneMTarget* TargetOn(int index) { return Place(index).GetTarget<PlaneMTarget>(); }

  /// Aircraft id by place index, for the aircraft not cleared.
  std::map<int, int> BoardMap() {
    std::map<int, int> map;
    for (MergeTarget* t : Board().targetMgr()->GetList()) map[t->place->index] = t->data.id;
    return map;
  }

  engine::Vector2 Screen(engine::Vector3 world) {
    engine::Camera* camera = UIViewManager::Instance().mainCamera();
    const engine::Vector3 s = camera->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  /// Presses the aircraft on a place, drags it to a world point and releases.
  void DragTo(int fromPlace, engine::Vector3 to, float seconds = 0.2f) {
    app.Drag(Screen(PlaceWorld(fromPlace) + engine::Vector3{0, 0.3f, 0}), Screen(to), seconds);
  }
  void DragToPlace(int fromPlace, int toPlace, float seconds = 0.2f) {
    DragTo(fromPlace, PlaceWorld(toPlace), seconds);
  }

  int CountHeard(const std::string& name) const { return engine::testing::CountHeard(heard, name); }
  bool HeardTip(const std::string& text) const {
    return engine::testing::HeardWith(heard, "TIP_VIEW_SHOW", text);
  }

  /// Above the board: x in [-2, 2), y in [5, 7).
  static constexpr engine::Rect kSaleArea{-2, 5, 4, 2};

  engine::testing::TestApp app;
  std::vector<Heard> heard;
};

}  // namespace board_test
