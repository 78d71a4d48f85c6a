// A battle's result left unclaimed is read at the next start within what a battle of the
// saved level and kind can gather, played by the real program: a damaged amount is named
// by one line and read within that bound (an endless run's distance within the saved
// best), an honest one at the bound is paid whole, and the result of a real battle of
// every kind, won or failed, left open at a quit, is offered again whole at a plain
// restart and paid so, with no line.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/app/SavedPlay.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;

constexpr const char* kFlags = "--clock 1767225600 --tz +08:00 --seed 7";

// Past the tutorial at level 46 (index 45, no boss), aircraft 6 unlocked; the board
// holds no aircraft, so no gold is earned at home while a result is claimed.
Save AtLevel46(int levelID = 45) {
  return savedplay::ReturningPlayer({
      {"GameLevelID", levelID},
      {"GoldLevelFreeCount", 3},
      {"EndlessFreeCount", 0},
      {"MergeTargets", std::string("[]")},
  });
}

Save With(Save save, const Save& more) {
  for (const auto& [key, value] : more) save[key] = value;
  return save;
}

int Boxes(const json& state) {
  int boxes = static_cast<int>(state["pendingBoxes"].size());
  for (const json& place : state["board"]) boxes += place.contains("box") ? 1 : 0;
  return boxes;
}

// The lines of the run's console (warnings and errors) that name a result's key or the
// endless best that bounds its distance.
std::string ResultLines(const std::string& log) {
  std::string lines;
  std::size_t from = 0;
  while (from < log.size()) {
    std::size_t end = log.find('\n', from);
    if (end == std::string::npos) end = log.size();
    const std::string line = log.substr(from, end - from);
    if (line.find("BattleResult") != std::string::npos ||
        line.find("UnclaimedResult") != std::string::npos ||
        line.find("EndlessBestDistance") != std::string::npos) {
      lines += line + "\n";
    }
    from = end + 1;
  }
  return lines;
}

// The offered result claimed plainly: the snapshot before the claim (Offered) and after
// it (STATE).
std::string Claim(const fs::path& folder) {
  return "wait-until screen ResultView 3\nwait 1\nstate " + (folder / "offered.json").string() +
         "\ntap-object btnReward\nwait-until no-screen ResultView 2\nwait 2\nstate STATE\nquit\n";
}

json Offered(const fs::path& folder) {
  return json::parse(savedplay::ReadText(folder / "offered.json"), nullptr, false);
}

// --- saved amounts, damaged and at the bound ----------------------------------------------

struct Damaged {
  const char* name;
  Save save;           // over AtLevel46
  const char* key;     // the line names it; none: an honest result, paid whole with no line
  const char* battle;  // and the battle it bounds it by
  double gold;         // what the claim pays
  double diamonds;
  int boxes;
  bool offered = true;  // false: nothing is left to pay, no result is offered
  // More keys damaged, one line each.
  std::vector<std::string> alsoDamaged = {};
  // Those keys saved honestly: the same result pays the same.
  Save honest = {};
};

// A day at the endless run's top speed: 86,400 s of blocks at the super rush's 30 units/s,
// a step of aircraft 50's 6 km per 2.14 units, as a float.
constexpr float kDaysDistance = 7267289;

// An endless run's result, passed, at `distance` with `best` saved beside it.
Save Endless(const std::string& gold, float diamonds, int boxes, float distance, float best) {
  return {{"BattleResultKind", 2},      {"BattleResultPassed", 1},
          {"BattleResultGold", gold},   {"BattleResultDiamonds", diamonds},
          {"BattleResultBoxes", boxes}, {"BattleResultDistance", distance},
          {"EndlessBestDistance", best}};
}

std::size_t Occurrences(const std::string& text, const std::string& part) {
  std::size_t count = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
    ++count;
  return count;
}

void PrintTo(const Damaged& c, std::ostream* os) {
  *os << c.name;
}

