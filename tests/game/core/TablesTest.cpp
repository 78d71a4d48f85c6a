// The authored tables load, pass the load check, and keep the invariants the game
// relies on; the check names table, row and field for contents that would fail later.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"
#include "engine/resources/Resources.h"
#include "game/core/ConfigCheck.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"

namespace {

using G = GameGlobalData;

// Loads the tables afresh for each test. They are process-wide, and other tests in this program
// edit them in place.
class Tables : public testing::Test {
 protected:
  void SetUp() override { G::Load(); }
};

// Exact sizes are used where the row count is fixed, and lower bounds where rows may be added.
TEST_F(Tables, LoadEveryTableAndPassTheCheck) {
  EXPECT_EQ(G::mergeTargetJson.size(), 50u);
  EXPECT_EQ(G::mergeGiftJson.size(), 4u);
  EXPECT_GE(G::levelJson.size(), 100u);
  EXPECT_FALSE(G::subLevelJson.empty());
  EXPECT_EQ(G::cubeJson.size(), 24u);
  EXPECT_EQ(G::itemJson.size(), 10u);
  EXPECT_EQ(G::goldLevelJson.size(), 1u);
  EXPECT_GE(G::BossConfigJson.size(), 4u);
  EXPECT_FALSE(G::BossSkillConfigJson.empty());
  EXPECT_EQ(G::LanguageJson.size(), 242u);
  EXPECT_FALSE(G::VipJson.empty());
  EXPECT_FALSE(G::sceneJson.empty());
  EXPECT_GE(G::endlessJson.size(), 2u);
  EXPECT_FALSE(G::endlessBestJson.empty());
  // The wheel table is read directly here and is not one of the shared tables checked above.
  EXPECT_EQ(GameUtils::GetJson<LuckDrawStruct>("Json/LuckDraw").size(), 6u);
  // An empty problem list on the authored tables is the baseline for the broken cases further
  // down, where one edit has to produce a problem.
  EXPECT_TRUE(ConfigCheck::Run().empty());
}

// Compares each aircraft with the one before it, so the loop starts at 1 and a failure names the
// higher of the two.
TEST_F(Tables, AircraftGrowLevelByLevel) {
  const auto& rows = G::mergeTargetJson;
  for (std::size_t i = 1; i < rows.size(); ++i) {
    SCOPED_TRACE("aircraft " + std::to_string(i + 1));
    const auto& prev = rows[i - 1];
    const auto& cur = rows[i];
    // GoldCost and Earning are texts and have to be converted first. Compared as strings, "1000"
    // would come before "200".
    EXPECT_GT(GameUtils::UnitToFloat(cur.GoldCost), GameUtils::UnitToFloat(prev.GoldCost));
    EXPECT_GT(GameUtils::UnitToFloat(cur.Earning), GameUtils::UnitToFloat(prev.Earning));
    // Only the product must grow, so an aircraft may lose attack if its speed makes up for it, or
    // the reverse.
    EXPECT_GT(cur.Atk * cur.Speed, prev.Atk * prev.Speed);
    // Unlike gold, the diamond cost may stay the same from one aircraft to the next.
    EXPECT_GE(cur.DiamondCost, prev.DiamondCost);
    // Merging two of the lower level should not beat buying: the merged aircraft earns
    // less than two of the lower, but more than one.
    double ratio = GameUtils::UnitToFloat(cur.Earning) / GameUtils::UnitToFloat(prev.Earning);
    EXPECT_GT(ratio, 1.5);
    EXPECT_LT(ratio, 2.5);
    // Every purchase makes the next one dearer.
    EXPECT_GT(cur.GoldDistance, 1.0);
  }
  EXPECT_EQ(rows.back().MergeID, 0);
}

TEST_F(Tables, LevelsHaveBossesAndGrowHarder) {
  int bosses = 0;
  // A BossID of 0 means a level without a boss, so the comparison adds 1 per boss level.
  for (const auto& row : G::levelJson) bosses += row.BossID > 0;
  EXPECT_GE(bosses, 20);
  EXPECT_LT(G::levelJson.front().Level1Rate, G::levelJson.back().Level1Rate);
  for (const auto& item : G::itemJson) {
    // Checked in both directions: items 5 to 9 need a positive Time, and the other items must not
    // have one.
    bool timed = item.ID >= 5 && item.ID <= 9;
    EXPECT_EQ(item.Time > 0, timed) << "item " << item.ID;
  }
}

// Moves three fields away from their initial values and resets them. No store is involved, so gold
// is 0 here and not the 1000 that loading from an empty store gives.
TEST(SharedState, InitialValuesBeforeTheSavedOnesArrive) {
  G::gold = 5;
  G::NewPlayerGuideIndex = 2;
  // rewardTips can hold a value of any type, so the reset has to leave it empty, not holding an
  // empty list.
  G::rewardTips = std::vector<std::any>{1};
  G::ResetFields();
  EXPECT_EQ(G::gold, 0);
  EXPECT_EQ(G::NewPlayerGuideIndex, -1);  // finished, until the store says otherwise
  EXPECT_EQ(G::endlessBossCount, -1);
  EXPECT_EQ(G::luckDrawFreeCount, 3);
  EXPECT_TRUE(G::isCanPause);
  EXPECT_TRUE(G::isFirstGoldLevel);
  EXPECT_TRUE(G::isFirstEndless);
  EXPECT_EQ(G::sceneBuffBattleGold, 1);
  EXPECT_EQ(G::doubleGold, 1);
  EXPECT_EQ(G::Bullettimes, 1);
  EXPECT_EQ(G::gameType, LevelType::Level);
  EXPECT_FALSE(G::rewardTips.has_value());
  EXPECT_EQ(G::actualLevelID(), 1);
}

// Goes through three states: no platform, a platform with an answer, and the same platform with
// WithOutSDK set. The first and last give an empty id.
TEST_F(Tables, GaidIsNotAskedWithoutTheSdk) {
  EXPECT_EQ(G::GetGaid(), "") << "no Android platform";
  engine::android::AndroidPlatform platform;
  engine::android::AndroidPlatform::SetCurrent(&platform);
  engine::android::HostAnswers answers;
  answers.googleAdsId = "gaid-1";
  platform.Host().SetAnswers(answers);
  EXPECT_EQ(G::GetGaid(), "gaid-1");
  G::WithOutSDK = true;
  EXPECT_EQ(G::GetGaid(), "");
  // The count stays at 1 after two calls to GetGaid with a platform present, so the WithOutSDK
  // call returned without asking the host.
  EXPECT_EQ(platform.Host().Calls().size(), 1u) << "asked only with the SDK";
  // The platform is a local variable, so the global pointer to it has to be cleared before the
  // test ends. The flag below is global too and would carry over into later tests.
  engine::android::AndroidPlatform::SetCurrent(nullptr);
  G::WithOutSDK = false;
}

// Levels must follow one another without gaps and the video count must rise each time, while
// earing and offline may stay level between rows.
TEST_F(Tables, DailyFeatureTablesGrowInOrder) {
  for (std::size_t i = 1; i < G::VipJson.size(); ++i) {
    EXPECT_EQ(G::VipJson[i].level, G::VipJson[i - 1].level + 1);
    EXPECT_GT(G::VipJson[i].video, G::VipJson[i - 1].video);
    EXPECT_GE(G::VipJson[i].earing, G::VipJson[i - 1].earing);
    EXPECT_GE(G::VipJson[i].offline, G::VipJson[i - 1].offline);
  }
  for (std::size_t i = 1; i < G::endlessBestJson.size(); ++i) {
    EXPECT_GT(G::endlessBestJson[i].Distance, G::endlessBestJson[i - 1].Distance);
    EXPECT_GT(G::endlessBestJson[i].Rate, G::endlessBestJson[i - 1].Rate);
  }
  auto wheel = GameUtils::GetJson<LuckDrawStruct>("Json/LuckDraw");
  for (std::size_t i = 0; i < wheel.size(); ++i) {
    // The ids match the positions: the slot at index 0 has ID 1 and the slot at index 5 has ID 6.
    EXPECT_EQ(wheel[i].ID, static_cast<int>(i) + 1);
    EXPECT_GT(wheel[i].Weight, 0);
    EXPECT_TRUE(wheel[i].Type >= 1 && wheel[i].Type <= 5);
  }
  // The two scenes owned from the start are free; the others are sold.
  for (const auto& scene : G::sceneJson) {
    // Comparing the two conditions catches both mistakes: a price on scene 1 or 4, and a cost of 0
    // on another scene.
    EXPECT_EQ(scene.Cost == 0, scene.ID == 1 || scene.ID == 4) << "scene " << scene.ID;
  }
}

// A row may leave out members. They read as zero or empty text, so a forgotten column does not
// stop the parse.
TEST_F(Tables, AbsentMembersKeepZeroValues) {
  auto rows = engine::ParseTable<MergeTargetStruct>(R"([{"ID": 1, "GoldCost": "100"}])", "test");
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].GoldDistance, 0);
  EXPECT_EQ(rows[0].Name, "");
}

