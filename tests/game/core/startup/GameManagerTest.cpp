#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameManager.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameScene.h"
#include "game/core/LanguageManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/TipView.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

using screens_test::Heard;

class Startup : public screens_test::ScreensFixture {
 protected:
  Startup() { GameScene::CreateSceneObjects(app.GetScene()); }
  ~Startup() override { GameGlobalData::ResetFields(); }
  GameManager& Boot() {
    GameManager& manager = GameScene::CreateGameManager(app.GetScene());
    Listen({"TIMER_SPEED_UP_INT", "MAIN_LOGIN_Background", "GAME_PAUSE"});
    return manager;
  }
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.name);
    return names;
  }
};

TEST_F(Startup, EmptyStoreBuildsLayersSoundAndDefaults) {
  int seamsRun = 0;
  GameManager::seams.startDailyManagers = [&] { ++seamsRun; };
  GameManager::seams.buildMergeBoard = [&] { ++seamsRun; };
  GameManager::seams.buildBattleManagers = [&] { ++seamsRun; };
  Boot();
  EXPECT_EQ(seamsRun, 3);
  EXPECT_EQ(Manager().Layers().size(), 11u);
  ASSERT_NE(Manager().SpriteMark(), nullptr);
  EXPECT_FALSE(Manager().SpriteMark()->ActiveSelf());
  EXPECT_EQ(AudioManager::Instance().ClipCount(), 34u);
  EXPECT_NE(Manager().GetView<TipView>(), nullptr);
  EXPECT_EQ(GameGlobalData::gold, 1000);  // the saved values' defaults
  EXPECT_NE(GameManager::FsmMgr(), nullptr);
  EXPECT_TRUE(GameGlobalData::WithOutSDK);

  app.Step();  // Start: the speed-up timers start and the toast view is up
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"TIMER_SPEED_UP_INT"}));
  EXPECT_TRUE(Manager().GetView<TipView>()->IsShow());
}

struct ReturnCase {
  bool inGame;
  bool canPause;
  double awaySeconds;
  bool pauses;
};

class ReturnFromBackground : public Startup, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnFromBackground, PausesABattleOnlyAfterMoreThanTwoSeconds) {
  const ReturnCase c = GetParam();
  int offlineChecks = 0;
  GameManager::seams.checkOfflineEarning = [&](std::function<void(int)>) { ++offlineChecks; };
  Boot();
  app.Step();
  heard.clear();
  GameGlobalData::inGame = c.inGame;
  GameGlobalData::isCanPause = c.canPause;
  GameGlobalData::NewPlayerGuideIndex = -1;
  app.App().Pause();
  engine::Clock::Advance(c.awaySeconds);
  app.App().Resume();
  app.App().Pause();  // a second trip at once must not queue a second offline check
  app.App().Resume();
  app.StepSeconds(0.5f);
  std::vector<std::string> expected{"MAIN_LOGIN_Background", "MAIN_LOGIN_Background"};
  if (c.pauses) expected.insert(expected.begin() + 1, "GAME_PAUSE");
  EXPECT_EQ(HeardNames(), expected);
  EXPECT_EQ(offlineChecks, c.inGame ? 0 : 1);
  EXPECT_GE(app.Store().SaveCount(), 2);  // each trip to the background saves
}

INSTANTIATE_TEST_SUITE_P(Returns, ReturnFromBackground,
                         ::testing::Values(ReturnCase{true, true, 2, false},
                                           ReturnCase{true, true, 3, true},
                                           ReturnCase{true, false, 30, false},
                                           ReturnCase{false, true, 30, false}));

TEST_F(Startup, NoOfflineCheckDuringTheTutorial) {
  int offlineChecks = 0;
  GameManager::seams.checkOfflineEarning = [&](std::function<void(int)>) { ++offlineChecks; };
  Boot();
  app.Step();
  GameGlobalData::NewPlayerGuideIndex = 0;
  app.App().Pause();
  app.App().Resume();
  app.StepSeconds(1);
  EXPECT_EQ(offlineChecks, 0);
  EXPECT_EQ(HeardNames().back(), "MAIN_LOGIN_Background");
}

TEST_F(Startup, ServerTimeReply) {
  GameManager& manager = Boot();
  manager.GetServerTimeCallback("");
  for (const char* bad : {"soon", "nan", "inf", "-5", "0", "12abc"}) {
    manager.GetServerTimeCallback(bad);
  }
  EXPECT_EQ(GameGlobalData::serverTime, 0);
  manager.GetServerTimeCallback("1767225600.5");
  EXPECT_EQ(GameGlobalData::serverTime, 1767225600.5);
}

}  // namespace
