// Battles played through the finger only, on the whole game: the start buttons, a pilot
// steering by what the scene shows, the revive and the result screen's claims.
#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "game/core/GameGlobalData.h"
#include "tests/app/BattlePlay.h"

namespace {

using battle_play::BattlePlay;
using G = GameGlobalData;

class Played : public BattlePlay {};

TEST_F(Played, LevelOneIsWonToItsResultAndClaimed) {
  Boot({.levelID = 0, .unlockID = 20});
  PressAndHold("eventHandlerStart");
  EXPECT_EQ(Phase(), "running");
  ASSERT_TRUE(PilotUntil({"flyout", "continue", "result"}, 240)) << Phase();
  ASSERT_EQ(Phase(), "flyout") << "lost at " << G::curlevelProgress << " of "
                               << G::levelTotalProgress;
  ASSERT_TRUE(StepUntil({"result"}, 5));
  const Claim claim = ClaimResult(1);
  EXPECT_GT(claim.shown, 0);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, claim.shown);
  EXPECT_EQ(Phase(), "none");
  EXPECT_EQ(G::levelID, 1);
}

// A crash on purpose (the finger held still), a revive by video, then the level flown to
// its end: one level further, one result.
TEST_F(Played, ARevivedLevelOneWinsOneLevelAndOneResult) {
  Boot({.levelID = 0, .unlockID = 20});
  PressAndHold("eventHandlerStart");
  ASSERT_TRUE(StepUntil({"continue"}, 120)) << Phase();
  Revive();
  ASSERT_EQ(Phase(), "running");
  ASSERT_TRUE(PilotUntil({"flyout", "continue", "result"}, 240)) << Phase();
  ASSERT_EQ(Phase(), "flyout");
  ASSERT_TRUE(StepUntil({"result"}, 5));
  App().StepSeconds(3);
  EXPECT_EQ(G::levelID, 1);
  EXPECT_EQ(Phase(), "result");
  EXPECT_EQ(App().Log().Count(engine::LogLevel::Error), 0u);
  const Claim claim = ClaimResult(1);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, claim.shown);
  EXPECT_EQ(G::levelID, 1);
}

TEST_F(Played, ABossLevelIsWonToItsResult) {
  Boot({.levelID = 4, .unlockID = 24});
  EnterBattle("boss");
  ASSERT_TRUE(PilotUntil({"flyout", "continue", "result"}, 300)) << Phase();
  ASSERT_EQ(Phase(), "flyout");
  EXPECT_EQ(G::levelID, 5);
  ASSERT_TRUE(StepUntil({"result"}, 5));
  const Claim claim = ClaimResult(1);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, claim.shown);
}

TEST_F(Played, TheGoldLevelRunsToItsClock) {
  Boot({.levelID = 25, .unlockID = 40});
  EnterBattle("gold");
  ASSERT_EQ(Phase(), "running");
  // 60 s, and 15 s more for each time pickup; a crash is revived by a video.
  for (int revives = 0;
       revives < 30 && PilotUntil({"flyout", "result", "continue"}, 400) && Phase() == "continue";
       ++revives) {
    Revive();
  }
  ASSERT_TRUE(Phase() == "flyout" || Phase() == "result") << Phase();
  ASSERT_TRUE(StepUntil({"result"}, 5));
  const Claim claim = ClaimResult(3);
  EXPECT_GT(claim.shown, 0);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, 3 * claim.shown);
}

TEST_F(Played, AnEndlessRunFailsIsRevivedAndEndsOnItsResult) {
  Boot({.levelID = 45, .unlockID = 40});
  EnterBattle("endless");
  ASSERT_TRUE(PilotUntil({"continue", "result"}, 600)) << Phase();
  ASSERT_EQ(Phase(), "continue");
  Revive();
  ASSERT_EQ(Phase(), "running");
  ASSERT_TRUE(PilotUntil({"continue", "result"}, 600)) << Phase();
  EXPECT_EQ(Phase(), "result") << "one revive in endless";
  const Claim claim = ClaimResult(3);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, 3 * claim.shown);
}

// Same seed, same run: a level played twice ends on the same frame with the same score.
// Each run boots the game afresh in a process of its own.
class SameSeed : public BattlePlay {
 public:
  std::string Play() {
    Boot({.levelID = 0, .unlockID = 20, .seed = 11});
    EnterBattle("level");
    int frames = 0;
    while (Phase() == "running" && frames < 60 * 240) {
      Pilot();
      ++frames;
    }
    return Phase() + " " + std::to_string(frames) + " " + std::to_string(G::cubeKillCount) + " " +
           std::to_string(G::tempGold) + " " + std::to_string(G::curlevelProgress);
  }
};

std::string PlayInAChild() {
  int fds[2];
  if (pipe(fds) != 0) return "no pipe";
  const pid_t child = fork();
  if (child == 0) {
    close(fds[0]);
    struct Run : SameSeed {
      void TestBody() override {}
    } run;
    const std::string result = run.Play();
    if (write(fds[1], result.data(), result.size()) < 0) _exit(2);
    _exit(0);
  }
  close(fds[1]);
  std::string result;
  char buffer[256];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) result.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return result;
}

TEST(SameSeedTwice, ANormalLevelEndsOnTheSameFrame) {
  const std::string first = PlayInAChild();
  const std::string second = PlayInAChild();
  EXPECT_NE(first.find(' '), std::string::npos) << first;
  EXPECT_EQ(first, second);
}

}  // namespace
