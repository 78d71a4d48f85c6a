#pragma once
// A booted engine with the battle built as start-up builds it: tables, the world layers
// 70 and 75, sounds, the wallet command, the battle managers and the formulas' links,
// over fresh singletons.
// Notifications of interest are recorded; the finger is sent at world points.
#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/CubeObject.h"
#include "game/battle/flow/GameDataInBattle.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/Singleton.h"
#include "game/core/dev/TestData.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "game/services/AnalyzeManager.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/battle/FakeBattleDailyFeatures.h"
#include "tests/game/battle/IdleLevelHelp.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"

namespace battle_test {

using Heard = engine::testing::HeardNotification;

inline void ResetSingletons() {
  Singletons::ResetAll();
  TestData::ResetForTests();
}

/// Start-up's steps for a battle, on fresh singletons, recording into `heard`.
inline void BootBattle(std::vector<Heard>& heard) {
  ResetSingletons();
  GameGlobalData::Load();
  GameGlobalData::unlockID = 1;
  GameGlobalData::planeID = 1;
  InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents,
                      &RegisterBattleLayoutComponents});
  AudioManager::Instance().Init(AudioManager::StartupClips());
  WalletCommand::Install();
  UIViewManager& views = UIViewManager::Instance();
  views.SpawnLayer(70, 70, UIViewManager::Type::Sprite);
  views.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
  static FakeBattleDailyFeatures daily;
  static FakeEconomyDailyFeatures economyDaily;  // the airdrops on the way home
  Port<BattleDailyFeatures>::Use(daily);
  Port<EconomyDailyFeatures>::Use(economyDaily);
  BattleManagers::Build();
  static GameDataInBattle gameData;
  Port<GameDataLinks>::Use(gameData);
  Condition::planeInitPos = {0, views.screenHeightHalf() * -6.0f / 9.6f, 0};
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          heard,
          std::vector<std::string>{"GAME_FAIL", "GAME_SUCCESS", "GAME_RESULT", "CONTINUE_VIEW_INIT",
                                   "RESULT_VIEW_INIT", "BATTLE_VIEW_PROGRESS", "SET_TEMP_GOLD",
                                   "SET_TEMP_DIAMOND", "SET_TEMP_PLANE_GIFT"},
          "BattleRecorder"));
}

/// A block cleared by now: dirty, or already destroyed at the end of its frame (never
/// read a block through a plain reference after a frame in which it may have died).
inline bool Gone(const engine::Ref<CubeObject>& cube) {
  return !cube || cube->isDirty;
}

class BattleFixture : public ::testing::Test {
 protected:
  explicit BattleFixture(uint64_t seed = 1) : app(engine::testing::TestAppOptions{.seed = seed}) {
    BootBattle(heard);
  }
  ~BattleFixture() override {
    ResetSingletons();
    GameGlobalData::ResetFields();
  }

  void Send(const std::string& name, std::any body = {}) {
    ApplicationFacade::Instance().SendNotification(name, std::move(body));
  }

  CubeManager& Cubes() { return *BattleManagers::cubeMgr(); }
  GameItemMgr& Items() { return *BattleManagers::itemMgr(); }
  /// A power-up of that id spawned and handed to the aircraft for `seconds`.
  template <class T>
  void Take(int id, float seconds) {
    T* item = Items().Spawn<T>();
    ASSERT_NE(item, nullptr);
    item->id = id;
    item->SetTriggerPlayer(seconds);
  }
  Player& Plane() { return *PlayerManager::Instance().GetLeaderObj(); }

  bool HeardAny(const std::string& name) const { return CountHeard(name) > 0; }
  int CountHeard(const std::string& name) const { return engine::testing::CountHeard(heard, name); }

  engine::Vector2 Screen(engine::Vector3 world) {
    const engine::Vector3 s = UIViewManager::Instance().mainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }

  /// Steps frames until the predicate holds or `maxSeconds` of game time passed; the
  /// frames stepped.
  template <class Pred>
  int StepUntil(Pred pred, float maxSeconds) {
    const int maxFrames = static_cast<int>(maxSeconds * 60);
    for (int i = 0; i < maxFrames; ++i) {
      if (pred()) return i;
      app.Step();
    }
    return maxFrames;
  }

  engine::testing::TestApp app;
  std::vector<battle_test::Heard> heard;
};

}  // namespace battle_test
