// The endless run: its distance, its speed-up and its free plays.
#include "game/battle/levels/EndLessLevelHelp.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Starts endless runs and checks the distance, the speed-up and the move through the table rows
// against the values in G.
class Endless : public BattleFixture {
 protected:
  // Valid only after an endless GAME_START, which installs this help; before that there is nothing
  // to dereference.
  EndLessLevelHelp& Help() { return *Cubes().GetLevelHelp<EndLessLevelHelp>(); }
};

// The first start raises the count from 2 to 3. The second, after going back to the main screen,
// finds it at the cap and leaves it.
TEST_F(Endless, StartInstallsItsSpawnerAndCountsFreePlaysUpToThree) {
  G::endlessLevelFreeCount = 2;
  Send("GAME_START", LevelType::Endless);
  ASSERT_NE(Cubes().GetLevelHelp<EndLessLevelHelp>(), nullptr);
  EXPECT_NE(Items().GetItemHelp<EndlessItemHelp>(), nullptr);
  EXPECT_EQ(G::endlessLevelFreeCount, 3);
  EXPECT_GT(G::endlessLevelDynamicRate, 0);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 3);
  Send("GAME_MAIN");
  Send("GAME_START", LevelType::Endless);
  EXPECT_EQ(G::endlessLevelFreeCount, 3);
}

TEST_F(Endless, EveryScrolledStepAddsTheDistanceStepAndSpeedsUp) {
  G::unlockID = 25;
  Send("GAME_START", LevelType::Endless);
  G::isShield = true;
  EXPECT_FLOAT_EQ(Help().distanceOffset(), 3.5f);
  // Long enough for one scroll step but not two, which is why exactly one distance step of 3.5 and
  // one speed step of 0.05 are expected.
  app.StepSeconds(0.75f);  // 2.14 units at 3 units/s: 0.713 s
  EXPECT_FLOAT_EQ(G::curlevelProgress, 3.5f);
  EXPECT_NEAR(G::endlessSpeedOffset, 0.05f, 1e-5f);
  EXPECT_NEAR(G::cubeMoveSpeed, 3.05f, 1e-5f);
}

TEST_F(Endless, SpeedOffsetStopsAtItsLimit) {
  Send("GAME_START", LevelType::Endless);
  G::isShield = true;
  // Less than one step of 0.05 below the limit: 4.48 + 0.05 = 4.53 has to be cut to 4.5. The speed
  // is then the base of 3 plus 4.5, which is 7.5.
  G::endlessSpeedOffset = 4.48f;
  app.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(G::endlessSpeedOffset, 4.5f);
  app.StepSeconds(1.0f);
  EXPECT_FLOAT_EQ(G::endlessSpeedOffset, 4.5f);
  EXPECT_FLOAT_EQ(G::cubeMoveSpeed, 7.5f);
}

// Scroll steps still add distance in a rush, but the speed offset must stay at 0.
TEST_F(Endless, RushKeepsTheDistanceButNotTheSpeedUp) {
  Send("GAME_START", LevelType::Endless);
  G::isShield = true;
  G::isSuper = true;
  app.StepSeconds(1.0f);
  EXPECT_GT(G::curlevelProgress, 0);
  EXPECT_FLOAT_EQ(G::endlessSpeedOffset, 0);
  G::isSuper = false;
}

TEST_F(Endless, TheWalkMovesThroughTheRowsWithTheirDropTables) {
  Send("GAME_START", LevelType::Endless);
  G::isShield = true;
  // The wait stops in the first frame with a new row, so the drop table and the boss progress must
  // have moved on in that same frame.
  StepUntil([this] { return Help().jsonIndex() >= 1; }, 120);
  EXPECT_EQ(Help().jsonIndex(), 1);
  EXPECT_EQ(Items().GetItemHelp<EndlessItemHelp>()->index(), 1);
  EXPECT_EQ(Help().bossProgress(), 1);
}

}  // namespace
