/*
 * Describes the saved values in one table (type, default, range and rule) and reads them from the
 * store through it, so that a damaged value turns into a usable one and a log line. A reader first
 * checks the kind of value stored, then passes the number to Checked, which finds the key's row
 * and works out its limits. Some limits come from GameGlobalData at the moment of the call, so the
 * config tables and unlockID should be set before the keys that depend on them are read.
 * ReadUnlockID goes further and weighs the level against the saved board. Nothing here writes to
 * the store.
 */
#include "game/core/SavedKeys.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstring>
#include <limits>
#include <set>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/Condition.h"
#include "game/core/ConfigStructs.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefs.h"
#include "game/core/GameUtils.h"
#include "game/core/Singleton.h"

namespace {

using B = SavedBound;
using T = SavedType;
// Limits are held as double, which represents float and int limits exactly. Being finite, they
// also turn away infinity.
constexpr double kFloatMax = std::numeric_limits<float>::max();
constexpr double kDoubleMax = std::numeric_limits<double>::max();
constexpr double kIntMax = std::numeric_limits<int>::max();
constexpr double kStamp = GameUtils::kMaxUnixSeconds;
constexpr double kAny = 0;  // a bound a row does not use
// Levels played past the table; far more than anyone plays, far from int overflow.
constexpr double kMaxRepeatedLevels = 100000000;
constexpr double kQueued = savedkeys::kMaxQueued;
constexpr double kPendingBoxes = savedkeys::kMaxPendingBoxes;

// name, type, default, min, max, bound from, rule, prefixed, element min, max, bound from
const std::vector<SavedKey> kKeys = {
    // The shared values, in load order.
    {"GameGold", T::NumberText, 1000, 0, kDoubleMax, B::Fixed, "finite, not below zero"},
    {"GameDiamond", T::Float, 0, 0, kFloatMax, B::Fixed, "finite, not below zero"},
    {"GameUnLockID", T::Int, 1, 1, kAny, B::AircraftTable,
     "an aircraft level; out of range reads the saved board's highest aircraft (1 without), "
     "as far as its places allow"},
    {"GameCurPlaneID", T::Int, 1, 1, kAny, B::Unlocked, "an unlocked aircraft level"},
    {"GameSound", T::Bool, 1, 0, 1},
    {"GameShake", T::Bool, 1, 0, 1},
    {"SpeedUpRate", T::Float, 1, 1, savedkeys::kMaxSpeedUpRate, B::Fixed,
     "1 idle, at most the factor the speed-up shop sells"},
    {"SpeedUpTime", T::NumberText, 0, 0, savedkeys::kMaxSpeedUpBank, B::Fixed,
     "seconds, at most what the speed-up shop leaves in the bank"},
    {"GameLevelID", T::Int, 0, 0, kAny, B::LevelTable,
     "a level index; the table's length stands for the repeated levels"},
    {"GameLevelDynamicRate", T::Float, 0, 0, kFloatMax, B::Fixed, "finite, not below zero"},
    {"GamingPlaneGiftID", T::IntList, 0, 0, kPendingBoxes, B::Fixed,
     "battle boxes being handed over", false, 0, kIntMax},
    {"AirdropPlaneGiftID", T::IntList, 0, 0, kPendingBoxes, B::Fixed,
     "airdrop aircraft waiting; each an unlocked level", false, 1, kAny, B::Unlocked},
    {"GoldLevelFreeCount", T::Int, 3, 0, 3, B::Fixed, "free gold-level tickets, 3 at most"},
    {"GoldLevelRefreshTime", T::NumberText, 0, 0, kStamp, B::Fixed, "Unix seconds, 0 none"},
    {"FirstGoldLevel", T::Bool, 1, 0, 1},
    {"PlayerNewGuideIndex", T::Int, 0, -1, 2, B::Fixed, "tutorial step 0 to 2, -1 over"},
    {"MaxLevel", T::Int, 0, 0, kMaxRepeatedLevels, B::Fixed, "levels played past the table"},
    {"LuckDrawFreeCount", T::Int, 3, 0, 3, B::Fixed, "lucky-wheel spins, 3 at most"},
    {"LuckDrawRefreshTime", T::NumberText, 0, 0, kStamp, B::Fixed, "Unix seconds, 0 none"},
    {"BoughtSceneIDs", T::IntList, 0, 0, kQueued, B::Fixed, "scene ids", false, 0, kIntMax},
    {"EndlessFreeCount", T::Int, 0, 0, 3, B::Fixed, "free endless plays used today, 3 at most"},
    {"EndlessVideoCount", T::Int, 0, 0, kIntMax, B::Fixed, "not below zero"},
    {"FirstEndless", T::Bool, 1, 0, 1},
    {"EndlessLevelRefreshTime", T::NumberText, 0, 0, kStamp, B::Fixed, "Unix seconds, 0 none"},
    {.name = "EndlessBestDistance",
     .type = T::Float,
     .defaultValue = 0,
     .min = 0,
     .max = kFloatMax,
     .maxFrom = B::EndlessDay,
     .rule = "not below zero, at most a day's endless run at the top speed; above reads that",
     .cutToMax = true},
    {"LevelFialCount", T::Int, 0, 0, kIntMax, B::Fixed, "not below zero"},
    {"GradeGP", T::Bool, 0, 0, 1},
    // The board.
    {"MergePlaceCount", T::Int, 6, 1, 12, B::Fixed,
     "places on the board, those the unlocked level opens; a bad one or more reads those"},
    {"MergeLockPlaceCount", T::Int, 2, 0, 2, B::Fixed,
     "locked places, 2 at the first start and fewer as videos open them; past every saved "
     "aircraft and box"},
    {"MergeTargets", T::JsonRows, 0, 0, 12, B::Fixed,
     "records {placeIndex, id} on free places; a bad row is skipped"},
    {"MergeGifts", T::JsonRows, 0, 0, 12, B::Fixed,
     "records {placeIndex, id, targetID} on free places; a bad row is skipped"},
    {"MergePendingGifts", T::JsonRows, 0, 0, kPendingBoxes, B::Fixed,
     "records {weight, targetID}; a bad row is skipped"},
    {"MergeCommonCache", T::Bool, 0, 0, 1, B::Fixed,
     "1: the last common box queued is the common timer's; only with one queued"},
    {.name = "MergeTargetsBuyCost",
     .type = T::Float,
     .defaultValue = 0,
     .min = std::numeric_limits<float>::min(),
     .max = kFloatMax,
     .rule = "gold price of aircraft <id>, finite, at least the table's price less the largest "
             "scene discount; otherwise the table's price",
     .prefixed = true,
     .minFrom = B::GoldPriceFloor},
    {.name = "MergeTargetsBuyDiamondCost",
     .type = T::Float,
     .defaultValue = 0,
     .min = std::numeric_limits<float>::min(),
     .max = kFloatMax,
     .rule = "diamond price of aircraft <id>, finite, at least the table's; otherwise the "
             "table's",
     .prefixed = true,
     .minFrom = B::DiamondPriceFloor},
    {"MergeOffline", T::NumberText, 0, 0, kStamp, B::Fixed, "Unix seconds of the last save"},
    {"MergeOfflineEarning", T::NumberText, 0, 0, kFloatMax, B::Fixed,
     "offline gold offered and not yet claimed, finite, not below zero"},
    {"MergeOfflineSeconds", T::Int, 0, 0, kIntMax, B::Fixed,
     "the time away that offer is for, above zero while one is saved"},
    {"EarningBuffCountNew", T::Int, 0, 0, kQueued, B::Fixed, "earning buffs saved"},
    {"EarningBuffCountNew", T::Text, 0, 0, 5, B::Fixed,
     "buff <i>: \"buff_end_type\", buff 0 to 5; a bad one is skipped", true},
    {"EarningBuffClock", T::Int, 0, 0, 1, B::Fixed, "1: ends in Unix seconds"},
    // The daily features.
    {"VipProgress", T::Int, 0, 0, kAny, B::VipNextVideos,
     "videos towards the next VIP level, fewer than it needs"},
    {"Viplv", T::Int, 0, 0, kAny, B::VipTop, "a VIP level of the table"},
    {"signinDays", T::Int, 0, 0, 7, B::Fixed, "days claimed in the cycle"},
    {"signinTime", T::NumberText, 0, 0, kStamp, B::Fixed,
     "Unix seconds of the last claim; more than a day ahead of the clock reads today"},
    {"DayRefreshTime", T::Text, 0, 0, kStamp, B::Fixed, "whole Unix seconds, 0 none"},
    {"lastAirDrop", T::Int, 0, 0, 4, B::Fixed, "airdrop kind 1 to 4, 0 none"},
    {"isFirstFinishGoldLv", T::Int, 1, 0, 1},
    {"isFirstFinishEndlessLv", T::Int, 1, 0, 1},
    // The battle result shown and not yet claimed; none when the keys are missing.
    {"BattleResultKind", T::Int, 0, 0, 2, B::Fixed,
     "0 level, 1 gold level, 2 endless; any other: no result offered"},
    {"BattleResultPassed", T::Bool, 0, 0, 1},
    // Each also at most what a battle of the saved kind and level can gather
    // (UnclaimedResult): every block killed, each dropping its richest pickup, a boss
    // fight or the gold level's clock taken as half an hour, an endless run by its distance.
    {"BattleResultGold", T::NumberText, 0, 0, kDoubleMax, B::Fixed,
     "finite, not below zero; above a doubled heap of the best aircraft's pickup on a full "
     "board per block of the battle reads 0"},
    {"BattleResultDiamonds", T::Float, 0, 0, kFloatMax, B::Fixed,
     "finite, not below zero; above one per block of the battle and 4 per boss reads 0"},
    {"BattleResultBoxes", T::Int, 0, 0, kQueued, B::Fixed,
     "gift boxes, 1,000 at most; above the battle's item cubes and 3 per boss (none in the "
     "gold level) cut to that"},
    {"BattleResultDistance", T::Float, 0, 0, kFloatMax, B::Fixed,
     "an endless run's distance, finite, not below zero; above the saved best reads that"},
};

// The saved VIP level, read quietly; the default when it is not one of the table.
int SavedVipLevel() {
  const engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  // A missing key has the kind None, so it reads 0 here as well.
  if (store.KindOf("Viplv") != engine::ValueKind::Int) return 0;
  const int lv = store.GetInt("Viplv", 0);
  for (const VipStruct& row : GameGlobalData::VipJson) {
    if (row.level == lv) return lv;
  }
  return 0;
}

// Turns the source of a limit into a number, using the tables as they stand now; nothing is
// remembered between calls. With no table loaded the table-based limits become very wide, so a
// value is not rejected for want of data to judge it by.
double TableBound(SavedBound from, double fixed) {
  using G = GameGlobalData;
  switch (from) {
    case B::Fixed:
      return fixed;
    case B::AircraftTable:
      return G::mergeTargetJson.empty() ? kIntMax : static_cast<double>(G::mergeTargetJson.size());
    case B::Unlocked:
      return G::mergeTargetJson.empty() ? kIntMax : G::unlockID;
    // The length itself is allowed, one more than the last index: with 50 levels, 0 to 50 pass.
    case B::LevelTable:
      return G::levelJson.empty() ? kIntMax : static_cast<double>(G::levelJson.size());
    case B::VipTop: {
      if (G::VipJson.empty()) return kIntMax;
      double top = 0;
      for (const VipStruct& row : G::VipJson) top = std::max(top, static_cast<double>(row.level));
      return top;
    }
    case B::VipNextVideos: {
      // A video that reaches the count raises the level and starts again at 0.
      if (G::VipJson.empty()) return kIntMax - 1;
      // With level 2 saved and 5 videos on the row of level 3, the limit is 4, since the fifth
      // video would already have raised the level. A row asking for no videos gives 0, not -1.
      const int next = SavedVipLevel() + 1;
      for (const VipStruct& row : G::VipJson) {
        if (row.level == next) return std::max(0, row.video - 1);
      }
      return 0;  // at the top (or a gap in the table): no video is counted
    }
    case B::GoldPriceFloor:
    case B::DiamondPriceFloor:
      return fixed;  // taken per aircraft by PriceFloor
    case B::EndlessDay:
      return savedkeys::MostEndlessDistance();
  }
  return fixed;
}

// The least price of aircraft id the game saves: prices start at the table's and only
// grow by the next row's factor (0: stays); the gold one is charged less a scene's
// discount. No floor when a factor below 1 lets a price fall.
double PriceFloor(SavedBound from, int id) {
  using G = GameGlobalData;
  const auto& table = G::mergeTargetJson;
  // No row means no floor; Min then falls back to the least value written in the key's own row.
  if (id < 1 || static_cast<std::size_t>(id) > table.size()) return 0;
  if (static_cast<std::size_t>(id) < table.size()) {
    // Ids start at 1 and the vector at 0, so table[id] is the row of aircraft id + 1, whose factor
    // governs how this price grows. The last aircraft has no such row and skips the test.
    const MergeTargetStruct& next = table[static_cast<std::size_t>(id)];
    const double factor = from == B::GoldPriceFloor ? next.GoldDistance : next.DiamondDistance;
    if (factor != 0 && factor < 1) return 0;
  }
  const MergeTargetStruct& row = table[static_cast<std::size_t>(id - 1)];
  if (from == B::DiamondPriceFloor) return row.DiamondCost;
  double discount = 0;  // percent
  for (const SceneStruct& scene : G::sceneJson) {
    if (scene.EffectType == 2) discount = std::max(discount, scene.EffectValue);
  }
  // A gold cost of 1,000 with a largest discount of 20 percent gives a floor of 800. Capping the
  // discount at 100 keeps the floor from going below zero.
  return static_cast<double>(GameUtils::UnitToFloat(row.GoldCost)) *
         (1 - std::min(discount, 100.0) / 100);
}

bool Within(double value, double min, double max) {
  return value >= min && value <= max;  // false for NaN
}

std::string NumberText(double value) {
  return engine::TextExcerpt(GameUtils::RoundTripText(value), 40);
}

// Keys reported since the start (or the tests' reset).
std::set<std::string, std::less<>>& Reported() {
  static std::set<std::string, std::less<>> reported;
  // Joined once, on the first use. Clearing the set lets a key be reported again after a reset.
  static const bool joined = Singletons::Join([] { Reported().clear(); });
  (void)joined;
  return reported;
}

// Once per key: prices are read on every refresh of the shop and the board.
void Report(std::string_view key, const std::string& what, double fallback) {
  // Only the log line is held back. The caller still replaces the value on each read, and a later,
  // different fault in the same key stays silent too.
  if (!Reported().emplace(key).second) return;
  engine::Log::Error("saved \"" + std::string(key) + "\" " + what + "; reading " +
                     NumberText(fallback));
}

}  // namespace