const Damaged kDamaged[] = {
    // Far past anything a battle gathers: read 0, the rest of the result paid.
    {"GoldHuge",
     {{"BattleResultKind", 0},
      {"BattleResultPassed", 1},
      {"BattleResultGold", std::string("1e300")},
      {"BattleResultDiamonds", 3.0f},
      {"GameLevelID", 46}},
     "BattleResultGold",
     "level 46 (normal)",
     0,
     3,
     0},
    {"DiamondsMillion",
     {{"BattleResultKind", 0},
      {"BattleResultPassed", 1},
      {"BattleResultGold", std::string("5000")},
      {"BattleResultDiamonds", 1e6f},
      {"GameLevelID", 46}},
     "BattleResultDiamonds",
     "level 46 (normal)",
     5000,
     0,
     0},
    // Level 46 lays three item cubes and has no boss, 47 beside it four: 1000 boxes are
    // cut to 4.
    {"BoxesThousand",
     {{"BattleResultKind", 0},
      {"BattleResultPassed", 1},
      {"BattleResultGold", std::string("5000")},
      {"BattleResultBoxes", 1000},
      {"GameLevelID", 46}},
     "BattleResultBoxes",
     "level 46 (normal)",
     5000,
     0,
     4},
    // The gold level drops no box at all.
    {"GoldLevelBoxes",
     {{"BattleResultKind", 1},
      {"BattleResultPassed", 1},
      {"BattleResultGold", std::string("5000")},
      {"BattleResultBoxes", 2}},
     "BattleResultBoxes",
     "the gold level",
     5000,
     0,
     0},
    // A failed level (46, saved index 45) pays only its gold, bounded as well: with it
    // read 0 nothing is left to pay and no result is offered.
    {"FailedLevelGoldHuge",
     {{"BattleResultKind", 0},
      {"BattleResultPassed", 0},
      {"BattleResultGold", std::string("1e300")},
      {"BattleResultDiamonds", 0.0f}},
     "BattleResultGold",
     "level 46 (normal)",
     0,
     0,
     0,
     false},
    // A short endless run bounds its diamonds by its distance.
    {"EndlessDiamondsMillion",
     {{"BattleResultKind", 2},
      {"BattleResultPassed", 1},
      {"BattleResultGold", std::string("5000")},
      {"BattleResultDiamonds", 1e6f},
      {"BattleResultDistance", 12.0f},
      {"EndlessBestDistance", 12.0f}},
     "BattleResultDiamonds",
     "an endless run of 12 km",
     5000,
     0,
     0},
    // A distance past the saved best (none: 0) reads the best, and bounds the amounts as
    // that run would.
    {.name = "EndlessDistanceFloatMax",
     .save = {{"BattleResultKind", 2},
              {"BattleResultPassed", 1},
              {"BattleResultGold", std::string("9.5e45")},
              {"BattleResultDiamonds", 3.0f},
              {"BattleResultDistance", 3.4e38f}},
     .key = "BattleResultGold",
     .battle = "an endless run of 0 km",
     .gold = 0,
     .diamonds = 3,
     .boxes = 0,
     .alsoDamaged = {"BattleResultDistance"},
     .honest = {{"BattleResultDistance", 0.0f}}},
    // Gold, diamonds and boxes a run of 1e30 km could gather, but not one of 24: its
    // 153.5 rows of five blocks count as item cubes, with 3 boxes of each of 2 bosses, 773.
    {.name = "EndlessDistancePastTheBest",
     .save = Endless("1e40", 1e6f, 1000, 1e30f, 24.0f),
     .key = "BattleResultGold",
     .battle = "an endless run of 24 km",
     .gold = 0,
     .diamonds = 0,
     .boxes = 773,
     .alsoDamaged = {"BattleResultDistance", "BattleResultDiamonds", "BattleResultBoxes"},
     .honest = {{"BattleResultDistance", 24.0f}}},
    // Honest: a run ends with the best raised to its distance, or short of a best before it.
    {.name = "EndlessAtTheBest",
     .save = Endless("5000", 20.0f, 5, 24.0f, 24.0f),
     .key = nullptr,
     .battle = nullptr,
     .gold = 5000,
     .diamonds = 20,
     .boxes = 5},
    {.name = "EndlessJustBelowTheBest",
     .save = Endless("5000", 20.0f, 5, std::nextafter(24.0f, 0.0f), 24.0f),
     .key = nullptr,
     .battle = nullptr,
     .gold = 5000,
     .diamonds = 20,
     .boxes = 5},
    // The longest run counted, a day at the top speed: a million diamonds and a thousand
    // boxes, the most a save holds, are within what it gathers.
    {.name = "EndlessAtADaysBest",
     .save = Endless("1e12", 1e6f, 1000, kDaysDistance, kDaysDistance),
     .key = nullptr,
     .battle = nullptr,
     .gold = 1e12,
     .diamonds = 1e6,
     .boxes = 1000},
};