// GetJson gives the caller rows of its own, so changing them does not reach the shared scene
// table.
TEST_F(Tables, SceneTableReadTwiceIsIndependent) {
  auto again = GameUtils::GetJson<SceneStruct>("Json/Scene");
  ASSERT_FALSE(again.empty());
  again[0].EffectValue = 99;
  EXPECT_NE(G::sceneJson[0].EffectValue, 99);
}

// One way to damage the loaded tables, together with text the check must then report. The function
// edits the shared tables directly.
struct BrokenCase {
  const char* name;
  std::function<void()> breakIt;
  const char* expected;  // a fragment of the problem line
};

class BrokenTable : public testing::TestWithParam<BrokenCase> {
 protected:
  // Undoes the damage of the previous case, so each one starts from tables that pass the check.
  void SetUp() override { G::Load(); }
};

TEST_P(BrokenTable, IsReportedWithTableRowAndField) {
  GetParam().breakIt();
  auto problems = ConfigCheck::Run();
  // An ASSERT, because the failure message below reads the first problem.
  ASSERT_FALSE(problems.empty());
  bool found = false;
  // One edit may cause several problems, so the expected text may appear in whichever line holds
  // it.
  for (const auto& line : problems) found |= line.find(GetParam().expected) != std::string::npos;
  EXPECT_TRUE(found) << "first problem: " << problems.front();
}

