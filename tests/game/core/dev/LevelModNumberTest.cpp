// The level editor's aids on block modules laid out as tile maps: the module number
// label, its naming errors, the tile listing, and every built-in module labelled.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LevelModConfig.h"
#include "game/core/dev/LevelModNumber.h"
#include "game/core/dev/Test.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

constexpr const char* kNotModXx = "模块命名格式不正确,请以mod_xx方式命名";
constexpr const char* kNotANumber = "模块命名格式不正确,请以mod_xx方式命名,xx为模块编号";

class ModuleMaps : public screens_test::ScreensFixture {
 protected:
  ModuleMaps() { GameGlobalData::Load(); }  // the block table names the tiles

  // A tile map named `name` with the module's cells (lane x, row y) named by the block
  // table, and a labelled world text under it.
  engine::Tilemap& MakeMap(const std::string& name, const LevelModGrid& grid) {
    engine::GameObject& object = engine::CreateObject(name);
    auto& map = object.AddComponent<engine::Tilemap>();
    map.cellSize = {1.5f, 1};
    for (int row = 0; row < int(grid.size()); ++row) {
      for (int lane = 0; lane < 5; ++lane) {
        const int type = grid[std::size_t(row)][std::size_t(lane)];
        if (type == LevelModConfig::kEmpty) continue;
        const auto& cubes = GameGlobalData::cubeJson;
        map.SetTile(lane, row,
                    type <= int(cubes.size()) ? cubes[std::size_t(type - 1)].PicName
                                              : "cube_" + std::to_string(type));
      }
    }
    return map;
  }
  LevelModNumber& Label(engine::Tilemap& map) {
    engine::GameObject& text = engine::CreateObject("number", &map.GetTransform());
    text.AddComponent<engine::TextMesh>();
    return text.AddComponent<LevelModNumber>();
  }

  const LevelModGrid twoRows = {{1, 1, 1, 1, 1}, LevelModConfig::kClosingRow};
};

bool Logged(const engine::LogCapture& log, const char* error) {
  return std::any_of(log.Entries().begin(), log.Entries().end(), [error](const engine::LogEntry& e) {
    return e.level == engine::LogLevel::Error && e.text == error;
  });
}

struct NameCase {
  const char* name;
  const char* label;  // "" when none is shown
  bool notModXx;
  bool notANumber;
};

class ModuleNames : public ModuleMaps, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ModuleNames, LabelTheTopLeftCornerOrLogTheMistake) {
  engine::Tilemap& map = MakeMap(GetParam().name, twoRows);
  LevelModNumber& number = Label(map);
  engine::LogCapture log;
  number.OnValidate();
  EXPECT_EQ(number.txtMesh->GetText(), GetParam().label);
  EXPECT_EQ(number.tilemap.Get(), &map);
  EXPECT_EQ(Logged(log, kNotModXx), GetParam().notModXx);  // one is the other's start
  EXPECT_EQ(Logged(log, kNotANumber), GetParam().notANumber);
  // Two rows of 1 x 1 cells, 1.5 wide: the top-left corner is (0, 2).
  const engine::Vector3 at = number.GetTransform().LocalPosition();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, 2);
}

INSTANTIATE_TEST_SUITE_P(Names, ModuleNames,
                         ::testing::Values(NameCase{"mod_17", "17", false, false},
                                           NameCase{"mod17", "", true, true},
                                           NameCase{"mod_x", "", false, true},
                                           NameCase{"mod_", "", false, true},
                                           NameCase{"mod_1_2", "1", true, false}));

TEST_F(ModuleMaps, AMissingTextOrTileMapIsNamedAndNothingMoves) {
  engine::GameObject& loose = engine::CreateObject("mod_3");
  engine::GameObject& child = engine::CreateObject("number", &loose.GetTransform());
  child.AddComponent<engine::TextMesh>();
  auto& noMap = child.AddComponent<LevelModNumber>();
  engine::LogCapture log;
  noMap.OnValidate();
  EXPECT_TRUE(log.Contains("no tile map", engine::LogLevel::Error));
  EXPECT_EQ(noMap.txtMesh->GetText(), "");

  engine::Tilemap& map = MakeMap("mod_4", twoRows);
  auto& noText = engine::CreateObject("number", &map.GetTransform()).AddComponent<LevelModNumber>();
  log.Clear();
  noText.OnValidate();
  EXPECT_TRUE(log.Contains("no world text", engine::LogLevel::Error));
  EXPECT_FALSE(log.Contains("no tile map"));
  EXPECT_EQ(noText.GetTransform().LocalPosition(), engine::Vector3{});
}

TEST_F(ModuleMaps, TestLogsEveryTileOfTheMapAtStart) {
  engine::Tilemap& map = MakeMap("mod_132", LevelModConfig::configList()[131]);
  engine::LogCapture log;
  auto& test = engine::CreateObject("check").AddComponent<::Test>();  // not the test framework's Test
  EXPECT_FLOAT_EQ(test.offset, 0.1f);
  EXPECT_FLOAT_EQ(test.rows, 5);
  test.tilemap = &map;
  app.Step();
  // (21, -1, 23, -1, 22) then the closing row: four tiles, the lowest row first.
  std::vector<std::string> logged;
  for (const engine::LogEntry& e : log.Entries()) {
    if (e.level == engine::LogLevel::Message) logged.push_back(e.text);
  }
  EXPECT_EQ(logged, (std::vector<std::string>{map.GetTile(0, 0), map.GetTile(2, 0),
                                              map.GetTile(4, 0), map.GetTile(2, 1)}));
  EXPECT_FALSE(map.GetTile(0, 0).empty());
  EXPECT_EQ(map.GetCellBounds(), (engine::CellBounds{0, 0, 5, 2}));
}

// Every built-in module as the designers lay it out: a map named mod_<id>, labelled with
// its id at its top-left corner (lowest occupied lane, above the top row).
TEST_F(ModuleMaps, EveryModuleIsLabelledWithItsNumber) {
  ASSERT_FALSE(GameGlobalData::cubeJson.empty());
  const auto& modules = LevelModConfig::configList();
  ASSERT_EQ(modules.size(), std::size_t(LevelModConfig::kModuleCount));
  engine::LogCapture log;
  for (int id = 1; id <= LevelModConfig::kModuleCount; ++id) {
    const LevelModGrid& grid = modules[std::size_t(id - 1)];
    engine::Tilemap& map = MakeMap("mod_" + std::to_string(id), grid);
    LevelModNumber& number = Label(map);
    number.OnValidate();
    int lane = 5;
    for (const LevelModRow& row : grid) {
      for (int c = 0; c < 5; ++c) {
        if (row[std::size_t(c)] != LevelModConfig::kEmpty) lane = std::min(lane, c);
      }
    }
    EXPECT_EQ(number.txtMesh->GetText(), std::to_string(id));
    EXPECT_FLOAT_EQ(number.GetTransform().LocalPosition().x, 1.5f * float(lane)) << id;
    EXPECT_FLOAT_EQ(number.GetTransform().LocalPosition().y, float(grid.size())) << id;
  }
  EXPECT_EQ(log.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