class DamagedResult : public testing::TestWithParam<Damaged> {};

savedplay::Played PlaySaved(const fs::path& folder, const Save& save, bool offered) {
  const std::string claim = offered ? Claim(folder) : "wait 3\nstate STATE\nquit\n";
  return savedplay::Play(folder, With(AtLevel46(), save), "wait 1\n" + claim, kFlags);
}

TEST_P(DamagedResult, IsNamedByOneLinePerDamagedKeyAndPaidWithinTheBound) {
  const Damaged& c = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / "damaged" / c.name;
  const savedplay::Played run = PlaySaved(folder, c.save, c.offered);
  ASSERT_EQ(run.status, 0) << run.log;
  ASSERT_FALSE(run.state.is_discarded()) << run.log;

  std::vector<std::string> keys = c.alsoDamaged;
  if (c.key) keys.insert(keys.begin(), c.key);
  const std::string lines = ResultLines(run.log);
  ASSERT_EQ(static_cast<std::size_t>(std::count(lines.begin(), lines.end(), '\n')), keys.size())
      << run.log;
  for (const std::string& key : keys) {
    EXPECT_EQ(Occurrences(lines, "saved \"" + key + "\""), 1u) << key << ":\n" << lines;
  }
  if (c.battle) {
    EXPECT_NE(lines.find(std::string("is more than ") + c.battle + " can gather"),
              std::string::npos)
        << lines;
  }

  if (c.offered) {
    const json offered = Offered(folder);
    ASSERT_FALSE(offered.is_discarded()) << run.log;
    EXPECT_EQ(offered["battle"]["wallet"]["gold"], c.gold);
  }
  EXPECT_EQ(run.state["values"]["gold"], 100000 + c.gold);
  EXPECT_EQ(run.state["values"]["diamond"], 100 + c.diamonds);
  EXPECT_EQ(Boxes(run.state), c.boxes) << run.state["pendingBoxes"].dump();
  EXPECT_EQ(run.state["screens"].dump().find("ResultView"), std::string::npos);

  if (c.honest.empty()) return;
  const savedplay::Played same =
      PlaySaved(fs::path(TEST_WORK) / "damaged" / (std::string(c.name) + "-honest"),
                With(c.save, c.honest), c.offered);
  ASSERT_EQ(same.status, 0) << same.log;
  ASSERT_FALSE(same.state.is_discarded()) << same.log;
  for (const auto& [key, value] : c.honest) {
    EXPECT_EQ(ResultLines(same.log).find("\"" + key + "\""), std::string::npos) << same.log;
  }
  EXPECT_EQ(run.state["values"]["gold"], same.state["values"]["gold"]);
  EXPECT_EQ(run.state["values"]["diamond"], same.state["values"]["diamond"]);
  EXPECT_EQ(Boxes(run.state), Boxes(same.state));
}

INSTANTIATE_TEST_SUITE_P(Keys, DamagedResult, testing::ValuesIn(kDamaged),
                         [](const auto& info) { return std::string(info.param.name); });

// --- honest results of real battles ------------------------------------------------------

// Aircraft 50 on a full board: a level's blocks fall to it before they reach it.
Save Strongest(int levelID) {
  return With(AtLevel46(levelID),
              {{"GameUnLockID", 50},
               {"GameCurPlaneID", 50},
               {"MergePlaceCount", 12},
               {"MergeLockPlaceCount", 0},
               {"MergeTargets", std::string(R"([{"placeIndex":0,"id":50},{"placeIndex":1,"id":49},)"
                                            R"({"placeIndex":2,"id":48}])")}});
}

// Aircraft 6 with two on the board: the blocks of level 46 outlast its gun.
Save Weak(int levelID) {
  return With(
      AtLevel46(levelID),
      {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])")}});
}

// Flown in the middle lane until it crashes; the revive given up.
constexpr const char* kCrash =
    "wait-until battle continue 300\nwait-until object btnExit 10\ntap-object btnExit\n";

struct Honest {
  const char* name;
  Save save;
  const char* play;  // from home to the result on screen
  const char* kind;
  bool won;
  bool quitAsItEnds = false;  // the quit comes as the run ends, before its screen opens
};

void PrintTo(const Honest& c, std::ostream* os) {
  *os << c.name;
}

