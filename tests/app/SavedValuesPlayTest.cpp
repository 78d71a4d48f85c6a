// The real program on a real SQLite save holding one bad value: a minute of play (a buy
// on the board, a diamond buy in the shop, an hour away, the offline claim) ends with
// no more gold or diamonds than the same play on the untouched save, one log line names
// the key, and every other key ends as the untouched run leaves it. Rows the store's own
// writes cannot make (a NULL, text under an int) are written with the sqlite3 library.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/base/Errors.h"
#include "game/core/SavedKeys.h"
#include "tests/app/SavedPlay.h"
#include "tests/app/SavedRows.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using savedplay::Save;
using savedplay::Value;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr int kIntMax = std::numeric_limits<int>::max();

// The returning player with every counter saved mid-way: 50,000 gold, level 5 to play,
// signed in yesterday, VIP 1, aircraft 6 and 5 on its board, an empty speed-up bank (the
// shop sells aircraft 4 for diamonds).
Save GoodSave() {
  return savedplay::ReturningPlayer({
      {"GameGold", std::string("50000")},
      {"SpeedUpRate", 1.0f},
      {"SpeedUpTime", std::string("0")},
      {"GameLevelID", 4},
      {"MaxLevel", 0},
      {"GoldLevelFreeCount", 2},
      {"LuckDrawFreeCount", 1},
      {"EndlessFreeCount", 1},
      {"LevelFialCount", 1},
      {"EndlessBestDistance", 120.0f},
      {"signinTime", std::string("1767139200")},  // yesterday
      {"signinDays", 2},
      {"VipProgress", 1},
      {"Viplv", 1},
      {"lastAirDrop", 2},
      {"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5}])")},
  });
}

const char* kPlay = R"(wait 1
tap-object btnBuy
wait 1
tap-object btnShop
wait 3
tap-object btnBuyDiamond
wait 1
tap-object btnClose
wait 1
background 3600
wait-until screen OfflineView 5
wait 2
tap-object btnGet
wait 3
state STATE
quit
)";

struct PlayResult {
  double gold = 0;
  double diamond = 0;
  nlohmann::json state;
  std::map<std::string, std::string> saved;  // every row of the store after the run
  std::string log;
};

// A row of the kv table as SQLite holds it: its type column (0 int, 1 float, 2 text) and
// its value as an SQL literal, of any storage class.
struct RawRow {
  std::string key;
  int type;
  std::string literal;
};

void WriteRaw(const fs::path& data, const std::vector<RawRow>& rows) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((data / "store.db").c_str(), &db), SQLITE_OK);
  for (const RawRow& row : rows) {
    const std::string sql = "INSERT OR REPLACE INTO kv (key, type, value) VALUES ('" + row.key +
                            "', " + std::to_string(row.type) + ", " + row.literal + ")";
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sql;
  }
  sqlite3_close(db);
}

PlayResult Play(const fs::path& folder, const Save& save, const std::vector<RawRow>& raw = {}) {
  const savedplay::Played played =
      savedplay::Play(folder, save, kPlay, "--seed 7 --clock 1767225600 --tz +08:00",
                      [&](const fs::path& data) { WriteRaw(data, raw); });
  PlayResult run;
  run.log = played.log;
  EXPECT_EQ(played.status, 0) << run.log;
  if (played.state.is_discarded()) {
    ADD_FAILURE() << "no state written:\n" << run.log;
    return run;
  }
  run.gold = played.state["values"]["gold"].get<double>();
  run.diamond = played.state["values"]["diamond"].get<double>();
  run.state = played.state;
  run.saved = savedplay::ReadRows(folder / "data" / "store.db");
  return run;
}

struct BadValue {
  const char* name;
  const char* key;
  Value value;
  /// Keys that follow from the bad one read as its default (beside gold and diamonds,
  /// which are compared by amount).
  std::vector<std::string> follows = {};
  /// Other keys the bad value needs (a list's count); they may change too.
  Save with = {};
  /// The bad key itself ends as the untouched run leaves it (its good rows are kept).
  bool keyKept = false;
  /// Rows written over the save as they stand (the bad value when value cannot say it).
  std::vector<RawRow> raw = {};
  /// Keys of both runs, the untouched one too (a board the bad value needs).
  Save both = {};
  /// The one line the bad value logs (a part of it that names the key and the rule).
  const char* line = nullptr;
  /// What the player sees after the play (the state snapshot).
  std::function<void(const nlohmann::json& state)> sees = {};
};

void PrintTo(const BadValue& c, std::ostream* os) {
  *os << c.name;
}

