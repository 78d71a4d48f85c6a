// Battles played through the finger only, on the whole game: the start buttons, a pilot
// steering by what the scene shows, the revive and the result screen's claims.
#include "tests/app/BattlePlay.h"

#include "game/core/GameGlobalData.h"

namespace {

using battle_play::BattlePlay;
using G = GameGlobalData;

class Played : public BattlePlay {};

TEST_F(Played, LevelOneIsWonToItsResultAndClaimed) {
  Boot({.levelID = 0, .unlockID = 20});
  PressAndHold("eventHandlerStart");
  EXPECT_EQ(Phase(), "running");
  ASSERT_TRUE(PilotUntil({"flyout", "continue", "result"}, 240)) << Phase();
  Screenshot("/tmp/bshots/lost.png");
  ASSERT_EQ(Phase(), "flyout") << "kills " << G::cubeKillCount << State()["battle"].dump() << " lost at " << G::curlevelProgress << " of "
                               << G::levelTotalProgress;
  ASSERT_TRUE(StepUntil({"result"}, 5));
  const Claim claim = ClaimResult(1);
  EXPECT_GT(claim.shown, 0);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, claim.shown);
  EXPECT_EQ(Phase(), "none");
  EXPECT_EQ(G::levelID, 1);
}

}  // namespace
