// The level design rules, checked on the real tables: every row of every sub-level, laid
// module after module as the spawner lays them (mirrored or not), leaves the aircraft a
// way through that a careful player can fly.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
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

// Seconds the aircraft has to slide across lanes while `rows` empty rows pass it.
float SlideWindow(int rows, float speed) {
  return (rows * kBlockHeight - kAircraftHeight) / speed;
}

float SlowestSpeed() {
  return Condition::CUBE_MOVE_SPEEDS.front();
}
float FastestSpeed() {
  return Condition::CUBE_MOVE_SPEEDS.back();
}

// Empty rows a lane change needs: at the fastest stage, twice the window of one empty row
// at the slowest, which is too short to slide and break the next block in the new lane.
int RowsToChangeLanes() {
  const float needed = 2 * SlideWindow(1, SlowestSpeed());
  int rows = 1;
  while (SlideWindow(rows, FastestSpeed()) < needed) ++rows;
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

bool IsFixed(int value) {
  return value >= 1 && G::cubeJson[value - 1].PrefabeName == "Cube/cube_fixed";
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

// Rows with fixed blocks narrow the lanes that lead on; only enough empty rows in a row
// let the aircraft change lanes, so walls between them must share an open lane.
TEST_F(LevelDesign, FixedWallsAlwaysLeaveALaneThrough) {
  const int bandRows = RowsToChangeLanes();
  for (const SubLevelStruct& sub : G::subLevelJson) {
    for (bool mirrored : {false, true}) {
      std::array<bool, 5> through;
      through.fill(true);
      int emptyRun = bandRows;
      for (const LaidRow& at : Laid(sub, mirrored)) {
        const bool empty = std::all_of(at.cells.begin(), at.cells.end(),
                                       [](int v) { return KindOf(v) == Cell::Open; });
        if (empty) {
          ++emptyRun;
          continue;
        }
        if (emptyRun >= bandRows) through.fill(true);
        emptyRun = 0;
        if (std::none_of(at.cells.begin(), at.cells.end(), IsFixed)) continue;
        for (int lane = 0; lane < 5; ++lane)
          through[lane] = through[lane] && !IsFixed(at.cells[lane]);
        const bool open = std::find(through.begin(), through.end(), true) != through.end();
        EXPECT_TRUE(open) << Where(sub, mirrored, at) << ": no lane leads through this wall";
        if (!open) through.fill(true);  // report each wall once
      }
    }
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

}  // namespace