// A thousand long-lived buffs of +500 % each, ending ten years ahead.
const Save kThousandLongLived = [] {
  Save entries = {{"EarningBuffClock", 1}};
  for (int i = 0; i < 1000; ++i)
    entries["EarningBuffCountNew" + std::to_string(i)] = std::string("5_2082585600_1");
  return entries;
}();

// The board's keys that a different purchase or claim changes.
const std::vector<std::string> kBoard = {"MergeTargets", "MergeGifts", "MergePendingGifts"};
// With no diamonds (or no free place) the shop's diamond buy fails and sets no new price.
const std::vector<std::string> kNoDiamondBuy = {"MergeTargets", "MergeGifts", "MergePendingGifts",
                                                "MergeTargetsBuyDiamondCost4"};
// With the board full of boxes no aircraft is bought either.
const std::vector<std::string> kNoBuy = {"MergeTargets", "MergeGifts", "MergePendingGifts",
                                         "MergeTargetsBuyDiamondCost4", "MergeTargetsBuyCost1"};

int PlacesOf(const nlohmann::json& state) {
  return static_cast<int>(state["board"].size());
}
int LockedOf(const nlohmann::json& state) {
  int locked = 0;
  for (const auto& place : state["board"]) locked += place["locked"].get<bool>() ? 1 : 0;
  return locked;
}
// The aircraft on the board and in its boxes, highest first.
int HighestOnBoard(const nlohmann::json& state) {
  int highest = 0;
  for (const auto& place : state["board"]) {
    highest = std::max({highest, place.value("aircraft", 0), place.value("boxAircraft", 0)});
  }
  return highest;
}
// The aircraft on the first `places` places (0 for none).
std::vector<int> AircraftOn(const nlohmann::json& state, std::size_t places) {
  std::vector<int> aircraft;
  for (std::size_t i = 0; i < places && i < state["board"].size(); ++i)
    aircraft.push_back(state["board"][i].value("aircraft", 0));
  return aircraft;
}
int UnlockedOf(const nlohmann::json& state) {
  return state["values"]["unlockID"].get<int>();
}

// Level 6 unlocked: levels 4 and 6 opened a place each beside the first six.
const Save kEightPlaces = {{"MergePlaceCount", 8}, {"MergeLockPlaceCount", 2}};
// Level 8 unlocked (9 places, 2 locked), six aircraft on the first six.
const Save kNinePlacesSixAircraft = {
    {"GameUnLockID", 8},
    {"GameCurPlaneID", 8},
    {"MergePlaceCount", 9},
    {"MergeLockPlaceCount", 2},
    {"MergeTargets", savedplay::OnFirstPlaces({8, 7, 6, 5, 4, 3})}};
// Seven aircraft on eight places, the last place locked (one opened by a video).
const Save kSevenOfEightPlaces = {
    {"MergeLockPlaceCount", 1}, {"MergeTargets", savedplay::OnFirstPlaces({6, 5, 4, 3, 3, 2, 1})}};