const std::string kLevel = "tap-object eventHandlerStart\nwait-until battle running 5\n";
const std::string kGold =
    "tap-object eventHandlerStartGoldLevel\nwait 0.5\ntap-object btnEnter\n"
    "wait-until battle running 5\n";
const std::string kEndless =
    "tap-object eventHandlerScene\nwait 0.5\ntap-object btnFirstEnter\n"
    "wait-until battle running 5\n";

const Honest kHonest[] = {
    {"Level46Won", Strongest(45), "", "level", true},
    {"Level46Failed", Weak(45), "", "level", false},
    {"Boss45Won", Strongest(44), "", "level", true},
    // The last row of the table, a boss level: its full blocks crash even aircraft 50.
    {"LastTableBoss200Failed", Strongest(199), "", "level", false},
    {"GoldLevelCrashed", Weak(45), "", "gold", false},
    {"EndlessCrashed", Weak(45), "", "endless", false},
    // Its best raised with the result saved as it ends; or a best before it a little
    // farther (the run goes 24 km), left as it was.
    {"EndlessCrashedQuitAsItEnds", Weak(45), "", "endless", false, true},
    {"EndlessCrashedShortOfItsBest", With(Weak(45), {{"EndlessBestDistance", 25.0f}}), "",
     "endless", false},
};

class HonestResult : public testing::TestWithParam<Honest> {};

std::string PlayOf(const Honest& c) {
  const std::string kind = c.kind;
  std::string play = kind == "gold" ? kGold : kind == "endless" ? kEndless : kLevel;
  play += c.won ? "wait-until battle result 300\n" : kCrash;
  play = "wait 1\n" + play + "wait-until battle result 10\n";
  return c.quitAsItEnds ? play : play + "wait-until object btnReward 5\nwait 1\n";
}

TEST_P(HonestResult, LeftOpenAtAQuitIsOfferedWholeAndPaidWithNoLine) {
  const Honest& c = GetParam();
  const fs::path folder = fs::path(TEST_WORK) / "honest" / c.name;
  const fs::path kept = fs::path(TEST_WORK) / "honest" / (std::string(c.name) + "-data");
  const savedplay::Played battle =
      savedplay::Play(folder, c.save, PlayOf(c) + "state STATE\nquit\n", kFlags);
  ASSERT_EQ(battle.status, 0) << battle.log;
  ASSERT_FALSE(battle.state.is_discarded()) << battle.log;
  ASSERT_EQ(battle.state["battle"]["phase"], "result");
  if (c.quitAsItEnds) {
    EXPECT_EQ(battle.state["screens"].dump().find("ResultView"), std::string::npos);
  }
  EXPECT_EQ(battle.state["battle"]["kind"], c.kind);
  const json earned = battle.state["battle"]["wallet"];
  EXPECT_GT(earned["gold"].get<double>(), 0) << earned.dump();
  fs::remove_all(kept);
  fs::copy(folder / "data", kept, fs::copy_options::recursive);

  // A plain restart on what the quit saved.
  const savedplay::Played restart =
      savedplay::Play(folder, {}, Claim(folder), kFlags, [&kept](const fs::path& data) {
        fs::remove_all(data);
        fs::copy(kept, data, fs::copy_options::recursive);
      });
  ASSERT_EQ(restart.status, 0) << restart.log;
  EXPECT_EQ(ResultLines(restart.log), "") << restart.log;
  const json offered = Offered(folder);
  ASSERT_FALSE(offered.is_discarded()) << restart.log;
  const bool paysAll = c.won || std::string(c.kind) != "level";
  json expected = earned;
  if (!paysAll) {
    expected["diamonds"] = 0.0;
    expected["boxes"] = 0;
  }
  EXPECT_EQ(offered["battle"]["wallet"], expected) << "offered again as it was earned";
  const double gold = restart.state["values"]["gold"].get<double>();
  const double before = offered["values"]["gold"].get<double>();
  EXPECT_GE(gold, before + earned["gold"].get<double>()) << "the gold paid whole";
  EXPECT_EQ(restart.state["values"]["diamond"].get<double>(),
            offered["values"]["diamond"].get<double>() + expected["diamonds"].get<double>());
  EXPECT_EQ(Boxes(restart.state), Boxes(offered) + expected["boxes"].get<int>());
}

INSTANTIATE_TEST_SUITE_P(Battles, HonestResult, testing::ValuesIn(kHonest),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
