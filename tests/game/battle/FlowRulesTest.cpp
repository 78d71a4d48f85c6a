// Rules of the battle flow that hold whatever else happens at the same time: one win is
// one level and one result, a won battle cannot be lost, fire and the boss restart only
// in a running battle, and every run starts from a fresh difficulty.
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/BossCube.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/levels/BossLevelHelp.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/screens/BattleScreenActions.h"
#include "game/core/FsmManager.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

class FlowRules : public BattleFixture {
 public:
  FlowRules() : BattleFixture(5) {}

 protected:
  // A still finger on the aircraft until a block meets it (level 3's last wall closes the
  // middle lane).
  void PlayUntilFail() {
    app.Down(Screen(Plane().GetTransform().Position()));
    StepUntil([this] { return HeardAny("GAME_FAIL"); }, 300);
    app.Up(Screen(Plane().GetTransform().Position()));
    ASSERT_TRUE(HeardAny("GAME_FAIL"));
  }
  // What the continue screen does on a rewarded video.
  void Revive() {
    BattleScreenActions::GrantReviveProtection(G::isBossAttack);
    Send("GAME_CONTINUE");
  }
  // A block of that layout laid where the aircraft is.
  template <class T>
  T& OnThePlane(const char* layout, CubeArg data) {
    T* cube = Cubes().SpawnNewCube<T>(layout);
    EXPECT_NE(cube, nullptr) << layout;
    cube->OnInit(data);
    Cubes().AddCube(cube);
    cube->GetTransform().SetPosition(Plane().GetTransform().Position());
    return *cube;
  }
  CommonCube& BlockOnThePlane() { return OnThePlane<CommonCube>("Cube/cube_common", {10, 2, 0}); }
};

TEST_F(FlowRules, ARevivedRunThatPassesWinsOneLevelWithOneResult) {
  G::levelID = 2;
  Send("GAME_START", LevelType::Level);
  PlayUntilFail();
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Continue);
  Revive();
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Running);
  G::isShield = true;  // through the rest of the level unhurt
  StepUntil([this] { return HeardAny("GAME_SUCCESS"); }, 400);
  ASSERT_TRUE(HeardAny("GAME_SUCCESS"));
  // A second finish line (laid again when a late border marker raised the module index)
  // meets the flying aircraft.
  OnThePlane<EndCube>("Cube/cube_end", {1, 0, 0});
  app.StepSeconds(4);
  EXPECT_EQ(G::levelID, 3);
  EXPECT_EQ(CountHeard("GAME_SUCCESS"), 1);
  EXPECT_EQ(CountHeard("GAME_RESULT"), 1);
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Result);
  for (const char* line : {"战斗耗费时间 ：1767", "战斗耗费时间 ：-"}) {
    EXPECT_FALSE(app.Log().Contains(line)) << "a battle timed from 0: " << line;
  }
}

TEST_F(FlowRules, NothingHurtsTheAircraftWhileItFliesOut) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  OnThePlane<EndCube>("Cube/cube_end", {1, 0, 0});
  app.Step(3);
  ASSERT_EQ(CountHeard("GAME_SUCCESS"), 1);
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::Flyout);
  // A block and a border marker reach the aircraft during the fly-out.
  BlockOnThePlane();
  OnThePlane<BorderCube>("Cube/cube_border", {1, 2, 0});
  app.Step(3);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 0);
  Send("GAME_FAIL");  // as a missile or a bomb sends it
  app.StepSeconds(2.5f);
  EXPECT_FALSE(G::isDie);
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 0);
  ASSERT_EQ(CountHeard("GAME_RESULT"), 1);
  EXPECT_TRUE(std::any_cast<bool>(heard.back().body));
  EXPECT_EQ(G::levelID, 1);
}

struct FireCase {
  const char* when;
  BattlePhase phase;
};
class DoubleAttackEnds : public FlowRules, public ::testing::WithParamInterface<FireCase> {};