const BadValue kBadValues[] = {
    {"GoldNegative", "GameGold", std::string("-5")},
    {"GoldNotANumber", "GameGold", std::string("1e400")},
    {"DiamondNegative", "GameDiamond", -3.0f, kNoDiamondBuy},
    {"DiamondInfinite", "GameDiamond", kInf, kNoDiamondBuy},
    {"DiamondNaN", "GameDiamond", kNaN, kNoDiamondBuy},
    {"UnlockAboveTable", "GameUnLockID", 51},
    {"UnlockNegative", "GameUnLockID", -7},
    {"PlaneAboveUnlocked", "GameCurPlaneID", 40},
    {"RateAboveShop", "SpeedUpRate", 1000.0f},
    {"RateNaN", "SpeedUpRate", kNaN},
    {"RateBelowOne", "SpeedUpRate", 0.5f},
    {"BankOfCenturies", "SpeedUpTime", std::string("198700000000")},
    {"BankNegative", "SpeedUpTime", std::string("-60")},
    {"LevelAboveTable", "GameLevelID", kIntMax},
    {"DynamicRateInfinite", "GameLevelDynamicRate", kInf},
    {"GoldTicketsNegative", "GoldLevelFreeCount", -5},
    {"GoldTicketsAboveCap", "GoldLevelFreeCount", kIntMax},
    {"GoldTicketStampHuge", "GoldLevelRefreshTime", std::string("1e300")},
    {"GuideStepUnknown", "PlayerNewGuideIndex", 99},
    {"MaxLevelHuge", "MaxLevel", kIntMax},
    {"WheelSpinsAboveCap", "LuckDrawFreeCount", kIntMax, {"LuckDrawRefreshTime"}},
    {"WheelStampHuge", "LuckDrawRefreshTime", std::string("1e300")},
    {"EndlessPlaysNegative", "EndlessFreeCount", -1},
    {"EndlessVideosNegative", "EndlessVideoCount", -1},
    {"EndlessStampHuge", "EndlessLevelRefreshTime", std::string("1e300")},
    {"EndlessBestNegative", "EndlessBestDistance", -1.0f},
    // Farther than a day at the top speed: read as that day's run.
    {.name = "EndlessBestPastADay",
     .key = "EndlessBestDistance",
     .value = 1e30f,
     .line = "saved \"EndlessBestDistance\" is 1.0000000150474662e+30, above 7267289 (not below "
             "zero, at most a day's endless run at the top speed; above reads that); reading "
             "7267289"},
    {"FailCountNegative", "LevelFialCount", -1},
    {"AirdropQueueHuge", "AirdropPlaneGiftIDCount", 100000},
    {"BattleBoxesHuge", "GamingPlaneGiftIDCount", 100000},
    {"ScenesHuge", "BoughtSceneIDsCount", 100000},
    {"GoldPriceNegative", "MergeTargetsBuyCost1", -1e30f},
    {"GoldPriceInfinite", "MergeTargetsBuyCost2", kInf},
    {"GoldPriceNaN", "MergeTargetsBuyCost2", kNaN},
    {"DiamondPriceNegative", "MergeTargetsBuyDiamondCost4", -1e30f},
    {"PlaceCountAboveBoard", "MergePlaceCount", 99, kNoDiamondBuy},
    {"LockCountAboveBoard", "MergeLockPlaceCount", 99},
    {"PendingBoxesNotAnArray", "MergePendingGifts", std::string(R"({"weight":2,"targetID":0})")},
    {"OfflineStampHuge", "MergeOffline", std::string("1e300"), {"MergePendingGifts"}},
    {"UnclaimedOfflineNegative", "MergeOfflineEarning", std::string("-1e30")},
    {"UnclaimedOfflineSecondsNegative", "MergeOfflineSeconds", -5},
    {"BuffCountHuge", "EarningBuffCountNew", 100000},
    // Level 0 again: the long-lived buff follows from the VIP level read, and a video
    // towards level 1 (which needs one) is no count the game leaves.
    {"VipAboveTable",
     "Viplv",
     99,
     {"EarningBuffCountNew", "EarningBuffCountNew0", "EarningBuffClock", "VipProgress"}},
    {"VipProgressNegative", "VipProgress", -1},
    {"SigninDaysAboveCycle", "signinDays", 99},
    {"AirdropKindUnknown", "lastAirDrop", 9},
    {"GradeFlagUnknown", "isFirstFinishGoldLv", 5},
    {"EndlessGradeFlagUnknown", "isFirstFinishEndlessLv", -2},
    {"SoundFlagUnknown", "GameSound", 5},
    {"ShakeFlagUnknown", "GameShake", -1},
    {"FirstGoldLevelFlagUnknown", "FirstGoldLevel", 7},
    // Read as false (only 1 is true): the day's endless refresh runs.
    {"FirstEndlessFlagUnknown", "FirstEndless", 2, {"EndlessFreeCount", "EndlessLevelRefreshTime"}},
    {"RatedFlagUnknown", "GradeGP", 3},
    {.name = "BuffClockUnknown",
     .key = "EarningBuffClock",
     .value = 7,
     .with = {{"EarningBuffCountNew", 1}, {"EarningBuffCountNew0", std::string("2_1767229200_0")}}},
    // An unclaimed battle result: a bad value reads its default, and what is left to pay
    // nothing (or no kind at all) offers no result, so the play runs as untouched.
    {.name = "ResultKindUnknown",
     .key = "BattleResultKind",
     .value = 7,
     .with = {{"BattleResultGold", std::string("500")}}},
    {.name = "ResultPassedFlagUnknown",
     .key = "BattleResultPassed",
     .value = 4,
     .with = {{"BattleResultKind", 0}, {"BattleResultDiamonds", 5.0f}}},
    {.name = "ResultGoldNegative",
     .key = "BattleResultGold",
     .value = std::string("-5"),
     .with = {{"BattleResultKind", 0}}},
    {.name = "ResultDiamondsNaN",
     .key = "BattleResultDiamonds",
     .value = kNaN,
     .with = {{"BattleResultKind", 0}, {"BattleResultPassed", 1}}},
    {.name = "ResultBoxesHuge",
     .key = "BattleResultBoxes",
     .value = 100000,
     .with = {{"BattleResultKind", 0}, {"BattleResultPassed", 1}}},
    {.name = "ResultDistanceNegative",
     .key = "BattleResultDistance",
     .value = -1.0f,
     .with = {{"BattleResultKind", 2}}},
    {"DayStampNegative", "DayRefreshTime", std::string("-5")},
    {"SigninStampHuge", "signinTime", std::string("1e300")},
    {.name = "AirdropAircraftAboveUnlocked",
     .key = "AirdropPlaneGiftID0",
     .value = 40,
     .with = {{"AirdropPlaneGiftIDCount", 1}}},
    {.name = "BuffAboveAnyReward",
     .key = "EarningBuffCountNew0",
     .value = std::string("1000_1767229200_0"),
     .with = {{"EarningBuffCountNew", 1}, {"EarningBuffClock", 1}}},
    // Long-lived buffs read as what the VIP level and scenes give (+5 % at VIP 1).
    {.name = "LongLivedBuffsByTheThousand",
     .key = "EarningBuffCountNew",
     .value = 1000,
     .with = kThousandLongLived},
    // A timed buff ending beyond any reward's time is dropped.
    {.name = "TimedBuffEndNotFinite",
     .key = "EarningBuffCountNew0",
     .value = std::string("5_1e308_0"),
     .with = {{"EarningBuffCountNew", 1}, {"EarningBuffClock", 1}}},
    {.name = "TimedBuffEndTenYearsAhead",
     .key = "EarningBuffCountNew0",
     .value = std::string("5_2082585600_0"),
     .with = {{"EarningBuffCountNew", 1}, {"EarningBuffClock", 1}}},
    // An entry that holds no text is skipped with its line: no timed buff runs.
    {.name = "TimedBuffEntryNull",
     .key = "EarningBuffCountNew0",
     .value = std::string("5_1767229200_0"),
     .with = {{"EarningBuffCountNew", 1}, {"EarningBuffClock", 1}},
     .raw = {{"EarningBuffCountNew0", 2, "NULL"}},
     .line = "EarningBuffManager: saved buff \"EarningBuffCountNew0\" is not text; skipped",
     .sees =
         [](const nlohmann::json& s) {
           for (const auto& buff : s["earningBuffs"]) EXPECT_EQ(buff["type"], 1) << buff.dump();
         }},
    // The board's rows: each bad one is skipped, the good ones kept, so the board ends
    // as the untouched one does; an aircraft on a locked place is dropped, the lock kept.
    {.name = "BoardRowsSomeBad",
     .key = "MergeTargets",
     .value = std::string(R"([{"placeIndex":0,"id":6},"a string",{"placeIndex":1,"id":3.5},)"
                          R"({"placeIndex":1,"id":"3"},{"placeIndex":1e9,"id":2},)"
                          R"({"placeIndex":1,"id":5}])"),
     .keyKept = true},
    {.name = "BoardRowOnLockedPlace",
     .key = "MergeTargets",
     .value = std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                          R"({"placeIndex":7,"id":6}])"),
     .keyKept = true},
    {.name = "BoxRowsSomeBad",
     .key = "MergeGifts",
     .value = std::string(R"([{"placeIndex":10,"id":1,"targetID":2},[1,2],)"
                          R"({"placeIndex":3,"id":1,"targetID":-1e30}])"),
     .follows = kBoard},
    // Values of another kind than their type column, and numbers beyond an int: each
    // reads as not a number, with its key's rule.
    {.name = "LockCountNull",
     .key = "MergeLockPlaceCount",
     .value = 2,
     .keyKept = true,
     .raw = {{"MergeLockPlaceCount", 0, "NULL"}},
     .line = "MergePrefs: \"MergeLockPlaceCount\" is not an integer; using 2",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(LockedOf(s), 2) << "both paid places"; }},
    {.name = "UnlockText",
     .key = "GameUnLockID",
     .value = 6,
     .raw = {{"GameUnLockID", 0, "'50'"}},
     .line = "saved \"GameUnLockID\" is not a number",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(UnlockedOf(s), 6); }},
    {.name = "UnlockTextInTextType",
     .key = "GameUnLockID",
     .value = std::string("3"),
     .both = kEightPlaces,
     .line = "saved \"GameUnLockID\" is not a number",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_EQ(UnlockedOf(s), 6);
           EXPECT_EQ(PlacesOf(s), 8) << "no place opened twice";
         }},
    {.name = "UnlockFraction",
     .key = "GameUnLockID",
     .value = 6,
     .raw = {{"GameUnLockID", 0, "3.7"}},
     .both = kEightPlaces,
     .line = "saved \"GameUnLockID\" is not a number",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_EQ(UnlockedOf(s), 6);
           EXPECT_EQ(PlacesOf(s), 8) << "no place opened twice";
         }},
    {.name = "UnlockBeyondInt64",
     .key = "GameUnLockID",
     .value = 6,
     .raw = {{"GameUnLockID", 0, "9223372036854775808.0"}},
     .both = kEightPlaces,
     .line = "saved \"GameUnLockID\" is not a number",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_EQ(UnlockedOf(s), 6);
           EXPECT_EQ(PlacesOf(s), 8) << "an unlock read as 1 and raised again opens 2 more";
         }},
    {.name = "UnlockAboveItsPlaces",
     .key = "GameUnLockID",
     .value = 50,
     .both = kEightPlaces,
     .line = "saved \"GameUnLockID\" is 50, a level that opens 12 places, above the saved 8 (the "
             "level the board proves, as far as its places allow); reading 6",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_EQ(UnlockedOf(s), 6);
           EXPECT_EQ(PlacesOf(s), 8);
         }},
    {.name = "PlaceCountHuge",
     .key = "MergePlaceCount",
     .value = 12,
     .follows = kBoard,  // fewer free places take fewer of the absence's boxes
     .raw = {{"MergePlaceCount", 0, "1e308"}},
     .both = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                                           R"({"placeIndex":4,"id":3},{"placeIndex":5,"id":3}])")}},
     .line = "MergePrefs: \"MergePlaceCount\" is not an integer; using 8",
     .sees =
         [](const nlohmann::json& s) {
           ASSERT_EQ(PlacesOf(s), 8);
           EXPECT_EQ(s["board"][4].value("aircraft", 0) + s["board"][5].value("aircraft", 0), 6)
               << "the aircraft on places 4 and 5 stay";
         }},
    {.name = "PlaceCountBeyond32Bits",
     .key = "MergePlaceCount",
     .value = 12,
     .follows = kBoard,
     .raw = {{"MergePlaceCount", 0, "1099511627776"}},
     .both = {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":5},)"
                                           R"({"placeIndex":4,"id":3},{"placeIndex":5,"id":3}])")}},
     .line = "MergePrefs: \"MergePlaceCount\" is not an integer; using 8",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(PlacesOf(s), 8); }},
    {.name = "DiamondText",
     .key = "GameDiamond",
     .value = 100.0f,
     .follows = kNoDiamondBuy,
     .raw = {{"GameDiamond", 1, "'lots'"}},
     .line = "saved \"GameDiamond\" is not a number (finite, not below zero); reading 0",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(s["values"]["diamond"], 0.0); }},
    {.name = "BoardNull",
     .key = "MergeTargets",
     .value = std::string("[]"),
     .follows = kBoard,
     .raw = {{"MergeTargets", 2, "NULL"}},
     .line = "MergePrefs: \"MergeTargets\" is not text; starting from the first-start aircraft",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(s["board"][0].value("aircraft", 0), 1); }},
    {.name = "SoundFlagNull",
     .key = "GameSound",
     .value = 1,
     .raw = {{"GameSound", 0, "NULL"}},
     .line = "saved \"GameSound\" is not a number; reading 0",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(s["values"]["isSound"], false); }},
    {.name = "DayStampNull",
     .key = "DayRefreshTime",
     .value = std::string("0"),
     .raw = {{"DayRefreshTime", 2, "NULL"}},
     .line = "TimeRefreshTask: \"DayRefreshTime\" holds no text; the next check starts a new day "
             "record"},
    // Numbers the game's rules never leave.
    {.name = "GoldPriceTiny",
     .key = "MergeTargetsBuyCost1",
     .value = 1e-30f,
     .keyKept = true,
     .line = "saved \"MergeTargetsBuyCost1\" is 1.0000000031710769e-30, below 90 (gold price"},
    {.name = "DiamondPriceTiny",
     .key = "MergeTargetsBuyDiamondCost4",
     .value = 0.5f,
     .keyKept = true,
     .line = "saved \"MergeTargetsBuyDiamondCost4\" is 0.5, below 22 (diamond price"},
    {.name = "BoxAboveUnlocked",
     .key = "MergeGifts",
     .value = std::string(R"([{"placeIndex":3,"id":1,"targetID":40}])"),
     .follows = kBoard,
     .line = "MergePrefs: \"MergeGifts\" row 0 holds aircraft 40, above what a box holds at the "
             "unlocked level (6); skipped",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_LE(HighestOnBoard(s), 6);
           EXPECT_EQ(UnlockedOf(s), 6);
         }},
    {.name = "UpgradeBoxAboveUnlocked",
     .key = "MergePendingGifts",
     .value = std::string(R"([{"weight":6,"targetID":40}])"),
     .follows = kBoard,
     .line = "MergePrefs: \"MergePendingGifts\" row 0 holds aircraft 40, above what a box holds "
             "at the unlocked level (6); skipped",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_LE(HighestOnBoard(s), 6);
           EXPECT_EQ(UnlockedOf(s), 6);
         }},
    // The common timer's box flag: only 0 or 1, and only with a common box queued.
    {"CommonCacheFlagUnknown", "MergeCommonCache", 5},
    {.name = "CommonCacheWithNoCommonBox",
     .key = "MergeCommonCache",
     .value = 1,
     .line = "PlaneMGiftHelper: saved \"MergeCommonCache\" with no common box queued; ignored"},
    // Play locks 2 places at most and only opens them: a count above 2 is damage and
    // locks no place an aircraft stands on.
    {.name = "LockCountThree",
     .key = "MergeLockPlaceCount",
     .value = 3,
     .keyKept = true,
     .line = "MergePrefs: \"MergeLockPlaceCount\" 3 is out of range; using 2",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(LockedOf(s), 2); }},
    {.name = "LockCountEveryPlaceOfNine",
     .key = "MergeLockPlaceCount",
     .value = 9,
     .keyKept = true,
     .both = kNinePlacesSixAircraft,
     .line = "MergePrefs: \"MergeLockPlaceCount\" 9 is out of range; using 2",
     .sees =
         [](const nlohmann::json& s) {
           ASSERT_EQ(PlacesOf(s), 9);
           EXPECT_EQ(LockedOf(s), 2);
           EXPECT_EQ(AircraftOn(s, 6), (std::vector<int>{8, 7, 6, 5, 4, 3}));
         }},
    // One place left past the aircraft (seven on eight places, one locked): one lock.
    {.name = "LockCountAboveTheFreePlaces",
     .key = "MergeLockPlaceCount",
     .value = 5,
     .keyKept = true,
     .both = kSevenOfEightPlaces,
     .line = "MergePrefs: \"MergeLockPlaceCount\" 5 is out of range; using 1",
     .sees =
         [](const nlohmann::json& s) {
           EXPECT_EQ(LockedOf(s), 1);
           EXPECT_EQ(AircraftOn(s, 7), (std::vector<int>{6, 5, 4, 3, 3, 2, 1}));
         }},
    {.name = "VipProgressIntMax",
     .key = "VipProgress",
     .value = kIntMax,
     .line = "saved \"VipProgress\" is 2147483647, above 2 (videos towards the next VIP level, "
             "fewer than it needs); reading 0",
     .sees = [](const nlohmann::json& s) { EXPECT_EQ(s["daily"]["vip"]["videos"], 0); }},
};

