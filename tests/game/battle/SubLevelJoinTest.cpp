// How the gold and endless spawners join what they lay: modules of one sub-level follow
// each other with no gap, and between two sub-levels the blocks scroll on for 1 s before
// the next module comes. The level design check of the tables counts on both.
#include <string>
#include <vector>

#include "game/battle/blocks/MarkerCubes.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

struct JoinCase {
  const char* name;
  LevelType type;
};

class SubLevelJoins : public BattleFixture, public testing::WithParamInterface<JoinCase> {
 protected:
  // The closing row of the module being laid; only one stands at a time.
  int LiveBorders() {
    int n = 0;
    for (CubeObject* cube : Cubes().Cubes())
      if (!cube->isDirty && dynamic_cast<BorderCube*>(cube)) ++n;
    return n;
  }
};

TEST_P(SubLevelJoins, ModulesFollowOnAndSubLevelsWaitOneSecond) {
  Send("GAME_START", GetParam().type);
  G::isShield = true;
  ASSERT_EQ(LiveBorders(), 0);
  const float frame = 1.0f / 60;
  // Units scrolled between a module's closing row leaving and the next module laid, and
  // the speeds then (the endless speed grows on).
  struct Gap {
    float units;
    float from, to;
  };
  std::vector<Gap> gaps;
  float scrolled = 0, from = 0;
  bool waiting = false;
  bool laidOnce = false;
  for (int i = 0; i < 60 * 55; ++i) {  // within the gold clock, before an endless boss
    app.Step();
    const int borders = LiveBorders();
    ASSERT_LE(borders, 1) << "frame " << i;
    if (waiting) scrolled += G::cubeMoveSpeed * frame;
    if (borders == 1 && waiting) {
      gaps.push_back({scrolled, from, G::cubeMoveSpeed});
      waiting = false;
    } else if (borders == 0 && !waiting && laidOnce) {
      waiting = true;
      scrolled = 0;
      from = G::cubeMoveSpeed;
    }
    laidOnce = laidOnce || borders == 1;
  }
  int follows = 0, joins = 0;
  for (const Gap& gap : gaps) {
    if (gap.units <= 2 * gap.to * frame) {
      ++follows;
    } else {
      ++joins;
      EXPECT_GE(gap.units, gap.from * (1 - frame)) << "a sub-level's wait is cut short";
      EXPECT_LE(gap.units, gap.to * (1 + 5 * frame)) << "a sub-level's wait is too long";
    }
  }
  EXPECT_GT(follows, 3);
  EXPECT_GE(joins, 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, SubLevelJoins,
                         testing::Values(JoinCase{"Gold", LevelType::Gold},
                                         JoinCase{"Endless", LevelType::Endless}),
                         [](const testing::TestParamInfo<JoinCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