namespace savedkeys {

const std::vector<SavedKey>& All() {
  return kKeys;
}

double MostEndlessDistance() {
  const auto& table = GameGlobalData::mergeTargetJson;
  if (table.empty()) return kFloatMax;
  // The faster of the two possible speeds is taken, so that the result is an upper limit. Time
  // times speed gives the way covered, dividing by ENDLESS_MOVE_DISTANCE gives the number of
  // steps, and each step counts for what the last aircraft in the table earns.
  const double speed = std::max<double>(
      Condition::SUPER_ITEM_SPEED,
      Condition::ENDLESS_LEVEL_CUBE_MOVE + Condition::CUBE_MOVE_SPEEDS_MAX_WITH_ENDLESS);
  const double steps = kEndlessDaySeconds * speed / Condition::ENDLESS_MOVE_DISTANCE;
  const double most = steps * Condition::EndlessDistanceStep(static_cast<int>(table.size()));
  // The saved best is a float: one above the bound would read as damage at every start.
  auto read = static_cast<float>(most);
  // The conversion to float rounds to the nearest value, which may lie above the limit. A limit of
  // 16,777,219 would become 16,777,220; one float down gives 16,777,218, which is within it.
  if (read > most) read = std::nextafter(read, 0.0f);
  return read;
}

// Finds the row that describes a key. Exact names are tried before prefixes, which matters where
// both exist: "EarningBuffCountNew" is the Int count, while "EarningBuffCountNew3" is the Text of
// buff 3. A key that fits no row throws, so a new key needs its row in the table before any reader
// here can be used on it.
const SavedKey& Row(std::string_view key) {
  for (const SavedKey& row : kKeys) {
    if (!row.prefixed && key == row.name) return row;
  }
  for (const SavedKey& row : kKeys) {
    const std::string_view prefix = row.name;
    // A prefixed row needs at least one character after its name; the bare prefix does not match
    // it.
    if (!row.prefixed || key.size() <= prefix.size() || key.substr(0, prefix.size()) != prefix) {
      continue;
    }
    const std::string_view rest = key.substr(prefix.size());
    if (std::all_of(rest.begin(), rest.end(), [](unsigned char c) { return std::isdigit(c); })) {
      return row;
    }
  }
  throw engine::OutOfRange("savedkeys::Row: no saved key \"" + std::string(key) + "\"");
}

double Max(const SavedKey& row) {
  return TableBound(row.maxFrom, row.max);
}

// The least value allowed for this very key. Only prefixed rows with a table-based minimum look at
// the key, whose trailing digits are the aircraft id: "MergeTargetsBuyCost12" asks for the floor
// of aircraft 12.
double Min(const SavedKey& row, std::string_view key) {
  if (row.minFrom == B::Fixed || !row.prefixed) return row.min;
  // The start is capped at the key's length, because substr throws when it begins past the end.
  const std::string_view digits = key.substr(std::min(key.size(), std::strlen(row.name)));
  int id = 0;
  for (char c : digits) {
    // The size test comes before the multiplication: at most 100,000,000 * 10 + 9 is formed, which
    // still fits an int.
    if (!std::isdigit(static_cast<unsigned char>(c)) || id > 100000000) return row.min;
    id = id * 10 + (c - '0');
  }
  // Where PriceFloor gives 0, the row's tiny positive minimum stays in force, so a price of zero
  // is still refused.
  return std::max(row.min, PriceFloor(row.minFrom, id));
}

// The plain test, without log or fallback. NaN is invalid for every key.
bool IsValid(std::string_view key, double value) {
  const SavedKey& row = Row(key);
  return Within(value, Min(row, key), Max(row));
}

// Returns a value in range unchanged; otherwise reports it and returns a replacement. A
// PlayerNewGuideIndex of 7 is above 2 and reads its default, 0. The caller's fallback goes before
// the row's default and is returned without being checked itself.
double Checked(std::string_view key, double value, std::optional<double> fallback) {
  const SavedKey& row = Row(key);
  const double max = Max(row);
  const double min = Min(row, key);
  if (Within(value, min, max)) return value;
  // Only a value above the limit is cut to it, and only in rows marked cutToMax. NaN compares
  // false with the limit, so it takes the fallback even there.
  const double read = row.cutToMax && value > max ? max : fallback.value_or(row.defaultValue);
  std::string what = "is " + NumberText(value);
  if (std::isnan(value)) {
    what = "is not a number";
  } else if (value < min) {
    // A price's least value is the least float above zero.
    what += min > 0 && min < 1e-30 ? ", not above 0" : ", below " + NumberText(min);
  } else {
    what += ", above " + NumberText(max);
  }
  if (*row.rule) what += std::string(" (") + row.rule + ")";
  Report(key, what, read);
  return read;
}

int CheckedInt(std::string_view key, int value) {
  return static_cast<int>(Checked(key, value));
}

// Shortens the list to the row's limit first, then drops entries outside the element range,
// keeping the order of the rest. These messages bypass Report, so they appear on each call.
std::vector<int> CheckedList(std::string_view key, std::vector<int> list) {
  const SavedKey& row = Row(key);
  // Beyond the bound the first entries are kept: what lies in them was earned.
  if (static_cast<double>(list.size()) > row.max) {
    const auto max = static_cast<std::size_t>(row.max);
    engine::Log::Error("saved \"" + std::string(key) + "\" holds " + std::to_string(list.size()) +
                       " entries, above " + std::to_string(max) + "; reading the first " +
                       std::to_string(max));
    list.resize(max);
  }
  // The limit may follow the player's progress: with unlockID at 4, an AirdropPlaneGiftID list of
  // {2, 5, 4} comes back as {2, 4}.
  const double max = TableBound(row.elementMaxFrom, row.elementMax);
  std::vector<int> kept;
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (Within(list[i], row.elementMin, max)) {
      kept.push_back(list[i]);
      continue;
    }
    engine::Log::Error("saved \"" + std::string(key) + std::to_string(i) + "\" is " +
                       std::to_string(list[i]) + ", outside [" + NumberText(row.elementMin) + ", " +
                       NumberText(max) + "]; skipped");
  }
  return kept;
}