// Rows in the expected texts count from 0, as in the vectors. Module ids count from 1, so 134 is
// the first one past the 133 built-in modules, and 99 is the one without a closing row.
INSTANTIATE_TEST_SUITE_P(
    Check, BrokenTable,
    testing::Values(BrokenCase{"ModuleWithoutClosingRow",
                               [] { G::subLevelJson[3].Levels.push_back(99); },
                               "Json/SubLevel row 3 Levels: module 99 has no closing row"},
                    BrokenCase{"UnknownModule", [] { G::subLevelJson[0].Levels[0] = 134; },
                               "Json/SubLevel row 0 Levels: module 134 does not exist"},
                    BrokenCase{"SkillWiderThanTheLanes",
                               [] {
                                 for (auto& s : G::BossSkillConfigJson) {
                                   if (s.SkillType == 2) {
                                     // A single row has to take all six blocks, one more than the
                                     // 5 lanes. Changing the first skill of type 2 is enough, so
                                     // the loop stops there.
                                     s.CubeRow = 1;
                                     s.CubeNums = 6;
                                     break;
                                   }
                                 }
                               },
                               "CubeNums: 6 blocks per row need more than 5 lanes"},
                    BrokenCase{"SkillWithoutRows",
                               [] {
                                 for (auto& s : G::BossSkillConfigJson) {
                                   if (s.SkillType == 2) {
                                     s.CubeRow = 0;
                                     break;
                                   }
                                 }
                               },
                               "CubeRow: must be at least 1"},
                    BrokenCase{"FewerThanFourBosses",
                               [] {
                                 G::BossConfigJson.resize(3);
                                 // Levels with a boss are all pointed at boss 1, so that none
                                 // still names a boss whose row was cut.
                                 for (auto& l : G::levelJson) l.BossID = l.BossID ? 1 : 0;
                               },
                               "Json/BossConfig: needs at least 4 rows"},
                    BrokenCase{"FewerThanTwoEndlessRows", [] { G::endlessJson.resize(1); },
                               "Json/EndlessLevel: needs at least 2 rows"},
                    BrokenCase{"FewerThanAHundredLevels", [] { G::levelJson.resize(99); },
                               "Json/Level: needs at least 100 rows"},
                    BrokenCase{"GoldLevelUsesAMissingSubLevel",
                               [] {
                                 // The range runs past the authored sub-levels. The expected text
                                 // names 121, so adding a sub-level with that id means changing
                                 // this case.
                                 G::goldLevelJson[0].RandomLevel1 = {1, 500};
                               },
                               "Json/GoldLevel row 0 RandomLevel1: sub-level 121"},
                    BrokenCase{"EndlessFirstRowNeedsARealLast",
                               [] {
                                 // In row 0 a last value of -1 counts as a plain number, so the
                                 // range from 1 to -1 is reported as reversed.
                                 G::endlessJson[0].RandomLevel = {1, -1};
                               },
                               "Json/EndlessLevel row 0 RandomLevel: first is after last"},
                    BrokenCase{"LevelUsesAMissingSubLevel", [] { G::levelJson[7].Level2 = 0; },
                               "Json/Level row 7 Level2: sub-level 0"},
                    BrokenCase{"ShortWeightList", [] { G::levelJson[2].Item1Weight.pop_back(); },
                               "Json/Level row 2 Item1Weight"},
                    BrokenCase{"BadNumberText", [] { G::mergeTargetJson[4].GoldCost = "lots"; },
                               "Json/MergeTarget row 4 GoldCost"},
                    BrokenCase{"UnknownBossSkill", [] { G::BossConfigJson[1].BossBehavior = {42}; },
                               "Json/BossConfig row 1 BossBehavior: skill 42"}),
    [](const auto& info) { return std::string(info.param.name); });