class BadSavedValueInPlay : public testing::TestWithParam<BadValue> {
 protected:
  static fs::path Folder(const std::string& name) { return fs::path(TEST_WORK) / name; }
};

TEST_P(BadSavedValueInPlay, PaysNoMoreThanTheUntouchedSaveAndKeepsTheGoodKeys) {
  const BadValue& c = GetParam();
  Save untouched = GoodSave();
  for (const auto& [key, value] : c.both) untouched[key] = value;
  const PlayResult good = Play(Folder(std::string(c.name) + "-untouched"), untouched);
  Save bad = untouched;
  bad[c.key] = c.value;
  for (const auto& [key, value] : c.with) bad[key] = value;
  const PlayResult run = Play(Folder(c.name), bad, c.raw);

  EXPECT_LE(run.gold, good.gold);
  EXPECT_LE(run.diamond, good.diamond);
  EXPECT_NE(run.log.find(std::string("\"") + c.key), std::string::npos)
      << "no line names " << c.key << ":\n"
      << run.log;
  if (c.line) {
    const std::size_t at = run.log.find(c.line);
    EXPECT_NE(at, std::string::npos) << "no line \"" << c.line << "\":\n" << run.log;
    if (at != std::string::npos) {
      EXPECT_EQ(run.log.find(c.line, at + 1), std::string::npos) << "said twice:\n" << run.log;
    }
  }
  if (c.sees && !run.state.is_null()) c.sees(run.state);

  std::set<std::string> free = {"GameGold", "GameDiamond"};
  if (!c.keyKept) free.insert(c.key);
  free.insert(c.follows.begin(), c.follows.end());
  for (const auto& [key, value] : c.with) free.insert(key);
  for (const auto& [key, value] : good.saved) {
    if (free.count(key)) continue;
    auto it = run.saved.find(key);
    ASSERT_NE(it, run.saved.end()) << key << " is gone";
    EXPECT_EQ(it->second, value) << key;
  }
}