// A missing key counts as holding the right kind, so that a first start reads defaults without
// being reported as damage.
bool HoldsKind(IPlayerPrefs& prefs, const std::string& key, engine::ValueKind kind) {
  const engine::ValueKind held = prefs.KindOf(key);
  return held == engine::ValueKind::None || held == kind;
}

int ReadInt(const std::string& key, IPlayerPrefs* prefs) {
  // Stands in when no prefs are passed. It is declared before the reference, which may point to it
  // for the rest of the function.
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  if (!HoldsKind(from, key, engine::ValueKind::Int)) {
    // NaN fails every range, so passing it sends a value of the wrong kind through the same report
    // and default as one out of range.
    return static_cast<int>(Checked(key, std::nan("")));
  }
  return CheckedInt(key, from.GetInt(key, static_cast<int>(Row(key).defaultValue)));
}

bool ReadBool(const std::string& key, IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  if (!HoldsKind(from, key, engine::ValueKind::Int)) {
    // The fallback of 0 is given explicitly because some rows default to 1. A damaged GameSound
    // reads false, while a missing one reads true.
    Checked(key, std::nan(""), 0);
    return false;
  }
  // Only 1 reads true; anything but 0 or 1 is logged.
  const int value = from.GetInt(key, static_cast<int>(Row(key).defaultValue));
  if (value != 0 && value != 1) Checked(key, value, 0);
  return value == 1;
}

