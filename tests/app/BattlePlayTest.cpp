// Battles played through the finger only, on the whole game: the start buttons, a pilot
// steering by what the scene shows, the revive and the result screen's claims.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/blocks/ItemCubes.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/blocks/ObstacleCubes.h"
#include "game/core/GameGlobalData.h"
#include "tests/app/BattlePlay.h"

namespace {

using battle_play::BattlePlay;
using G = GameGlobalData;

class Played : public BattlePlay {};

// A level flown to its flyout by careful flying alone, no revive, then the result claimed
// as shown. A new player's first battle is level 1 with the level-2 aircraft that the
// tutorial's buy and merge make (saved as after the tutorial, with an empty board that
// earns nothing meanwhile), won whatever the blocks' numbers; a weak aircraft has no damage
// to spare on level 2, whose fixed walls are passed through their gaps and whose row of
// heavy blocks only in the lane whose super rush lies behind them.
struct WinCase {
  const char* name;
  battle_play::Start start;
};

class WonAndClaimed : public BattlePlay, public ::testing::WithParamInterface<WinCase> {};

TEST_P(WonAndClaimed, WithoutRevive) {
  const battle_play::Start& start = GetParam().start;
  Boot(start);
  PressAndHold("eventHandlerStart");
  ASSERT_EQ(Phase(), "running");
  ASSERT_TRUE(PilotUntil({"flyout", "continue", "result"}, 240)) << Phase();
  ASSERT_EQ(Phase(), "flyout") << "lost at " << G::curlevelProgress << " of "
                               << G::levelTotalProgress;
  ASSERT_TRUE(StepUntil({"result"}, 5));
  EXPECT_EQ(App().Log().Count(engine::LogLevel::Error), 0u);
  const Claim claim = ClaimResult(1);
  EXPECT_GT(claim.shown, 0);
  EXPECT_DOUBLE_EQ(claim.after - claim.before, claim.shown);
  EXPECT_EQ(Phase(), "none");
  EXPECT_EQ(G::levelID, start.levelID + 1);
}

INSTANTIATE_TEST_SUITE_P(
    Levels, WonAndClaimed,
    ::testing::Values(WinCase{"LevelOne", {.levelID = 0, .unlockID = 20}},
                      WinCase{"FirstBattleSeed1", {.levelID = 0, .unlockID = 2, .seed = 1}},
                      WinCase{"FirstBattleSeed2", {.levelID = 0, .unlockID = 2, .seed = 2}},
                      WinCase{"FirstBattleSeed5", {.levelID = 0, .unlockID = 2, .seed = 5}},
                      WinCase{"FirstBattleSeed8", {.levelID = 0, .unlockID = 2, .seed = 8}},
                      WinCase{"LevelTwoByAFifthLevelAircraft",
                              {.levelID = 1, .unlockID = 5, .seed = 1}}),
    [](const ::testing::TestParamInfo<WinCase>& info) { return std::string(info.param.name); });

// A new player who has not learnt to steer yet: the finger that pressed Start stays where
// it is, so the aircraft flies the middle lane it starts in. Level 1, with the level-2
// aircraft the tutorial gives, is won that way whatever the seed (the blocks' hit points
// and drops); later levels that open on walls let that player survive the opening at least.
struct StillCase {
  std::string name;
  battle_play::Start start;
  float openingSeconds;  // 0: flown to the end and won
};

void PrintTo(const StillCase& c, std::ostream* os) {
  *os << c.name;
}

class HeldStill : public BattlePlay, public ::testing::WithParamInterface<StillCase> {};

TEST_P(HeldStill, TheStartingLaneIsFlownThrough) {
  const StillCase& c = GetParam();
  Boot(c.start);
  PressAndHold("eventHandlerStart");
  ASSERT_EQ(Phase(), "running");
  const float seconds = c.openingSeconds > 0 ? c.openingSeconds : 240;
  const bool ended = StepUntil({"flyout", "continue", "result"}, seconds);
  EXPECT_EQ(AircraftLane(), 2);
  if (c.openingSeconds > 0) {
    EXPECT_FALSE(ended) << Phase() << " at " << G::curlevelProgress << " of "
                        << G::levelTotalProgress;
    return;
  }
  ASSERT_TRUE(ended) << Phase();
  EXPECT_EQ(Phase(), "flyout") << "lost at " << G::curlevelProgress << " of "
                               << G::levelTotalProgress;
}

StillCase FirstBattle(uint64_t seed) {
  return {"FirstBattleSeed" + std::to_string(seed), {.levelID = 0, .unlockID = 2, .seed = seed}, 0};
}

INSTANTIATE_TEST_SUITE_P(
    Levels, HeldStill,
    ::testing::Values(FirstBattle(1), FirstBattle(2), FirstBattle(3), FirstBattle(4),
                      FirstBattle(5), FirstBattle(6), FirstBattle(7), FirstBattle(8),
                      StillCase{"LevelFiveOpening", {.levelID = 4, .unlockID = 8, .seed = 1}, 20},
                      StillCase{"LevelSixOpening", {.levelID = 5, .unlockID = 8, .seed = 1}, 20},
                      StillCase{
                          "LevelSixOpeningSeed2", {.levelID = 5, .unlockID = 8, .seed = 2}, 20}),
    [](const ::testing::TestParamInfo<StillCase>& info) { return info.param.name; });

// The blocks laid on the lane grid, never two in one place: consecutive rows and modules
// stand a block height apart. Before the first battle the player sits on the home screen
// for a while (the spawner must lay nothing there).
struct NoOverlapCase {
  int levelID;
  float homeSeconds;
};

class BlocksApart : public BattlePlay, public ::testing::WithParamInterface<NoOverlapCase> {
 protected:
  // Two live grid blocks whose boxes overlap, described; empty when none do.
  static std::string Overlap() {
    std::vector<CubeObject*> grid;
    for (CubeObject* cube : BattleManagers::cubeMgr()->Cubes()) {
      // Markers share rows with blocks; missiles, moving blocks and the pickups a block
      // drops leave the lanes.
      if (cube->isDirty || dynamic_cast<MarkerCube*>(cube) || dynamic_cast<MissileCube*>(cube) ||
          dynamic_cast<MoveCube*>(cube) || dynamic_cast<ItemPickupCube*>(cube)) {
        continue;
      }
      grid.push_back(cube);
    }
    constexpr float kSlack = 0.01f;
    for (std::size_t i = 0; i < grid.size(); ++i) {
      for (std::size_t j = i + 1; j < grid.size(); ++j) {
        const engine::Vector3 a = grid[i]->GetTransform().LocalPosition();
        const engine::Vector3 b = grid[j]->GetTransform().LocalPosition();
        if (std::fabs(a.x - b.x) < grid[i]->wideHalf() + grid[j]->wideHalf() - kSlack &&
            std::fabs(a.y - b.y) < grid[i]->heightHalf() + grid[j]->heightHalf() - kSlack) {
          return grid[i]->GetGameObject().Name() + " at (" + std::to_string(a.x) + ", " +
                 std::to_string(a.y) + ") and " + grid[j]->GetGameObject().Name() + " at (" +
                 std::to_string(b.x) + ", " + std::to_string(b.y) + ")";
        }
      }
    }
    return {};
  }
};

TEST_P(BlocksApart, NoTwoBlocksOverlapWhileALevelIsFlown) {
  const NoOverlapCase& c = GetParam();
  Boot({.levelID = c.levelID, .unlockID = 20});
  App().StepSeconds(c.homeSeconds);
  PressAndHold("eventHandlerStart");
  ASSERT_EQ(Phase(), "running");
  int blocksSeen = 0;
  for (int frame = 0; frame < 60 * 90; ++frame) {
    if (PilotUntil({"flyout", "continue", "result"}, 1.0f / 60)) break;
    const std::string overlap = Overlap();
    ASSERT_EQ(overlap, "") << "frame " << frame << " of level " << c.levelID + 1;
    blocksSeen = std::max(blocksSeen, static_cast<int>(BattleManagers::cubeMgr()->Cubes().size()));
  }
  EXPECT_GT(blocksSeen, 5) << "modules were laid";
}

INSTANTIATE_TEST_SUITE_P(FirstLevels, BlocksApart,
                         ::testing::Values(NoOverlapCase{0, 6}, NoOverlapCase{1, 6},
                                           NoOverlapCase{2, 6}),
                         [](const ::testing::TestParamInfo<NoOverlapCase>& info) {
                           return "Level" + std::to_string(info.param.levelID + 1) + "After" +
                                  std::to_string(static_cast<int>(info.param.homeSeconds)) +
                                  "sHome";
                         });

// A crash on purpose (held in the left lane, into the first wall), a revive by video, then
// the level flown to its end: one level further, one result.
TEST_F(Played, ARevivedLevelOneWinsOneLevelAndOneResult) {
  Boot({.levelID = 0, .unlockID = 20});
  PressAndHold("eventHandlerStart");
  for (int frame = 0; frame < 60 * 120 && Phase() == "running"; ++frame) HoldLane(0);
  ASSERT_EQ(Phase(), "continue");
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
