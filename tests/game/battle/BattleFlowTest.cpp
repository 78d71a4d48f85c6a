// Whole normal levels played headless with a scripted finger, and the battle flow's
// notifications.
#include "game/battle/BattlePhase.h"
#include "game/battle/levels/CommonLevelHelp.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Adds nothing to the fixture, so these tests run on its default seed of 1.
class Flow : public BattleFixture {};

TEST_F(Flow, StartInstallsTheNormalSpawnerAndStartsTheManagers) {
  Send("GAME_START", LevelType::Level);
  EXPECT_NE(Cubes().GetLevelHelp<CommonLevelHelp>(), nullptr);
  EXPECT_EQ(Cubes().GetLevelHelp<MaxLevelHelp>(), nullptr);
  EXPECT_TRUE(G::inGame);
  EXPECT_GT(G::levelDynamicRate, 0);
  EXPECT_GT(G::levelTotalProgress, 0);
  EXPECT_TRUE(Items().IsRunning());
  EXPECT_TRUE(Plane().IsShooting());
  EXPECT_TRUE(Plane().IsSteering());
}

TEST_F(Flow, PastTheTableCyclesTheLastHundredRows) {
  // levelID counts from 0, so the table's size is the first level without a row of its own.
  G::levelID = static_cast<int>(G::levelJson.size());
  G::maxLevel = 230;
  Send("GAME_START", LevelType::Level);
  auto* help = Cubes().GetLevelHelp<MaxLevelHelp>();
  ASSERT_NE(help, nullptr);
  // The row lies 30 into the last hundred: a table of 200 rows would give 200 + 30 - 100 = 130.
  EXPECT_EQ(help->tempLevel(), static_cast<int>(G::levelJson.size()) + 30 - 100);
}

TEST_F(Flow, ShieldedPlanePlaysALevelToItsFinishLine) {
  Send("GAME_START", LevelType::Level);
  G::isShield = true;
  // At most 400 seconds of game time, or 24000 frames. Reaching the cap returns a count as well,
  // so the assertion after it decides whether the level was finished.
  const int frames = StepUntil([this] { return HeardAny("GAME_SUCCESS"); }, 400);
  ASSERT_TRUE(HeardAny("GAME_SUCCESS")) << "after " << frames << " frames";
  EXPECT_EQ(G::levelProgress, 3);
  EXPECT_FLOAT_EQ(G::curlevelProgress, static_cast<float>(G::levelTotalProgress));
  // The finished level was number 0; levelID has already moved on by the time the success is
  // heard.
  EXPECT_EQ(G::levelID, 1);
  EXPECT_FALSE(G::isCanPause);
  EXPECT_GT(G::cubeKillCount, 0);
  // The result follows the success after a delay, so time has to pass before it can be counted.
  app.StepSeconds(2.5f);
  ASSERT_EQ(CountHeard("GAME_RESULT"), 1);
  EXPECT_TRUE(std::any_cast<bool>(heard.back().body) || HeardAny("RESULT_VIEW_INIT"));
  EXPECT_TRUE(HeardAny("RESULT_VIEW_INIT"));
  EXPECT_EQ(G::levelFailCount, 0);
  EXPECT_EQ(G::battleEndTimes, 1);

  Send("GAME_MAIN");
  EXPECT_FALSE(G::inGame);
  EXPECT_TRUE(G::isCanPause);
  EXPECT_EQ(G::curlevelProgress, 0);
  EXPECT_FALSE(G::isShield);
  // The block and item lists are checked only after a frame, as destroyed objects go at the end of
  // theirs.
  app.Step();
  EXPECT_TRUE(Cubes().Cubes().empty());
  EXPECT_TRUE(Items().Items().empty());
}

// What a run had reached when it stopped; two runs on one seed are compared by these three values.
struct RunResult {
  int frames = 0;
  int kills = 0;
  float progress = 0;
};

class Unprotected : public BattleFixture {
 public:
  // The default seed lets TEST_F construct the class without arguments.
  explicit Unprotected(uint64_t seed = 5) : BattleFixture(seed) {}

  /// A still finger on the aircraft: it shoots its lane only and meets a block (level 3's
  /// last wall closes the middle lane).
  RunResult PlayUntilFail() {
    G::levelID = 2;
    Send("GAME_START", LevelType::Level);
    const engine::Vector3 world = Plane().GetTransform().Position();
    // The finger goes down on the aircraft's own screen point and is not moved or lifted
    // afterwards, so the aircraft gets no steering from it.
    app.Down(Screen(world));
    RunResult run;
    run.frames = StepUntil([this] { return CountHeard("GAME_FAIL") > 0; }, 300);
    run.kills = G::cubeKillCount;
    run.progress = G::curlevelProgress;
    return run;
  }
};