float ReadFloat(const std::string& key, std::optional<float> fallback, IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  // A caller can supply its own default, such as a price from the table. It serves both for a
  // missing key and for a stored value that is refused: with a floor of 800 and a fallback of
  // 1,000, a stored 500 reads 1,000.
  const float defaultValue = fallback.value_or(static_cast<float>(Row(key).defaultValue));
  if (!HoldsKind(from, key, engine::ValueKind::Float)) {
    return static_cast<float>(Checked(key, std::nan(""), defaultValue));
  }
  const float value = from.GetFloat(key, defaultValue);
  // What the reader falls back to needs no check; only a stored value does.
  if (value == defaultValue) return value;
  return static_cast<float>(Checked(key, value, defaultValue));
}

double ReadNumberText(const std::string& key, IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  const SavedKey& row = Row(key);
  if (!HoldsKind(from, key, engine::ValueKind::String)) return Checked(key, std::nan(""));
  // The default goes through text as well, so a missing key takes the same path through the parser
  // as a stored one.
  const std::string defaultText = GameUtils::RoundTripText(row.defaultValue);
  const std::string text = from.GetString(key, defaultText);
  double value = 0;
  // Text that does not parse never reaches the range check; it is logged here on each read and
  // gives the default. Text that parses can still be refused by Checked.
  if (!GameUtils::TryParseDouble(text, value)) {
    engine::Log::Error("saved \"" + key + "\" is not a number (\"" + engine::TextExcerpt(text, 40) +
                       "\"); reading " + defaultText);
    return row.defaultValue;
  }
  return Checked(key, value);
}

