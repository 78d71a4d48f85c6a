#pragma once
/// Every key the game reads from the save, in one table: its type, its default, the
/// values the game's own rules can produce, and what any other value reads. Each read
/// of a saved number goes through Checked (or the Read calls over the shared store): a
/// value outside its row logs one warning naming the key and reads the default, and the
/// other keys are left as they are. Bounds that depend on the balance tables (aircraft,
/// levels, VIP levels) are taken when the value is read; an empty table sets no bound.
/// A value of another kind than its row's (a NULL, text under a number, a fraction or a
/// number beyond 32 bits under an int) reads as not a number: the row's rule, one line.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/GamePrefs.h"

enum class SavedType {
  Int,         // the store's int
  Bool,        // the int 1 (true) or 0
  Float,       // the store's float
  NumberText,  // round-trip number text (doubles, Unix stamps)
  IntList,     // key + "Count" and key + index, each an int
  JsonRows,    // a JSON array of records, checked row by row by its reader
  Text,        // text parsed by its reader
};

/// Where a bound comes from when it is not a constant.
enum class SavedBound {
  Fixed,
  AircraftTable,
  Unlocked,
  LevelTable,
  VipTop,
  VipNextVideos,      // one fewer than the videos the next VIP level needs (0 at the top)
  GoldPriceFloor,     // the table's GoldCost of the key's aircraft less the largest discount
  DiamondPriceFloor,  // the table's DiamondCost of the key's aircraft
  EndlessDay,         // savedkeys::MostEndlessDistance
};

struct SavedKey {
  const char* name;  // exact key, or the prefix of "<name><index>" keys when prefixed
  SavedType type;
  double defaultValue;
  double min;
  double max;
  SavedBound maxFrom = SavedBound::Fixed;  // overrides max when not Fixed
  const char* rule = "";                   // what the range is, as a reader would say it
  bool prefixed = false;
  /// For an IntList: the range of each element (the count uses min and max).
  double elementMin = 0;
  double elementMax = 0;
  SavedBound elementMaxFrom = SavedBound::Fixed;
  /// Raises min when not Fixed (a price's floor, taken for the aircraft the key names).
  SavedBound minFrom = SavedBound::Fixed;
  /// A value above max reads max (any other bad value the default).
  bool cutToMax = false;
};

namespace savedkeys {

/// Boxes and lists the game can queue; any longer saved list is damage.
constexpr int kMaxQueued = 1000;
/// Gift boxes waiting for a free place (the pending queue and the airdrop and battle
/// lists behind it): they pile up for as long as the board stays full. A return every
/// hour, day and night, for ten years queues about 525,600. The bound only keeps a
/// damaged save's memory in reach: of a longer list the first entries are read.
constexpr int kMaxPendingBoxes = 1000000;
/// Largest bank the speed-up shop can leave: it sells 150 s while the bank is below 1440 s.
constexpr double kMaxSpeedUpBank = 1440 + 150;
constexpr double kMaxSpeedUpRate = 2;
/// The longest endless run counted: a day of play.
constexpr double kEndlessDaySeconds = 24 * 3600;

/// The farthest an endless run goes in kEndlessDaySeconds: the blocks at the super rush's
/// speed all along (above the mode's own top, 3 + 4.5), each Condition::ENDLESS_MOVE_DISTANCE
/// they scroll a step of the table's top aircraft level; the float at most that. No bound
/// with an empty aircraft table.
double MostEndlessDistance();

const std::vector<SavedKey>& All();
/// The row of key (a prefixed row matches its prefix followed by digits); throws
/// engine::OutOfRange for a key the table does not hold.
const SavedKey& Row(std::string_view key);
/// The upper bound of row now (its tables read at this moment).
double Max(const SavedKey& row);
/// The lower bound of key (of row) now: min, or the table's floor for the aircraft the
/// key names.
double Min(const SavedKey& row, std::string_view key);
/// Whether value is one the game's rules can produce for key. Quiet.
bool IsValid(std::string_view key, double value);
/// value when valid for key, else fallback (the row's default when not given), with one
/// warning naming the key, the value and what is read instead.
double Checked(std::string_view key, double value, std::optional<double> fallback = {});
int CheckedInt(std::string_view key, int value);
/// A list read under key: when the count is beyond the row, its first entries up to the
/// row's bound; each element outside its range skipped; each with one warning.
std::vector<int> CheckedList(std::string_view key, std::vector<int> list);

/// Reads with the row's default and range, through prefs (the shared store when none);
/// a value of another kind reads as not a number (a flag: false).
int ReadInt(const std::string& key, IPlayerPrefs* prefs = nullptr);
bool ReadBool(const std::string& key, IPlayerPrefs* prefs = nullptr);
/// fallback stands for the row's default (a price's default is the table's price).
float ReadFloat(const std::string& key, std::optional<float> fallback = {},
                IPlayerPrefs* prefs = nullptr);
/// Number text; text that is not a number reads the default with one warning.
double ReadNumberText(const std::string& key, IPlayerPrefs* prefs = nullptr);
std::vector<int> ReadList(const std::string& key, IPlayerPrefs* prefs = nullptr);
/// "GameUnLockID": a bad value reads the saved board's highest aircraft (1 without) as
/// far as the saved "MergePlaceCount" allows; a level that opens more places than the
/// board holds reads what the board proves (its highest aircraft, or the level that
/// opened its last place) as far as those places allow, with one line. A board one
/// level's places short of a level its aircraft prove is an older save's (the board
/// adds them).
int ReadUnlockID(IPlayerPrefs* prefs = nullptr);
/// The places a board has at an unlocked level: 6, and one more at each level up to it
/// whose row has UnLockPlace, 12 at most; none with an empty table.
std::optional<int> PlacesAt(int unlocked);
/// The most places one level opens: how far an older save's board may lag its level.
int PlacesOneLevelOpens();
/// The highest level `places` allow: its places at most `places`, or one level's places
/// more when the saved aircraft prove the level (BoardProves). At least 1.
int LevelPlacesAllow(int places, const std::vector<int>& aircraft);
/// The highest aircraft a box can hold at the unlocked level now (its row's box levels,
/// one more for a common or battle box); no bound with an empty table.
int HighestBoxAircraft();
int HighestBoxAircraft(int unlocked);
/// The highest aircraft play saves at an unlocked level: a merge's or a box's aircraft
/// unlocks its level 0.4 s after it is placed, so one above a box's; no bound with an
/// empty table.
int HighestBoardAircraft(int unlocked);
/// Whether the value under key is absent or of kind (an int list's count and elements
/// are ints). Quiet.
bool HoldsKind(IPlayerPrefs& prefs, const std::string& key, engine::ValueKind kind);
/// The highest aircraft level of the saved board ("MergeTargets", read quietly), 0 when
/// it holds none: what an unlocked level out of range reads instead.
int HighestSavedAircraft(IPlayerPrefs* prefs = nullptr);
/// The aircraft ids of the saved board within the table, read quietly.
std::vector<int> SavedAircraft(IPlayerPrefs* prefs = nullptr);
/// Whether one of `aircraft` shows the level was reached: at least the level, and no
/// more than play saves at it.
bool BoardProves(const std::vector<int>& aircraft, int level);

}  // namespace savedkeys
