#include "game/economy/MergePrefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/core/SavedKeys.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeTarget.h"

namespace {

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

const char* kFirstStartTargets = R"([{"placeIndex":0,"id":1}])";

// Integer members name the record's fields; absent ones keep their initial value.
bool ReadIntMember(const nlohmann::json& row, const char* name, int& out) {
  auto it = row.find(name);
  if (it == row.end()) return true;
  if (!it->is_number_integer()) return false;
  const auto v = it->get<int64_t>();
  if (v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

// A JSON array of records, read row by row: each row that is not a record of integer
// members is logged and skipped, the others kept. Text that is no array at all, or
// none of whose rows is readable, reads as none (false).
template <class Row, class Fill>
bool ParseRows(const std::string& text, const char* key, std::vector<Row>& rows, Fill fill,
               const char* fallback) {
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::ParseJson(text, &error);
  if (!parsed || !parsed->is_array()) {
    engine::Log::Error(std::string("MergePrefs: \"") + key + "\" is not a JSON array (" +
                       (parsed ? "a " + std::string(parsed->type_name()) : error) +
                       "): " + engine::TextExcerpt(text) + "; " + fallback);
    return false;
  }
  const nlohmann::json& doc = *parsed;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    Row row{};
    if (!doc[i].is_object() || !fill(doc[i], row)) {
      engine::Log::Error(std::string("MergePrefs: \"") + key + "\" row " + std::to_string(i) +
                         " is not a record: " + engine::JsonExcerpt(doc[i]) + "; skipped");
      continue;
    }
    rows.push_back(row);
  }
  if (rows.empty() && !doc.empty()) {
    engine::Log::Error(std::string("MergePrefs: \"") + key + "\" holds no readable row; " +
                       fallback);
    return false;
  }
  return true;
}

// Places the saved aircraft and boxes stand on (the highest index + 1, below max),
// read quietly: GetMergeTarget and GetMergeGifts report bad text.
int PlacesNeeded(int maxPlaceCount) {
  int needed = 0;
  for (const char* key : {MergePrefs::kTargets, MergePrefs::kGifts}) {
    const std::optional<nlohmann::json> doc = engine::ParseJson(Store().GetString(key, ""));
    if (!doc || !doc->is_array()) continue;
    for (const nlohmann::json& row : *doc) {
      int index = -1;
      if (row.is_object() && ReadIntMember(row, "placeIndex", index) && index >= 0 &&
          index < maxPlaceCount) {
        needed = std::max(needed, index + 1);
      }
    }
  }
  return needed;
}

// A saved text key that holds a value of another kind (a NULL) is logged as bad text.
bool HoldsText(const char* key, const char* fallback) {
  const engine::ValueKind kind = Store().KindOf(key);
  if (kind == engine::ValueKind::None || kind == engine::ValueKind::String) return true;
  engine::Log::Error(std::string("MergePrefs: \"") + key + "\" is not text; " + fallback);
  return false;
}

// Boxes hold aircraft of the unlocked level's box rules; one above is damage, not a gift.
template <class Row>
void SkipAboveUnlocked(std::vector<Row>& rows, const char* key) {
  const int highest = savedkeys::HighestBoxAircraft();
  std::size_t i = 0;
  std::erase_if(rows, [&](const Row& row) {
    const std::size_t index = i++;
    if (row.targetID <= highest) return false;
    engine::Log::Error(std::string("MergePrefs: \"") + key + "\" row " + std::to_string(index) +
                       " holds aircraft " + std::to_string(row.targetID) +
                       ", above what a box holds at the unlocked level (" +
                       std::to_string(highest) + "); skipped");
    return true;
  });
}

// A merge or a box's aircraft unlocks its level and is saved with it: an aircraft above
// what play saves at the unlocked level is damage, not a level reached.
void SkipAboveBoard(std::vector<MergeTargetVO>& rows) {
  const int highest = savedkeys::HighestBoardAircraft(GameGlobalData::unlockID);
  std::size_t i = 0;
  std::erase_if(rows, [&](const MergeTargetVO& row) {
    const std::size_t index = i++;
    if (row.id <= highest) return false;
    engine::Log::Error(std::string("MergePrefs: \"") + MergePrefs::kTargets + "\" row " +
                       std::to_string(index) + " holds aircraft " + std::to_string(row.id) +
                       ", above what play saves at the unlocked level " +
                       std::to_string(GameGlobalData::unlockID) + " (" + std::to_string(highest) +
                       "); skipped");
    return true;
  });
}

struct SavedCount {
  int value;
  bool ok;
  std::string what;  // why it is not ok
};

// An int key within [min, max]; missing reads the default.
SavedCount ReadCount(const char* key, int defaultValue, int min, int max) {
  if (!Store().HasKey(key)) return {defaultValue, true, {}};
  const int value = Store().GetInt(key, min - 1);
  if (value == min - 1 && Store().GetInt(key, min - 2) == min - 2) {
    return {defaultValue, false, "is not an integer"};
  }
  if (value < min || value > max) {
    return {defaultValue, false, std::to_string(value) + " is out of range"};
  }
  return {value, true, {}};
}

}  // namespace

void MergePrefs::LoadMergePrefs(int maxPlaceCount) {
  // A first start has no aircraft saved; a damaged value (reported by GetMergeTarget) is
  // no first start and keeps the boxes.
  const engine::ValueKind targets = Store().KindOf(kTargets);
  if ((targets == engine::ValueKind::None || targets == engine::ValueKind::String) &&
      Store().GetString(kTargets, "").empty()) {
    Store().SetString(kTargets, kFirstStartTargets);
    Store().SetString(kGifts, "");
  }
  const SavedKey& placeRow = savedkeys::Row(kPlaceCount);
  const SavedKey& lockRow = savedkeys::Row(kLockPlaceCount);
  const SavedCount places =
      ReadCount(kPlaceCount, kDefaultPlaceCount, static_cast<int>(placeRow.min),
                std::min(static_cast<int>(placeRow.max), maxPlaceCount));
  const SavedCount locks =
      ReadCount(kLockPlaceCount, kDefaultLockPlaceCount, static_cast<int>(lockRow.min),
                std::min(static_cast<int>(lockRow.max), maxPlaceCount));
  // The places the unlocked level opens: what the board has, whatever its count says.
  std::optional<int> opened = savedkeys::PlacesAt(GameGlobalData::unlockID);
  if (opened) opened = std::clamp(*opened, 1, maxPlaceCount);
  _placeCount = places.value;
  if (!places.ok) {
    // The layout the rows were saved on: as many places as they stand on, and a good
    // lock count's places past them.
    const int past = locks.ok ? locks.value : 0;
    _placeCount = std::clamp(std::max(kDefaultPlaceCount, PlacesNeeded(maxPlaceCount) + past), 1,
                             maxPlaceCount);
  }
  _savedPlaceCount = _placeCount;
  if (!places.ok) {
    if (opened) _placeCount = *opened;
    engine::Log::Error("MergePrefs: \"MergePlaceCount\" " + places.what + "; using " +
                       std::to_string(_placeCount));
  } else if (opened && _placeCount > *opened) {
    // Places only come with levels: more than the level opens is damage, never a place
    // to keep. Rows on the places cut go to free ones (GetMergeTarget, GetMergeGifts).
    _placeCount = *opened;
    engine::Log::Error("MergePrefs: \"MergePlaceCount\" " + std::to_string(places.value) +
                       " is more than the unlocked level " +
                       std::to_string(GameGlobalData::unlockID) + " opens; using " +
                       std::to_string(_placeCount));
  } else if (opened && _placeCount < *opened &&
             *opened <= _placeCount + savedkeys::PlacesOneLevelOpens() &&
             savedkeys::BoardProves(savedkeys::SavedAircraft(), GameGlobalData::unlockID)) {
    // An older version saved a new level before the place it opens: the place is the
    // player's. (A wider gap reads a lower level, ReadUnlockID.)
    _placeCount = *opened;
    engine::Log::Warning("MergePrefs: \"MergePlaceCount\" " + std::to_string(places.value) +
                         " is short of the places the unlocked level " +
                         std::to_string(GameGlobalData::unlockID) + " opens; using " +
                         std::to_string(_placeCount));
  }
  // Locked places are the last ones; none may hold a saved aircraft or box.
  const int free = _placeCount - PlacesNeeded(_placeCount);
  _lockplaceCount = locks.value;
  // A good lock count stands: an aircraft or box saved on a locked place is the row
  // that goes (the board's spawn skips it), never the lock.
  if (!locks.ok || locks.value > _placeCount) {
    _lockplaceCount = std::max(0, std::min(kDefaultLockPlaceCount, free));
    engine::Log::Error("MergePrefs: \"MergeLockPlaceCount\" " +
                       (locks.ok ? std::to_string(locks.value) + " is out of range" : locks.what) +
                       "; using " + std::to_string(_lockplaceCount));
  }
}

std::map<int, int> MergePrefs::MovedPlaces(const char* key) const {
  // Rows that stood on free places of the saved layout and now lie on a place cut or
  // locked; aircraft first, then boxes, each to the first free place no row names.
  const int firstLocked = _placeCount - _lockplaceCount;
  const int savedFirstLocked = _savedPlaceCount - _lockplaceCount;
  if (savedFirstLocked <= firstLocked) return {};
  std::set<int> named;
  std::vector<std::pair<const char*, int>> moving;
  for (const char* k : {kTargets, kGifts}) {
    const std::optional<nlohmann::json> doc = engine::ParseJson(Store().GetString(k, ""));
    if (!doc || !doc->is_array()) continue;
    for (const nlohmann::json& row : *doc) {
      int index = -1;
      if (!row.is_object() || !ReadIntMember(row, "placeIndex", index) || index < 0) continue;
      named.insert(index);
      const bool seen =
          std::find(moving.begin(), moving.end(), std::pair{k, index}) != moving.end();
      if (index >= firstLocked && index < savedFirstLocked && !seen) moving.emplace_back(k, index);
    }
  }
  std::map<int, int> moved;
  int next = 0;
  for (const auto& [k, index] : moving) {
    while (next < firstLocked && named.contains(next)) ++next;
    const int to = next < firstLocked ? next++ : -1;
    if (std::string_view(k) == key) moved[index] = to;
  }
  return moved;
}

template <class Row>
std::vector<Row> MergePrefs::OnPlacesKept(std::vector<Row> rows, const char* key) const {
  const std::map<int, int> moved = MovedPlaces(key);
  std::erase_if(rows, [&](Row& row) {
    auto it = moved.find(row.placeIndex);
    if (it == moved.end()) return false;
    const std::string what = std::string("MergePrefs: \"") + key + "\" row on place " +
                             std::to_string(row.placeIndex) + " lies past the " +
                             std::to_string(_placeCount - _lockplaceCount) +
                             " free places the unlocked level opens; ";
    if (it->second < 0) {
      engine::Log::Error(what + "no free place left, skipped");
      return true;
    }
    engine::Log::Error(what + "moved to place " + std::to_string(it->second));
    row.placeIndex = it->second;
    return false;
  });
  return rows;
}

template <class Row>
std::vector<Row> MergePrefs::WithoutLockedPlaces(std::vector<Row> rows, const char* key) const {
  // The locks of the layout the rows were saved on.
  const int firstLocked = _savedPlaceCount - _lockplaceCount;
  std::erase_if(rows, [&](const Row& row) {
    if (row.placeIndex < firstLocked || row.placeIndex >= _savedPlaceCount) return false;
    engine::Log::Error(std::string("MergePrefs: \"") + key + "\" row on place " +
                       std::to_string(row.placeIndex) + " lies on a locked place; skipped");
    return true;
  });
  return rows;
}

std::vector<MergeTargetVO> MergePrefs::GetMergeTarget() const {
  if (!HoldsText(kTargets, "starting from the first-start aircraft")) return {{0, 1}};
  const std::string text = Store().GetString(kTargets, "");
  std::vector<MergeTargetVO> rows;
  if (text.empty()) return {{0, 1}};
  const bool ok = ParseRows(
      text, kTargets, rows,
      [](const nlohmann::json& j, MergeTargetVO& r) {
        return ReadIntMember(j, "placeIndex", r.placeIndex) && ReadIntMember(j, "id", r.id);
      },
      "starting from the first-start aircraft");
  if (!ok) return {{0, 1}};
  SkipAboveBoard(rows);
  return OnPlacesKept(WithoutLockedPlaces(rows, kTargets), kTargets);
}

std::vector<MergeGiftVO> MergePrefs::GetMergeGifts() const {
  if (!HoldsText(kGifts, "starting without gift boxes")) return {};
  const std::string text = Store().GetString(kGifts, "");
  std::vector<MergeGiftVO> rows;
  if (text.empty()) return rows;
  const bool ok = ParseRows(
      text, kGifts, rows,
      [](const nlohmann::json& j, MergeGiftVO& r) {
        return ReadIntMember(j, "placeIndex", r.placeIndex) && ReadIntMember(j, "id", r.id) &&
               ReadIntMember(j, "targetID", r.targetID);
      },
      "starting without gift boxes");
  if (!ok) return {};
  SkipAboveUnlocked(rows, kGifts);
  return OnPlacesKept(WithoutLockedPlaces(rows, kGifts), kGifts);
}

void MergePrefs::SetMergeTarget(const std::vector<MergeTarget*>& targets) {
  std::vector<MergeTargetVO> rows;
  for (const MergeTarget* t : targets) {
    const MergePlace* p = t->place.Get();
    if (!p) continue;
    rows.push_back({p->index, t->data.id});
  }
  Store().SetString(kTargets, engine::WriteTable(rows));
}

void MergePrefs::SetMergeGift(const std::vector<MergeGiftVO>& gifts) {
  Store().SetString(kGifts, engine::WriteTable(gifts));
}

namespace {

// An integer as the queue's writer leaves it (no leading zero, no "-0"), within the
// range ReadIntMember takes; false for anything else.
bool ReadWrittenInt(std::string_view text, std::size_t& at, int& out) {
  const bool negative = at < text.size() && text[at] == '-';
  std::size_t i = at + (negative ? 1 : 0);
  const std::size_t first = i;
  long long value = 0;
  while (i < text.size() && text[i] >= '0' && text[i] <= '9' && i - first < 8) {
    value = value * 10 + (text[i] - '0');
    ++i;
  }
  const std::size_t digits = i - first;
  if (digits == 0 || (digits > 1 && text[first] == '0') || (negative && value == 0) ||
      value > 1000000 || (i < text.size() && text[i] >= '0' && text[i] <= '9')) {
    return false;
  }
  out = static_cast<int>(negative ? -value : value);
  at = i;
  return true;
}

// The queue in the very text SetMergePending writes, read without a JSON document (a
// long queue is read at every start); nothing for any other text, which is then read
// row by row.
std::optional<std::vector<MergePendingVO>> ReadWrittenQueue(std::string_view text) {
  std::size_t at = 0;
  auto take = [&](std::string_view part) {
    if (text.substr(at, part.size()) != part) return false;
    at += part.size();
    return true;
  };
  std::vector<MergePendingVO> rows;
  if (!take("[")) return std::nullopt;
  if (take("]")) return at == text.size() ? std::optional(rows) : std::nullopt;
  for (;;) {
    MergePendingVO row;
    if (!take("{\"weight\":") || !ReadWrittenInt(text, at, row.weight) || !take(",\"targetID\":") ||
        !ReadWrittenInt(text, at, row.targetID) || !take("}")) {
      return std::nullopt;
    }
    rows.push_back(row);
    if (take(",")) continue;
    if (take("]") && at == text.size()) return rows;
    return std::nullopt;
  }
}

}  // namespace

std::vector<MergePendingVO> MergePrefs::GetMergePending() const {
  if (!HoldsText(kPending, "starting without pending boxes")) return {};
  const std::string text = Store().GetString(kPending, "");
  std::vector<MergePendingVO> rows;
  if (text.empty()) return rows;
  if (std::optional<std::vector<MergePendingVO>> written = ReadWrittenQueue(text)) {
    rows = std::move(*written);
  } else {
    const bool ok = ParseRows(
        text, kPending, rows,
        [](const nlohmann::json& j, MergePendingVO& r) {
          return ReadIntMember(j, "weight", r.weight) && ReadIntMember(j, "targetID", r.targetID);
        },
        "starting without pending boxes");
    if (!ok) return {};
  }
  // Only a damaged save holds more than the bound: the boxes queued first are kept.
  const auto max = static_cast<std::size_t>(savedkeys::Max(savedkeys::Row(kPending)));
  if (rows.size() > max) {
    engine::Log::Error(std::string("MergePrefs: \"") + kPending + "\" holds " +
                       std::to_string(rows.size()) + " boxes, above " + std::to_string(max) +
                       "; keeping the first " + std::to_string(max));
    rows.resize(max);
  }
  SkipAboveUnlocked(rows, kPending);
  return rows;
}

void MergePrefs::SetMergePending(const std::vector<MergePendingVO>& pending) {
  // Written as WriteTable would, without a document per row: a long queue is saved at
  // every board save. An unchanged queue is not written again.
  std::string text = "[";
  text.reserve(pending.size() * 28 + 2);
  for (std::size_t i = 0; i < pending.size(); ++i) {
    if (i) text += ',';
    text += "{\"weight\":";
    text += std::to_string(pending[i].weight);
    text += ",\"targetID\":";
    text += std::to_string(pending[i].targetID);
    text += '}';
  }
  text += ']';
  if (Store().KindOf(kPending) == engine::ValueKind::String &&
      Store().GetString(kPending, "") == text) {
    return;
  }
  Store().SetString(kPending, text);
}

bool MergePrefs::GetCommonQueued() const {
  return Store().HasKey(kCommonCache) && savedkeys::ReadBool(kCommonCache);
}

void MergePrefs::SetCommonQueued(bool queued) {
  if (queued) {
    Store().SetInt(kCommonCache, 1);
  } else if (Store().HasKey(kCommonCache)) {
    Store().DeleteKey(kCommonCache);
  }
}

void MergePrefs::SetPlaceCount(int count) {
  Store().SetInt(kPlaceCount, count);
}
void MergePrefs::SetLockPlaceCount() {
  Store().SetInt(kLockPlaceCount, _lockplaceCount);
}

float MergePrefs::GetBuyCost(int id) const {
  return savedkeys::ReadFloat(kBuyCost + std::to_string(id), 0.0f);
}
void MergePrefs::SetBuyCost(int id, float value) {
  Store().SetFloat(kBuyCost + std::to_string(id), value);
}
float MergePrefs::GetBuyDiamondCost(int id) const {
  return savedkeys::ReadFloat(kBuyDiamondCost + std::to_string(id), 0.0f);
}
void MergePrefs::SetBuyDiamondCost(int id, float value) {
  Store().SetFloat(kBuyDiamondCost + std::to_string(id), value);
}

double MergePrefs::GetOfflineTime() const {
  return savedkeys::ReadNumberText(kOffline);
}

double MergePrefs::GetOfflineDeltaTime() const {
  const double saved = GetOfflineTime();
  if (saved == 0) return 0;
  return MergeUtils::GetCurrentTimeStamp() - saved;
}

void MergePrefs::SetOffline(double value) {
  Store().SetString(kOffline, GameUtils::RoundTripText(value));
}

MergePrefs::UnclaimedOffline MergePrefs::GetOfflineUnclaimed() const {
  if (!Store().HasKey(kOfflineSeconds) && !Store().HasKey(kOfflineEarning)) return {};
  // Both keys by their rows of the saved-keys table; one line names the pair.
  const int seconds = Store().GetInt(kOfflineSeconds, 0);
  const std::string text = Store().GetString(kOfflineEarning, "");
  double gold = 0;
  if (seconds <= 0 || !savedkeys::IsValid(kOfflineSeconds, seconds) ||
      !GameUtils::TryParseDouble(text, gold) || !savedkeys::IsValid(kOfflineEarning, gold)) {
    engine::Log::Error(std::string("MergePrefs: saved \"") + kOfflineEarning + "\" \"" +
                       engine::TextExcerpt(text, 40) + "\" for \"" + kOfflineSeconds + "\" " +
                       std::to_string(seconds) + " is not an unclaimed amount; none offered");
    return {};
  }
  return {gold, seconds};
}

void MergePrefs::SetOfflineUnclaimed(const UnclaimedOffline& unclaimed) {
  if (unclaimed.seconds <= 0) {
    Store().DeleteKey(kOfflineEarning);
    Store().DeleteKey(kOfflineSeconds);
    return;
  }
  Store().SetString(kOfflineEarning, GameUtils::RoundTripText(unclaimed.gold));
  Store().SetInt(kOfflineSeconds, unclaimed.seconds);
}