// Reads a list saved as a count under key + "Count" and entries under key + "0", key + "1" and so
// on. Gaps are closed up: a count of 3 with 4, nothing and 6 stored gives {4, 6}, before
// CheckedList tests the elements.
std::vector<int> ReadList(const std::string& key, IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  const std::string countKey = key + "Count";
  if (!HoldsKind(from, countKey, engine::ValueKind::Int)) {
    // Reported directly, because the count key has no row of its own and Checked would throw on
    // it.
    Report(countKey, "is not a number", 0);
    return {};
  }
  // The count first: a damaged one must not make us read its millions of entries. Past
  // the bound the first entries are read, the ones the game queued first.
  const int count = from.GetInt(countKey, 0);
  const double max = Row(key).max;
  if (count < 0) {
    Report(countKey, "is " + std::to_string(count) + ", below 0", 0);
    return {};
  }
  int read = count;
  if (count > max) {
    // The shortened number bounds both the reserve and the loop below, so the stored count never
    // decides how much memory is taken.
    read = static_cast<int>(max);
    engine::Log::Error("saved \"" + countKey + "\" is " + std::to_string(count) + ", above " +
                       std::to_string(read) + "; reading the first " + std::to_string(read) +
                       " entries");
  }
  std::vector<int> list;
  list.reserve(static_cast<std::size_t>(read));
  int missing = 0;
  for (int i = 0; i < read; ++i) {
    const std::string entry = key + std::to_string(i);
    const engine::ValueKind kind = from.KindOf(entry);
    if (kind == engine::ValueKind::None) {
      ++missing;  // one line for them all below
      continue;
    }
    if (kind != engine::ValueKind::Int) {
      engine::Log::Error("saved \"" + entry + "\" is not a number; skipped");
      continue;
    }
    list.push_back(from.GetInt(entry, 0));
  }
  if (missing > 0) {
    engine::Log::Error("saved \"" + countKey + "\" is " + std::to_string(count) + ", but " +
                       std::to_string(missing) + " of its entries are missing; reading the " +
                       std::to_string(list.size()) + " found");
  }
  return CheckedList(key, std::move(list));
}

