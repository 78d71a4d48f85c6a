// The built-in block modules: counts, closing rows, per-type counts and the grids
// written out by hand.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "game/core/LevelModConfig.h"

namespace {

// The empty cell. It lies outside the block types 1 to 24, so the body check can tell the two
// apart, and the one-letter name keeps the grids below readable as five lanes.
constexpr int E = -1;
// A closing row has type 17 in the middle lane and nothing beside it. The written grids share this
// constant, so a module matches only if its last row is exactly this one.
const LevelModRow kClose = {E, E, 17, E, E};

TEST(LevelModules, CountsAndRowsPerModule) {
  const auto& list = LevelModConfig::configList();
  // An ASSERT, because the loop below indexes up to list[132] and must not run on a shorter list.
  ASSERT_EQ(list.size(), 133u);
  // Row counts by position, so entry 0 belongs to MOD_1. The closing row is included: the 2 for
  // MOD_1 is one row of blocks plus the closing row, while the 2 for MOD_99 is two rows of blocks.
  const int rows[133] = {
      2,  2,  2,  2,  2,  2,  2,  2,  9,  9,  10, 10, 6,  6,  7,  9,  7,  6,  7,  7,  12, 2,  2,
      2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  2,  6,  16, 2,  10, 7,  8,  6,  6,  6,  12, 13,
      8,  13, 16, 12, 7,  7,  12, 12, 11, 13, 2,  7,  6,  2,  14, 16, 15, 15, 2,  2,  6,  2,  3,
      7,  7,  8,  2,  7,  2,  11, 14, 6,  12, 11, 6,  7,  8,  7,  5,  6,  4,  20, 2,  6,  6,  6,
      3,  4,  5,  7,  5,  2,  2,  4,  9,  2,  15, 17, 18, 6,  6,  13, 19, 16, 14, 21, 15, 14, 17,
      16, 12, 6,  2,  18, 16, 12, 26, 13, 17, 19, 19, 22, 14, 12, 2,  2,  15};
  std::size_t total = 0;
  // Module ids start at 1 and the list at 0, hence the m - 1 in each lookup.
  for (int m = 1; m <= 133; ++m) {
    SCOPED_TRACE("MOD_" + std::to_string(m));
    EXPECT_EQ(static_cast<int>(list[m - 1].size()), rows[m - 1]);
    // The comparison works both ways: MOD_99 must lack a closing row, and the other modules must
    // have one.
    EXPECT_EQ(LevelModConfig::HasClosingRow(list[m - 1]), m != 99);
    total += list[m - 1].size();
  }
  // Adding a row to a module means changing both its entry in rows and this sum, which would
  // become 1092.
  EXPECT_EQ(total, 1091u);
}

// Collects the distinct types of each module's body, then counts for each type how many modules
// use it. The tally therefore changes when a type enters or leaves a module, but not when a block
// is merely repeated there.
TEST(LevelModules, TypesPerModuleAndClosingOnlyBorder) {
  std::map<int, int> modulesWith;
  int withEmpty = 0;
  const auto& list = LevelModConfig::configList();
  for (std::size_t i = 0; i < list.size(); ++i) {
    const auto& grid = list[i];
    // Index 98 is MOD_99, which has no closing row, so its last row still belongs to the body.
    // Elsewhere the last row is left out, which needs at least one row in the grid because the
    // size is unsigned.
    std::size_t bodyRows = i == 98 ? grid.size() : grid.size() - 1;
    // A set, so a type that fills five cells of a module still adds just one to its tally.
    std::set<int> types;
    bool empty = false;
    for (std::size_t r = 0; r < bodyRows; ++r) {
      for (int cell : grid[r]) {
        EXPECT_TRUE(cell == E || (cell >= 1 && cell <= 24)) << "MOD_" << i + 1;
        if (cell == E)
          empty = true;
        else
          types.insert(cell);
      }
    }
    EXPECT_FALSE(types.count(17)) << "type 17 in the body of MOD_" << i + 1;
    for (int t : types) ++modulesWith[t];
    withEmpty += empty;
  }
  // Type 17 has no entry because it belongs to the closing row. The maps are compared whole, so an
  // unexpected type fails as surely as a wrong count. Type 24, for example, has a count of 1, and
  // that module is MOD_125.
  const std::map<int, int> expected = {{1, 22},  {2, 89}, {3, 31},  {4, 21},  {5, 49},  {6, 27},
                                       {7, 34},  {8, 26}, {9, 12},  {10, 12}, {11, 29}, {12, 2},
                                       {13, 5},  {14, 5}, {15, 10}, {16, 8},  {18, 15}, {19, 9},
                                       {20, 12}, {21, 8}, {22, 10}, {23, 3},  {24, 1}};
  EXPECT_EQ(modulesWith, expected);
  EXPECT_EQ(withEmpty, 84);
}

// The id counts from 1 like the MOD_ names. It serves both to find the module and to name the test
// case.
struct WrittenModule {
  int id;
  LevelModGrid grid;
};

class WrittenOut : public testing::TestWithParam<WrittenModule> {};

TEST_P(WrittenOut, MatchesItsDesign) {
  // Compares the whole grid, so a row that is missing, added, moved or altered in one cell fails
  // the case.
  EXPECT_EQ(LevelModConfig::configList()[GetParam().id - 1], GetParam().grid);
}

const LevelModRow kEmptyRow = {E, E, E, E, E};

// The generator at the end names each case after its id, and gtest needs those names to be unique,
// so a module can be listed just once. MOD_99 is the entry written without kClose.
INSTANTIATE_TEST_SUITE_P(
    Grids, WrittenOut,
    testing::Values(WrittenModule{1, {{1, 1, 1, 1, 1}, kClose}},
                    WrittenModule{2, {{18, 18, 18, 18, 18}, kClose}},
                    WrittenModule{3, {{10, 1, 1, 1, 1}, kClose}},
                    WrittenModule{119, {{19, 19, 19, 19, 19}, kClose}},
                    WrittenModule{131, {{2, 2, 11, 11, 11}, kClose}},
                    WrittenModule{132, {{21, E, 23, E, 22}, kClose}},
                    WrittenModule{99, {{5, 4, 5, 4, 5}, {4, 4, 4, 4, 4}}},
                    WrittenModule{9,
                                  {{11, 11, 2, 2, 2},
                                   kEmptyRow,
                                   kEmptyRow,
                                   {2, 11, 11, 11, 2},
                                   kEmptyRow,
                                   kEmptyRow,
                                   {2, 2, 2, 11, 11},
                                   kEmptyRow,
                                   kClose}},
                    WrittenModule{21,
                                  {{6, 6, 7, 6, 6},
                                   {E, 21, E, 22, E},
                                   kEmptyRow,
                                   kEmptyRow,
                                   kEmptyRow,
                                   {2, 2, 2, 2, 2},
                                   {3, 3, 3, 3, 3},
                                   {3, 3, 3, 3, 3},
                                   {4, 4, 4, 4, 4},
                                   {4, 4, 4, 4, 4},
                                   {5, 5, 5, 5, 5},
                                   kClose}},
                    WrittenModule{
                        88, {{21, E, E, E, 21}, kEmptyRow,       kEmptyRow,       kEmptyRow,
                             {E, E, 3, 3, E},   {E, 3, 3, E, E}, {3, 3, E, E, E}, {E, 3, 3, E, E},
                             {E, E, 4, 4, E},   {E, E, E, 4, 4}, {E, E, 4, 4, E}, {E, E, 4, E, E},
                             {E, 4, 4, 4, E},   {E, 4, 4, 4, E}, {4, 4, 4, 4, 4}, {5, 5, 5, 5, 5},
                             {5, 5, 9, 5, 5},   {5, 5, 5, 5, 5}, {5, 5, 5, 5, 5}, kClose}},
                    WrittenModule{125,
                                  {{3, 6, 6, 6, 3},
                                   {2, 6, 6, 6, 2},
                                   {2, 6, 6, 6, 2},
                                   {2, E, 6, E, 2},
                                   {2, E, 6, E, 2},
                                   {6, E, E, E, 6},
                                   {6, E, E, E, 6},
                                   {6, 6, 2, 6, 6},
                                   {6, 6, 2, 6, 6},
                                   {6, 8, 7, 8, 6},
                                   {6, 6, 20, 6, 6},
                                   {6, 6, 6, 6, 6},
                                   {6, 6, 6, 6, 6},
                                   {6, 6, 6, 6, 6},
                                   {E, 21, 6, 24, E},
                                   {E, E, 6, E, E},
                                   kClose}}),
    [](const auto& info) { return "MOD_" + std::to_string(info.param.id); });

}  // namespace