// Copies the real tables to a temporary folder, removes one, spoils another and points the
// resources there. Load must throw, and a single exception has to name both tables, so it cannot
// stop at the first bad one.
TEST(TablesLoad, MissingOrMalformedTableStopsTheStartNamingIt) {
  namespace fs = std::filesystem;
  fs::path root = fs::temp_directory_path() / "skymerge_core_tables";
  // The folder name is fixed, so whatever an interrupted run left behind is cleared first.
  fs::remove_all(root);
  fs::create_directories(root / "Json");
  // Copying has to come before SetRoot, because the source is found through the current root.
  for (const auto& entry : fs::directory_iterator(engine::Resources::Root() / "Json")) {
    fs::copy_file(entry.path(), root / "Json" / entry.path().filename());
  }
  fs::remove(root / "Json" / "Level.json");
  { std::ofstream(root / "Json" / "Vip.json") << "{\"not\": \"an array\"}"; }
  engine::Resources::SetRoot(root);
  engine::LogCapture log;
  // Written as try and catch because the text of the exception is checked, not just its type.
  try {
    G::Load();
    ADD_FAILURE() << "Load accepted a missing table";
  } catch (const ConfigTableError& e) {
    std::string what = e.what();
    EXPECT_NE(what.find("Json/Level: missing"), std::string::npos) << what;
    EXPECT_NE(what.find("Json/Vip: missing, malformed"), std::string::npos) << what;
  }
  EXPECT_TRUE(log.Contains("Json/Level", engine::LogLevel::Error));
  // Puts the resource root back before the folder is deleted, so later tests do not look for their
  // tables there.
  engine::Resources::ResetForTests();
  fs::remove_all(root);
}

}  // namespace