// Decides which unlocked level to believe. A stored level in range stands if the saved places
// cover what it opens, or if they fall short by no more than one level opens and an aircraft on
// the board proves it. Otherwise the level is lowered to what the board supports. A level that is
// out of range or of the wrong kind is replaced by the highest saved aircraft, again held down by
// the places.
int ReadUnlockID(IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  const std::string key = "GameUnLockID";
  const SavedKey& row = Row(key);
  const double stored = HoldsKind(from, key, engine::ValueKind::Int)
                            ? from.GetInt(key, static_cast<int>(row.defaultValue))
                            : std::nan("");
  const std::vector<int> aircraft = SavedAircraft(&from);
  // An empty or unreadable board gives 0, raised here to 1, the lowest level there is.
  const int proved = std::max(1, HighestSavedAircraft(&from));
  // The saved places bound the level; a bad count bounds nothing.
  const SavedKey& placeRow = Row("MergePlaceCount");
  // Stays empty when the count is missing, too. A level in range is then accepted as it stands.
  std::optional<int> places;
  if (from.KindOf(placeRow.name) == engine::ValueKind::Int) {
    const int count = from.GetInt(placeRow.name, 0);
    if (Within(count, placeRow.min, placeRow.max)) places = count;
  }
  if (!IsValid(key, stored)) {
    // Out of range, or no int: what the saved board proves, never the table's top.
    const int read = places ? std::min(proved, LevelPlacesAllow(*places, aircraft)) : proved;
    return static_cast<int>(Checked(key, stored, read));
  }
  const int level = static_cast<int>(stored);
  const std::optional<int> opened = PlacesAt(level);
  if (!places || !opened || *opened <= *places) return level;
  // A board one level's places short of a level its aircraft prove: an older version
  // saved the level before the place it opens.
  if (*opened <= *places + PlacesOneLevelOpens() && BoardProves(aircraft, level)) return level;
  // What the board proves: its highest aircraft, or the level that opened its last place.
  const int top = static_cast<int>(GameGlobalData::mergeTargetJson.size());
  // Looks for the lowest level that opens as many places as are saved. If levels 3 and 5 open one
  // place each on top of the first 6, then 8 saved places lead to level 5.
  int opener = 1;
  while (opener < top && PlacesAt(opener).value_or(*places) < *places) ++opener;
  // Say levels 3, 5, 7 and 9 open one place each, 9 is stored, 8 places are saved and the best
  // aircraft is 4. Level 9 opens 10 places, two too many. The places allow up to level 6, and the
  // board proves the larger of 4 and 5, so 5 is read.
  const int read = std::min({level, LevelPlacesAllow(*places, aircraft), std::max(proved, opener)});
  Report(key,
         "is " + std::to_string(level) + ", a level that opens " + std::to_string(*opened) +
             " places, above the saved " + std::to_string(*places) +
             " (the level the board proves, as far as its places allow)",
         read);
  return read;
}

