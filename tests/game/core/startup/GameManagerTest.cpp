/*
 * Boots a GameManager on a test scene with parts that write down each step they are asked to run,
 * then compares that list and the notifications heard with what start-up, a trip to the background
 * and a return should give. Building happens while the manager is created, and the rest of
 * start-up waits for the first frame, so tests check once after Boot and again after a step. Trips
 * are made with Pause and Resume, with the clock moved in between where the time away matters. The
 * game's global fields are shared by all tests here and are reset when each one ends.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/app/Application.h"
#include "engine/base/Clock.h"
#include "engine/store/MemoryStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/LanguageManager.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/startup/GameManager.h"
#include "game/core/startup/GameScene.h"
#include "game/core/ui/TipView.h"
#include "tests/game/core/TestGameParts.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

using screens_test::Heard;

// Records the steps GameManager runs through its parts; an offline check finds
// `offlineSeconds` due (none when 0).
struct CountingParts : TestGameParts {
  int buildSteps = 0;
  int offlineChecks = 0;
  int offlineSeconds = 0;
  std::vector<std::string> steps;
  void StartServices(GameManager&) override { steps.push_back("StartServices"); }
  // Records the step and still registers the base's views, which later checks such as the one for
  // TipView rely on.
  void RegisterViews(UIViewManager& views) override {
    steps.push_back("RegisterViews");
    TestGameParts::RegisterViews(views);
  }
  void StartDailyManagers() override { Build("StartDailyManagers"); }
  void BuildMergeBoard() override { Build("BuildMergeBoard"); }
  void BuildBattleManagers() override { Build("BuildBattleManagers"); }
  void SaveBoard() override { steps.push_back("SaveBoard"); }
  void SaveManagers() override { steps.push_back("SaveManagers"); }
  void UploadPlayTime() override { steps.push_back("UploadPlayTime"); }
  // Counts every check, even when nothing is due, so a test can tell "not checked" from "checked
  // and found nothing". The callback runs inside this call, so whatever the manager does with the
  // offer lands in steps right after this entry.
  void CheckOfflineEarning(std::function<void(int)> onDue) override {
    ++offlineChecks;
    steps.push_back("CheckOfflineEarning");
    if (offlineSeconds > 0) onDue(offlineSeconds);
  }
  void ShowOffline(int seconds) override {
    steps.push_back("ShowOffline " + std::to_string(seconds));
  }
  void ShowHomeViews() override { steps.push_back("ShowHomeViews"); }

 private:
  // Shared by the three building steps, so buildSteps is 3 after one full start-up and would grow
  // if one of them ran twice.
  void Build(const char* step) {
    ++buildSteps;
    steps.push_back(step);
  }
};

class Startup : public screens_test::ScreensFixture {
 protected:
  // The scene objects have to exist before Boot creates the manager among them.
  Startup() { GameScene::CreateSceneObjects(app.GetScene()); }
  // These fields outlive the fixture, so values such as inGame or NewPlayerGuideIndex would
  // otherwise leak into the next test.
  ~Startup() override { GameGlobalData::ResetFields(); }
  // Listening starts after the manager is created but before any frame, so the recorder hears what
  // Start sends and nothing sent during creation.
  GameManager& Boot() {
    GameManager& manager = GameScene::CreateGameManager(app.GetScene(), parts);
    Listen({"TIMER_SPEED_UP_INT", "MAIN_LOGIN_Background", "GAME_PAUSE"});
    return manager;
  }
  // Keeps the names in the order heard and drops the times, so whole sequences can be compared at
  // once.
  std::vector<std::string> HeardNames() const {
    std::vector<std::string> names;
    for (const Heard& h : heard) names.push_back(h.name);
    return names;
  }
  CountingParts parts;
};

TEST_F(Startup, EmptyStoreBuildsLayersSoundAndDefaults) {
  Boot();
  EXPECT_EQ(parts.buildSteps, 3);
  EXPECT_EQ(Manager().Layers().size(), 11u);
  ASSERT_NE(Manager().SpriteMark(), nullptr);
  EXPECT_FALSE(Manager().SpriteMark()->ActiveSelf());
  EXPECT_EQ(AudioManager::Instance().ClipCount(), 34u);
  EXPECT_NE(Manager().GetView<TipView>(), nullptr);
  EXPECT_EQ(GameGlobalData::gold, 1000);  // the saved values' defaults
  EXPECT_NE(GameManager::FsmMgr(), nullptr);
  EXPECT_TRUE(GameGlobalData::WithOutSDK);

  app.Step();  // Start: the speed-up timers start and the toast view is up
  // The list is compared whole, so a background or pause notification during a normal start would
  // fail here too.
  EXPECT_EQ(HeardNames(), (std::vector<std::string>{"TIMER_SPEED_UP_INT"}));
  EXPECT_TRUE(Manager().GetView<TipView>()->IsShow());
}

TEST_F(Startup, PartsRunInStartUpSaveAndReturnOrder) {
  // Any value above 0 makes the offline check report an offer; 600 comes back as "ShowOffline
  // 600".
  parts.offlineSeconds = 600;
  Boot();
  EXPECT_EQ(parts.steps,
            (std::vector<std::string>{"StartServices", "RegisterViews", "StartDailyManagers",
                                      "BuildMergeBoard", "BuildBattleManagers"}));
  app.Step();
  parts.steps.clear();
  // With -1 the offline check may run; NoOfflineCheckDuringTheTutorial sets 0 to hold it back.
  GameGlobalData::NewPlayerGuideIndex = -1;
  app.App().Pause();
  app.App().Resume();
  // The check is queued on return and not run inside Resume, so frames must pass before it
  // appears.
  app.StepSeconds(0.5f);
  // The offer is saved before it shows, without the play-time events.
  EXPECT_EQ(parts.steps, (std::vector<std::string>{"SaveBoard", "SaveManagers", "UploadPlayTime",
                                                   "CheckOfflineEarning", "SaveBoard",
                                                   "SaveManagers", "ShowOffline 600"}));
}

TEST_F(Startup, HomeViewsOpenAtTheFirstFrame) {
  Boot();
  EXPECT_TRUE(std::find(parts.steps.begin(), parts.steps.end(), "ShowHomeViews") ==
              parts.steps.end());
  app.Step();
  EXPECT_EQ(parts.steps.back(), "ShowHomeViews");
}

// Adds the component directly and bypasses CreateGameManager, so it wakes with no parts. The
// failure is logged, not thrown, and start-up stops before the state machine exists.
TEST_F(Startup, AwakeWithoutPartsIsALoudError) {
  engine::GameObject& object = app.GetScene().CreateObject("GameManager");
  object.AddComponent<GameManager>();
  EXPECT_TRUE(app.Log().Contains("no GameParts", engine::LogLevel::Error));
  EXPECT_EQ(GameManager::FsmMgr(), nullptr) << "nothing of start-up ran";
}

// One trip to the background: the state the game is in, how long it is away, and whether
// GAME_PAUSE is expected on return.
struct ReturnCase {
  bool inGame;
  bool canPause;
  double awaySeconds;
  bool pauses;
};

class ReturnFromBackground : public Startup, public ::testing::WithParamInterface<ReturnCase> {};

TEST_P(ReturnFromBackground, PausesABattleOnlyAfterMoreThanTwoSeconds) {
  const ReturnCase c = GetParam();
  Boot();
  app.Step();
  // Drops the TIMER_SPEED_UP_INT heard at the first frame, leaving only what the trips send.
  heard.clear();
  GameGlobalData::inGame = c.inGame;
  GameGlobalData::isCanPause = c.canPause;
  GameGlobalData::NewPlayerGuideIndex = -1;
  app.App().Pause();
  // Moves the clock without running frames, as if the app had been suspended for that long.
  engine::Clock::Advance(c.awaySeconds);
  app.App().Resume();
  app.App().Pause();  // a second trip at once must not queue a second offline check
  app.App().Resume();
  app.StepSeconds(0.5f);
  // Each trip sends its own background notification. A pause belongs to the first return, so it
  // goes in at index 1, between the two; the second trip takes no time and adds none.
  std::vector<std::string> expected{"MAIN_LOGIN_Background", "MAIN_LOGIN_Background"};
  if (c.pauses) expected.insert(expected.begin() + 1, "GAME_PAUSE");
  EXPECT_EQ(HeardNames(), expected);
  // During a battle no check is made; outside one, the two quick trips share a single check.
  EXPECT_EQ(parts.offlineChecks, c.inGame ? 0 : 1);
  EXPECT_GE(app.Store().SaveCount(), 2);  // each trip to the background saves
}

// The first two rows pin the limit: exactly 2 seconds away does not pause, 3 does. The other two
// stay away for 30 seconds and turn off one condition each, showing that both inGame and
// isCanPause are needed.
INSTANTIATE_TEST_SUITE_P(Returns, ReturnFromBackground,
                         ::testing::Values(ReturnCase{true, true, 2, false},
                                           ReturnCase{true, true, 3, true},
                                           ReturnCase{true, false, 30, false},
                                           ReturnCase{false, true, 30, false}));

TEST_F(Startup, NoOfflineCheckDuringTheTutorial) {
  Boot();
  app.Step();
  GameGlobalData::NewPlayerGuideIndex = 0;
  app.App().Pause();
  app.App().Resume();
  // Twice the wait used where a check is expected, so a late one would still be counted.
  app.StepSeconds(1);
  EXPECT_EQ(parts.offlineChecks, 0);
  // The tutorial holds back only the offline check; going to the background is still announced.
  EXPECT_EQ(HeardNames().back(), "MAIN_LOGIN_Background");
}

TEST_F(Startup, ServerTimeReply) {
  GameManager& manager = Boot();
  manager.GetServerTimeCallback("");
  // Covers text that is no number, values that parse but are not finite, values not above zero,
  // and a number with trailing text. None of them may touch serverTime.
  for (const char* bad : {"soon", "nan", "inf", "-5", "0", "12abc"}) {
    manager.GetServerTimeCallback(bad);
  }
  EXPECT_EQ(GameGlobalData::serverTime, 0);
  manager.GetServerTimeCallback("1767225600.5");
  // The fraction is kept. Exact comparison works because .5 and a whole part of this size are both
  // exact in a double.
  EXPECT_EQ(GameGlobalData::serverTime, 1767225600.5);
}

}  // namespace