INSTANTIATE_TEST_SUITE_P(Keys, BadSavedValueInPlay, testing::ValuesIn(kBadValues),
                         [](const auto& info) { return std::string(info.param.name); });

// An offline offer left unclaimed by the run before is paid at the next start, at most
// what its seconds pay on the best board the unlocked level allows: the board may have
// changed since the offer was saved (aircraft 6 and 5 now: 85 gold a second).
struct SavedOffer {
  const char* name;
  const char* amount;
  double paid;
  const char* line;  // nullptr: none about the offer
};

void PrintTo(const SavedOffer& c, std::ostream* os) {
  *os << c.name;
}

class SavedOfflineOffer : public testing::TestWithParam<SavedOffer> {};

TEST_P(SavedOfflineOffer, PaysAtMostWhatItsSecondsEarn) {
  const SavedOffer& c = GetParam();
  Save save = GoodSave();
  save["MergeOfflineEarning"] = std::string(c.amount);
  save["MergeOfflineSeconds"] = 600;
  const savedplay::Played played =
      savedplay::Play(fs::path(TEST_WORK) / (std::string("offer-") + c.name), save,
                      "wait-until screen OfflineView 5\nwait 1\ntap-object btnGet\nwait 3\n"
                      "state STATE\nquit\n",
                      "--seed 7 --clock 1767225600 --tz +08:00");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.state.is_discarded()) << played.log;
  EXPECT_DOUBLE_EQ(played.state["values"]["gold"].get<double>(), 50000 + c.paid);
  const std::size_t at = played.log.find("\"MergeOfflineEarning\"");
  if (!c.line) {
    EXPECT_EQ(at, std::string::npos) << played.log;
    return;
  }
  EXPECT_NE(played.log.find(c.line), std::string::npos) << played.log;
  EXPECT_EQ(played.log.find("\"MergeOfflineEarning\"", at + 1), std::string::npos) << "one line:\n"
                                                                                   << played.log;
}