TEST_P(DoubleAttackEnds, FireRestartsOnlyInARunningBattle) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  Take<DoubleAtkItem>(5, 1);
  ASSERT_TRUE(Plane().IsShooting());
  const std::string when = GetParam().when;
  if (when == "pause") {
    Send("GAME_PAUSE");
  } else if (when == "flyout") {
    Send("GAME_SUCCESS");
  } else if (when == "result") {
    Send("GAME_RESULT", false);
  } else if (when == "continue") {
    Send("GAME_FAIL");
  }
  EXPECT_EQ(BattlePhases::Current(), GetParam().phase);
  app.StepSeconds(1.2f);  // the double attack ends
  EXPECT_FLOAT_EQ(G::Bullettimes, 1);
  EXPECT_EQ(Plane().IsShooting(), GetParam().phase == BattlePhase::Running) << when;
  // Collected while the battle stands still, it changes the gun but does not fire.
  Take<DoubleAtkItem>(5, 1);
  EXPECT_EQ(Plane().IsShooting(), GetParam().phase == BattlePhase::Running) << when;
}

INSTANTIATE_TEST_SUITE_P(Phases, DoubleAttackEnds,
                         ::testing::Values(FireCase{"running", BattlePhase::Running},
                                           FireCase{"pause", BattlePhase::Paused},
                                           FireCase{"flyout", BattlePhase::Flyout},
                                           FireCase{"continue", BattlePhase::Continue},
                                           FireCase{"result", BattlePhase::Result}),
                         [](const auto& info) { return std::string(info.param.when); });

class BossArrival : public FlowRules, public ::testing::WithParamInterface<const char*> {};

TEST_P(BossArrival, ResumesTheBossOnlyInARunningBattle) {
  int bossLevel = -1;
  for (int i = 0; i < static_cast<int>(G::levelJson.size()) && bossLevel < 0; ++i) {
    if (G::levelJson[i].BossID >= 1) bossLevel = i;
  }
  ASSERT_GE(bossLevel, 0);
  G::levelID = bossLevel;
  Send("GAME_START", LevelType::Level);
  auto* help = Cubes().GetLevelHelp<BossLevelHelp>();
  ASSERT_NE(help, nullptr);
  G::isShield = true;
  G::levelProgress = 2;
  G::subLevelProgress = 99;  // the stages are over: the boss comes in 5 s
  StepUntil([help] { return help->bossCube() != nullptr; }, 8);
  ASSERT_NE(help->bossCube(), nullptr);
  const std::string when = GetParam();
  if (when == "paused") {
    Send("GAME_PAUSE");
  } else {
    G::isShield = false;
    Send("GAME_FAIL");
  }
  app.StepSeconds(1.5f);  // the slide-in ends
  auto* fsm = &BattleManagers::Fsm();
  EXPECT_TRUE(fsm->IsPaused()) << when;
  // Continue (or the revive) starts it.
  if (when == "paused") {
    BattlePhases::Set(BattlePhase::Running);
    BattleScreenActions::ResumeBattle();
  } else {
    Revive();
  }
  EXPECT_FALSE(fsm->IsPaused());
}

INSTANTIATE_TEST_SUITE_P(InItsFirstSecond, BossArrival, ::testing::Values("paused", "lost"));

TEST_F(FlowRules, EveryStartComputesTheDifficultyAfresh) {
  G::levelDynamicRate = 9.5f;  // left in the store by a run that was killed
  const float fresh = GameDataHelper::Instance().GetLevelDynamicRate(G::levelID, G::unlockID);
  ASSERT_NE(fresh, 9.5f);
  Send("GAME_START", LevelType::Level);
  EXPECT_FLOAT_EQ(G::levelDynamicRate, fresh);
}

TEST_F(FlowRules, ResultStopsPickupsAndFailuresCountOnce) {
  Send("GAME_START", LevelType::Level);
  Cubes().SetCubeHelp<battle_test::IdleLevelHelp>();
  BlockOnThePlane();
  BlockOnThePlane();  // two blocks in one frame: one failure, one offer
  app.Step(3);
  EXPECT_EQ(CountHeard("GAME_FAIL"), 1);
  EXPECT_EQ(CountHeard("CONTINUE_VIEW_INIT"), 1);
  Send("GAME_RESULT", false);
  EXPECT_FALSE(GameDataHelper::Instance().IsCanGetItem());
  Send("GAME_RESULT", false);  // a second give-up
  EXPECT_EQ(CountHeard("GAME_RESULT"), 2);
  EXPECT_EQ(G::battleEndTimes, 1) << "the second result is not run";
  Send("GAME_MAIN");
  EXPECT_EQ(BattlePhases::Current(), BattlePhase::None);
  EXPECT_TRUE(GameDataHelper::Instance().IsCanGetItem());
}

}  // namespace