// The places a player at this level should have: the starting count plus what the rows of level 2
// up to this level add, held to the key's maximum. Empty without a table, which callers treat as
// nothing to compare with.
std::optional<int> PlacesAt(int unlocked) {
  const auto& table = GameGlobalData::mergeTargetJson;
  if (table.empty()) return std::nullopt;
  const SavedKey& places = Row("MergePlaceCount");
  // The first start's level 1 opens nothing: the board starts with its 6.
  int count = static_cast<int>(places.defaultValue);
  for (std::size_t i = 1; i < table.size() && i < static_cast<std::size_t>(unlocked); ++i) {
    count += std::max(0, table[i].UnLockPlace);
  }
  return std::min(count, static_cast<int>(places.max));
}

// The largest number of places a single level adds. It is the shortfall tolerated when a level was
// saved before its places.
int PlacesOneLevelOpens() {
  int most = 0;
  for (const MergeTargetStruct& row : GameGlobalData::mergeTargetJson) {
    most = std::max(most, row.UnLockPlace);
  }
  return most;
}

// Climbs from level 1 and stops at the first level the places do not support, so it returns at
// least 1. If levels 3, 5 and 7 open one place each, 8 places allow level 6; with aircraft 7 on
// the board, level 7 is allowed as well.
int LevelPlacesAllow(int places, const std::vector<int>& aircraft) {
  const int top = static_cast<int>(GameGlobalData::mergeTargetJson.size());
  int level = 1;
  for (int next = 2; next <= top; ++next) {
    const int opened = PlacesAt(next).value_or(0);
    if (opened > places &&
        (opened > places + PlacesOneLevelOpens() || !BoardProves(aircraft, next))) {
      break;
    }
    level = next;
  }
  return level;
}