INSTANTIATE_TEST_SUITE_P(
    Offers, SavedOfflineOffer,
    testing::Values(SavedOffer{"Earned", "51000", 51000, nullptr},
                    // 600 s of aircraft 6 and 5 on places since filled, merged or sold.
                    SavedOffer{"EarnedOnAnotherBoard", "300000", 300000, nullptr},
                    // 12 places of aircraft 6 (56 gold a second) for 600 s: 403,200.
                    SavedOffer{"AtAFullBoardOfTheHighestAircraft", "403200", 403200, nullptr},
                    SavedOffer{"AboveAFullBoardOfTheHighestAircraft", "1e30", 403200,
                               "OfflineMgr: saved \"MergeOfflineEarning\" 1e+30 is more than 600 s "
                               "of a full board of the highest aircraft pay; offering 403200, "
                               "1e+30 dropped as damage"}),
    [](const auto& info) { return std::string(info.param.name); });

// A finger held on an aircraft through a trip to the background lands on its twin just
// after the return, before the offline popup opens: the two aircraft 5 merge into a 6,
// which earns less (the board 114 gold a second, then 112). The offer saved with the
// return (1,800 s of the board as it was) is what the popup shows and pays, claimed at
// once or after a restart with the popup open.
TEST(OfflineOfferSavedBeforeAMerge, IsPaidWholeClaimedAtOnceOrAfterARestart) {
  const Save save = savedplay::ReturningPlayer(
      {{"MergeTargets", std::string(R"([{"placeIndex":0,"id":5},{"placeIndex":1,"id":5},)"
                                    R"({"placeIndex":2,"id":6}])")}});
  const std::string flags = "--seed 7 --clock 1767225600 --tz +08:00";
  const std::string place = "LayerUI_70/default_place";
  const std::string returnAndMerge = "wait 1\ndown-object " + place + "[0]\nmove-object " + place +
                                     "[0]\nbackground 1800\nmove-object " + place +
                                     "[1]\nup-object " + place + "[1]\n" +
                                     "wait-until screen OfflineView 5\nwait 1\n";
  // The popup shows the offer; the claim pays it, and the board's payouts in the three
  // seconds after come on top (each aircraft pays every 5 s: at most 5 x 112 gold).
  const std::string claim =
      "expect-text MainCanvas/LayerUI_100/ui_offlineview/panel/txtEarning 205.2K\nstate "
      "STATE\ntap-object btnGet\nwait 3\nstate STATE.paid\n";
  auto paid = [](const fs::path& folder, const std::string& tag) {
    const json before = json::parse(savedplay::ReadText(folder / (tag + ".json")), nullptr, false);
    const json after =
        json::parse(savedplay::ReadText(folder / (tag + ".json.paid")), nullptr, false);
    if (before.is_discarded() || after.is_discarded()) return -1.0;
    return after["values"]["gold"].get<double>() - before["values"]["gold"].get<double>();
  };
  auto merged = [](const json& state) {
    return state["board"][1].value("aircraft", 0) == 6 && !state["board"][0].contains("aircraft");
  };

  const fs::path atOnce = fs::path(TEST_WORK) / "offer-merged-claimed-at-once";
  const savedplay::Played one =
      savedplay::Play(atOnce, save, returnAndMerge + claim + "quit\n", flags);
  ASSERT_EQ(one.status, 0) << one.log;
  ASSERT_TRUE(merged(one.state)) << one.state["board"].dump();
  EXPECT_GE(paid(atOnce, "play"), 205200);
  EXPECT_LE(paid(atOnce, "play"), 205200 + 5 * 112);

  const fs::path restarted = fs::path(TEST_WORK) / "offer-merged-claimed-after-a-restart";
  const savedplay::Played left =
      savedplay::Play(restarted, save, returnAndMerge + "state STATE\nquit\n", flags);
  ASSERT_EQ(left.status, 0) << left.log;
  ASSERT_TRUE(merged(left.state)) << left.state["board"].dump();
  const savedplay::Played next = savedplay::PlayOn(
      restarted, "next", "wait-until screen OfflineView 5\nwait 1\n" + claim + "quit\n",
      "--seed 7 --clock 1767227410 --tz +08:00");
  ASSERT_EQ(next.status, 0) << next.log;
  EXPECT_GE(paid(restarted, "next"), 205200);
  EXPECT_LE(paid(restarted, "next"), 205200 + 5 * 112);
  EXPECT_EQ(next.log.find("MergeOfflineEarning"), std::string::npos) << next.log;
}

