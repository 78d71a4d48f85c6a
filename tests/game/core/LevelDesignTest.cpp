// The level design rules, checked on the real tables: every row of every sub-level, laid
// module after module as the spawners lay them (mirrored or not), and sub-level after
// sub-level as the gold level and the endless mode lay them, leaves the aircraft a way
// through that a careful player can fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LevelModConfig.h"

namespace {

using G = GameGlobalData;

// Sizes on the battle field, in world units.
constexpr float kBlockHeight = 2.045f;  // rows stand one block height apart
constexpr float kAircraftHeight = 1.2f;
constexpr float kScreenHeight = 19.2f;  // 10.8 wide at 9:16

// Seconds the aircraft has to slide across lanes while a free `gap` passes it.
float SlideTime(float gap, float speed) {
  return (gap - kAircraftHeight) / speed;
}

// The same while `rows` empty rows pass it.
float SlideWindow(int rows, float speed) {
  return SlideTime(rows * kBlockHeight, speed);
}

float SlowestSpeed() {
  return Condition::CUBE_MOVE_SPEEDS.front();
}

// Twice the window of one empty row at the slowest stage: one row is too short to slide
// and break the next block in the new lane.
float LaneChangeTime() {
  return 2 * SlideWindow(1, SlowestSpeed());
}

// Empty rows a lane change needs at `speed`.
int RowsToChangeLanes(float speed) {
  int rows = 1;
  while (SlideWindow(rows, speed) < LaneChangeTime()) ++rows;
  return rows;
}

enum class Cell { Open, Block, Obstacle };

// What a cell is to the aircraft: nothing in its way (empty, pickups, markers), a block
// the gun breaks, or an obstacle it never shoots through (fixed, moving, missile).
Cell KindOf(int value) {
  if (value < 1) return Cell::Open;
  const CubeStruct& row = G::cubeJson[value - 1];
  const std::string& name = row.PrefabeName;
  if (name == "Cube/cube_fixed" || name == "Cube/cube_move" ||
      name.rfind("Cube/cube_missile", 0) == 0)
    return Cell::Obstacle;
  return row.HpType == 0 || row.HpType == 1 ? Cell::Block : Cell::Open;
}

bool IsObstacle(int value) {
  return KindOf(value) == Cell::Obstacle;
}

struct LaidRow {
  int module;
  int row;
  LevelModRow cells;
};

// A sub-level's rows as laid: each module's rows but its closing row (whose border marker
// goes when the next module is laid in its place).
std::vector<LaidRow> Laid(const SubLevelStruct& sub, bool mirrored) {
  std::vector<LaidRow> rows;
  for (int id : sub.Levels) {
    const LevelModGrid& grid = LevelModConfig::configList()[id - 1];
    const std::size_t body = LevelModConfig::HasClosingRow(grid) ? grid.size() - 1 : grid.size();
    for (std::size_t r = 0; r < body; ++r) {
      LevelModRow cells = grid[r];
      if (mirrored) std::reverse(cells.begin(), cells.end());
      rows.push_back({id, static_cast<int>(r), cells});
    }
  }
  return rows;
}

std::string Where(const SubLevelStruct& sub, bool mirrored, const LaidRow& at) {
  return "sub-level " + std::to_string(sub.ID) + (mirrored ? " mirrored" : "") + ", MOD_" +
         std::to_string(at.module) + " row " + std::to_string(at.row);
}

class LevelDesign : public testing::Test {
 protected:
  void SetUp() override { G::Load(); }
};

// The sub-levels a battle kind lays one after another, and how fast. Between two
// sub-levels the spawner waits `joinWait` seconds before the next module comes.
struct Mode {
  const char* name;
  float speed;  // the fastest the blocks fall in this kind
  float joinWait;
  std::vector<std::vector<int>> runs;  // sub-level ids laid in this order
};

std::vector<int> Range(int first, int last) {
  if (last < 0) last = static_cast<int>(G::subLevelJson.size());
  std::vector<int> ids;
  for (int id = first; id <= last; ++id) ids.push_back(id);
  return ids;
}

// Every sub-level of `from` followed by every one of `to`.
void AddFollows(std::vector<std::vector<int>>& runs, const std::vector<int>& from,
                const std::vector<int>& to) {
  for (int a : from)
    for (int b : to) runs.push_back({a, b});
}

// Normal levels: one sub-level per stage, each after a stage pause.
Mode Levels() {
  Mode mode{"levels", Condition::CUBE_MOVE_SPEEDS.back(), 0, {}};
  for (int id : Range(1, -1)) mode.runs.push_back({id});
  return mode;
}

// Gold level: one sub-level of the first range, then sub-levels of the second for ever.
Mode Gold() {
  Mode mode{"gold", Condition::CUBE_MOVE_SPEED_GOLD_LEVEL, 1, {}};
  const GoldLevelStruct& row = G::goldLevelJson.front();
  const std::vector<int> first = Range(row.RandomLevel1[0], row.RandomLevel1[1]);
  const std::vector<int> next = Range(row.RandomLevel2[0], row.RandomLevel2[1]);
  AddFollows(mode.runs, first, next);
  AddFollows(mode.runs, next, next);
  return mode;
}

// Endless: one sub-level per table row, then the last row's for ever, ever faster.
Mode Endless() {
  Mode mode{"endless", 3 + Condition::CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS, 1, {}};
  std::vector<std::vector<int>> rows;
  for (const EndlessLevelStruct& row : G::endlessJson)
    rows.push_back(Range(row.RandomLevel[0], row.RandomLevel[1]));
  for (std::size_t i = 0; i + 1 < rows.size(); ++i) AddFollows(mode.runs, rows[i], rows[i + 1]);
  AddFollows(mode.runs, rows.back(), rows.back());
  return mode;
}

// Rows with obstacles (fixed, moving, missile) narrow the lanes that lead on; only a long
// enough gap lets the aircraft change lanes, so walls closer than that must share an open
// lane. The gap between sub-levels counts: the spawner's wait at the blocks' speed.
TEST_F(LevelDesign, WallsAlwaysLeaveALaneThrough) {
  for (const Mode& mode : {Levels(), Gold(), Endless()}) {
    std::set<std::string> faults;
    for (const std::vector<int>& run : mode.runs) {
      for (bool mirrored : {false, true}) {
        std::array<bool, 5> through;
        through.fill(true);
        float gap = kScreenHeight;  // free height since the last row in the way
        bool carried = false;       // lanes still narrowed by the sub-level before
        for (std::size_t k = 0; k < run.size(); ++k) {
          const SubLevelStruct& sub = G::subLevelJson[run[k] - 1];
          if (k > 0) {
            gap += mode.speed * mode.joinWait;
            carried = true;
          }
          for (const LaidRow& at : Laid(sub, mirrored)) {
            const bool empty = std::all_of(at.cells.begin(), at.cells.end(),
                                           [](int v) { return KindOf(v) == Cell::Open; });
            if (empty) {
              gap += kBlockHeight;
              continue;
            }
            if (SlideTime(gap, mode.speed) >= LaneChangeTime()) {
              through.fill(true);
              carried = false;
            }
            gap = 0;
            if (std::none_of(at.cells.begin(), at.cells.end(), IsObstacle)) continue;
            for (int lane = 0; lane < 5; ++lane)
              through[lane] = through[lane] && !IsObstacle(at.cells[lane]);
            if (std::find(through.begin(), through.end(), true) != through.end()) continue;
            std::string where = Where(sub, mirrored, at);
            if (carried) where += " after sub-level " + std::to_string(run[k - 1]);
            faults.insert(where);
            through.fill(true);  // report each wall once
          }
        }
      }
    }
    for (const std::string& where : faults)
      ADD_FAILURE() << mode.name << ": " << where << ": no lane leads through this wall ("
                    << RowsToChangeLanes(mode.speed) << " empty rows change lanes)";
  }
}

// A new player's first levels: no row where every lane holds an obstacle or a heavy block,
// one whose fewest hit points take the gun longer than half the time a block is on screen
// at the slowest stage (hit points count in seconds of the best aircraft's fire).
TEST_F(LevelDesign, TheFirstLevelsLayNoRowOfHeavyBlocksOnly) {
  constexpr int kFirstLevels = 10;
  const double heavy = kScreenHeight / SlowestSpeed() / 2;
  auto stops = [&](int v) {
    const Cell kind = KindOf(v);
    if (kind == Cell::Obstacle) return true;
    if (kind == Cell::Open) return false;
    const CubeStruct& row = G::cubeJson[v - 1];
    return row.HpType == 1 && row.RandomHp.front() > heavy;
  };
  ASSERT_GE(static_cast<int>(G::levelJson.size()), kFirstLevels);
  for (int level = 0; level < kFirstLevels; ++level) {
    const LevelStruct& row = G::levelJson[level];
    for (int subId : {row.Level1, row.Level2, row.Level3}) {
      const SubLevelStruct& sub = G::subLevelJson[subId - 1];
      for (const LaidRow& at : Laid(sub, false)) {
        EXPECT_FALSE(std::all_of(at.cells.begin(), at.cells.end(), stops))
            << "level " << level + 1 << ", " << Where(sub, false, at)
            << ": every lane is heavy or an obstacle";
      }
    }
  }
}

// A battle starts with the aircraft in the middle lane, and a new player has not learnt to
// steer yet: the sub-levels a battle opens with keep that lane free of obstacles in the
// rows that reach the aircraft in its first seconds of blocks (after the first row), and
// level 1, the tutorial's battle, keeps it free throughout, so a finger that never moves
// flies it through.
TEST_F(LevelDesign, BattlesOpenWithTheStartingLaneFree) {
  constexpr int kStartLane = 2;
  constexpr float kFairStart = 3;  // seconds
  struct Opening {
    std::string what;
    int subLevel;
    float speed;
    float seconds;
  };
  std::vector<Opening> openings;
  const float first = Condition::CUBE_MOVE_SPEEDS.front();
  const LevelStruct& one = G::levelJson.front();
  for (int id : {one.Level1, one.Level2, one.Level3})
    openings.push_back({"level 1", id, first, std::numeric_limits<float>::infinity()});
  for (const LevelStruct& level : G::levelJson)
    openings.push_back({"level " + std::to_string(level.ID), level.Level1, first, kFairStart});
  const GoldLevelStruct& gold = G::goldLevelJson.front();
  for (int id : Range(gold.RandomLevel1[0], gold.RandomLevel1[1]))
    openings.push_back({"the gold level", id, Condition::CUBE_MOVE_SPEED_GOLD_LEVEL, kFairStart});
  const EndlessLevelStruct& endless = G::endlessJson.front();
  for (int id : Range(endless.RandomLevel[0], endless.RandomLevel[1]))
    openings.push_back({"the endless mode", id, first, kFairStart});

  std::set<std::string> faults;
  for (const Opening& opening : openings) {
    const SubLevelStruct& sub = G::subLevelJson[opening.subLevel - 1];
    const std::vector<LaidRow> rows = Laid(sub, false);  // the middle lane mirrors onto itself
    for (std::size_t k = 0; k < rows.size(); ++k) {
      if (static_cast<float>(k) * kBlockHeight / opening.speed > opening.seconds) break;
      if (!IsObstacle(rows[k].cells[kStartLane])) continue;
      faults.insert(opening.what + ": " + Where(sub, false, rows[k]));
      break;
    }
  }
  for (const std::string& where : faults)
    ADD_FAILURE() << where << ": an obstacle in the starting lane";
}

}  // namespace