int HighestBoxAircraft() {
  return HighestBoxAircraft(GameGlobalData::unlockID);
}

// The highest aircraft a gift box may hold at a given unlocked level. Without a table the answer
// is int's maximum, meaning no limit. The table must be known to be filled before the clamp, whose
// upper end would otherwise lie below its lower one.
int HighestBoxAircraft(int unlocked) {
  const auto& table = GameGlobalData::mergeTargetJson;
  if (table.empty()) return std::numeric_limits<int>::max();
  unlocked = std::clamp(unlocked, 1, static_cast<int>(table.size()));
  const MergeTargetStruct& row = table[static_cast<std::size_t>(unlocked - 1)];
  // Common and battle boxes may add one level to their row's; a supply crate gives its own.
  return std::max({unlocked, row.AutoBagMinLevel + 1, row.BattleMinLevel + 1, row.AirDropLevel});
}

int HighestBoardAircraft(int unlocked) {
  const int box = HighestBoxAircraft(unlocked);
  // The maximum stands for no limit and has to be passed on as it is: adding 1 to it would
  // overflow.
  if (box == std::numeric_limits<int>::max()) return box;
  return std::max(unlocked, box) + 1;
}

// Takes only the aircraft ids out of the saved board and says nothing about damage. Missing text,
// bad JSON or anything but an array gives an empty list; a row without a whole-number id in the
// table's range is skipped. Repeated ids are kept.
std::vector<int> SavedAircraft(IPlayerPrefs* prefs) {
  GamePrefs shared;
  IPlayerPrefs& from = prefs ? *prefs : shared;
  if (from.KindOf("MergeTargets") != engine::ValueKind::String) return {};
  const std::optional<nlohmann::json> doc = engine::ParseJson(from.GetString("MergeTargets", ""));
  if (!doc || !doc->is_array()) return {};
  const double top = TableBound(B::AircraftTable, 0);
  std::vector<int> ids;
  for (const nlohmann::json& row : *doc) {
    if (!row.is_object()) continue;
    auto id = row.find("id");
    if (id == row.end() || !id->is_number_integer()) continue;
    // Compared at 64 bits before it is narrowed: 4,294,967,297 is dropped here, where a direct
    // conversion to int would turn it into 1.
    const auto value = id->get<int64_t>();
    if (value >= 1 && static_cast<double>(value) <= top) ids.push_back(static_cast<int>(value));
  }
  return ids;
}

int HighestSavedAircraft(IPlayerPrefs* prefs) {
  const std::vector<int> ids = SavedAircraft(prefs);
  return ids.empty() ? 0 : *std::max_element(ids.begin(), ids.end());
}

// An aircraft supports a level only if it is at least that level and not higher than the board
// could hold at it. If level 7 allows aircraft up to 8, then a 7 or an 8 proves it, while a lone
// 12 does not. An empty board proves nothing.
bool BoardProves(const std::vector<int>& aircraft, int level) {
  const int highest = HighestBoardAircraft(level);
  return std::any_of(aircraft.begin(), aircraft.end(),
                     [&](int id) { return id >= level && id <= highest; });
}

}  // namespace savedkeys