TEST_F(Unprotected, FailureOffersAReviveEveryTimeInANormalLevel) {
  const RunResult run = PlayUntilFail();
  // PlayUntilFail also returns when its 300 seconds run out, so the failure itself has to be
  // asserted before anything built on it.
  ASSERT_EQ(CountHeard("GAME_FAIL"), 1) << run.frames;
  EXPECT_TRUE(G::isDie);
  EXPECT_FALSE(G::isCanPause);
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 1);
  EXPECT_TRUE(Cubes().IsPause());
  EXPECT_FALSE(Plane().IsShooting());

  Send("GAME_CONTINUE");
  EXPECT_FALSE(G::isDie);
  EXPECT_FALSE(Cubes().IsPause());
  // Failing again straight after the revive must bring a second offer and still no result, unlike
  // in an endless run.
  Send("GAME_FAIL");
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 2);
  EXPECT_EQ(CountHeard("GAME_RESULT"), 0);

  // The continue screen's exit.
  Send("GAME_RESULT", false);
  app.StepSeconds(1.5f);
  EXPECT_TRUE(HeardAny("RESULT_VIEW_INIT"));
  EXPECT_TRUE(Plane().PlayerDead());
  Send("GAME_MAIN");
  EXPECT_FALSE(Plane().PlayerDead());
  EXPECT_DOUBLE_EQ(G::tempGold, 0);
}

TEST_F(Unprotected, EndlessOffersOneRevive) {
  // No GAME_START is sent here; the run's type, revive count and phase are set by hand before the
  // failure.
  G::gameType = LevelType::Endless;
  G::curReviveCount = 0;
  G::isDie = false;
  BattlePhases::Set(BattlePhase::Running);  // a run under way
  Send("GAME_FAIL");
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 1);
  Send("GAME_CONTINUE");
  Send("GAME_FAIL");
  // The second failure leaves the offers at 1 and goes straight to the result.
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 1);
  EXPECT_EQ(CountHeard("GAME_RESULT"), 1);
}

// Progress is in percent, because the test sets the level's total to 100.
struct FailProgressCase {
  float progress;
  int failCountAfter;
};
class FailProgress : public BattleFixture,
                     public ::testing::WithParamInterface<FailProgressCase> {};

TEST_P(FailProgress, CountsOnlyFailuresFromSixtyPercent) {
  Send("GAME_START", LevelType::Level);
  // Set after GAME_START, which fills in the level's own total and would overwrite it.
  G::levelTotalProgress = 100;
  G::curlevelProgress = GetParam().progress;
  G::levelFailCount = 0;
  Send("GAME_RESULT", false);
  EXPECT_EQ(G::levelFailCount, GetParam().failCountAfter);
}
// 59 and 60 stand on either side of the limit and show that 60 itself counts.
INSTANTIATE_TEST_SUITE_P(Progress, FailProgress,
                         ::testing::Values(FailProgressCase{59, 0}, FailProgressCase{60, 1}));

// A whole battle twice, each in its own application on the same seed: the same frames,
// kills and progress at the failure.
RunResult PlayOnce(uint64_t seed) {
  engine::testing::TestApp app(engine::testing::TestAppOptions{.seed = seed});
  std::vector<battle_test::Heard> heard;
  battle_test::BootBattle(heard);
  GameGlobalData::levelID = 2;  // level 3, whose last wall closes the middle lane
  ApplicationFacade::Instance().SendNotification("GAME_START", LevelType::Level);
  const engine::Vector3 world = PlayerManager::Instance().GetLeaderObj()->GetTransform().Position();
  const engine::Vector3 s = UIViewManager::Instance().mainCamera()->WorldToScreenPoint(world);
  app.Down({s.x, s.y});
  RunResult run;
  auto failed = [&] {
    for (const auto& h : heard) {
      if (h.name == "GAME_FAIL") return true;
    }
    return false;
  };
  // Tests before stepping, so a failure ends the count at the frame that raised it; 300 * 60 caps
  // the run at 18000 frames.
  while (!failed() && run.frames < 300 * 60) {
    app.Step();
    ++run.frames;
  }
  run.kills = G::cubeKillCount;
  run.progress = G::curlevelProgress;
  // Done while the app and `heard` still exist: the recorder registered with the hub was given a
  // reference to this local vector.
  battle_test::ResetSingletons();
  GameGlobalData::ResetFields();
  return run;
}

TEST(Replay, SameSeedSameRun) {
  const RunResult first = PlayOnce(5);
  const RunResult second = PlayOnce(5);
  EXPECT_GT(first.frames, 60);
  // Strictly below the cap, so the run ended by failing. Two runs that both timed out would have
  // equal frame counts and prove little.
  EXPECT_LT(first.frames, 300 * 60);
  EXPECT_EQ(first.frames, second.frames);
  EXPECT_EQ(first.kills, second.kills);
  EXPECT_FLOAT_EQ(first.progress, second.progress);
}

}  // namespace