// VIP progress saved at the int's top, then a rewarded video (the offline popup's): the
// count starts again from 0 instead of running past the int (which the sanitizers stop).
TEST(SavedVipProgress, AtTheIntsTopCountsTheNextVideoFromZero) {
  Save save = GoodSave();
  save["VipProgress"] = kIntMax;
  const savedplay::Played played = savedplay::Play(
      fs::path(TEST_WORK) / "vip-progress-video", save,
      "background 3600\nwait-until screen OfflineView 5\nwait 2\ntap-object btnGetAds\n"
      "wait 6\nstate STATE\nquit\n",
      "--seed 7 --clock 1767225600 --tz +08:00");
  ASSERT_EQ(played.status, 0) << played.log;
  ASSERT_FALSE(played.state.is_discarded()) << played.log;
  EXPECT_EQ(played.state["daily"]["vip"]["level"], 1) << played.log;
  EXPECT_EQ(played.state["daily"]["vip"]["videos"], 1) << played.log;
  EXPECT_NE(played.log.find("saved \"VipProgress\" is 2147483647, above 2"), std::string::npos)
      << played.log;
}

// Every row of the saved-keys table has a bad value played above (a list by its count
// or an entry).
TEST(BadSavedValueTable, CoversEveryKeyTheGameReads) {
  std::set<const SavedKey*> covered;
  for (const BadValue& c : kBadValues) {
    const std::string key = c.key;
    try {
      covered.insert(&savedkeys::Row(key));
    } catch (const engine::OutOfRange&) {
      // A list's count ("<name>Count") or entry ("<name><index>").
      std::string list = key.ends_with("Count") ? key.substr(0, key.size() - 5) : key;
      while (!list.empty() && std::isdigit(static_cast<unsigned char>(list.back())))
        list.pop_back();
      covered.insert(&savedkeys::Row(list));
    }
  }
  for (const SavedKey& row : savedkeys::All()) {
    EXPECT_TRUE(covered.count(&row)) << "no bad value for \"" << row.name << "\"";
  }
}

}  // namespace
