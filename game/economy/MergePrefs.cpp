#include "game/economy/MergePrefs.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeTarget.h"

namespace {

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

const char* kFirstStartTargets = R"([{"placeIndex":0,"id":1}])";

// A JSON array of objects whose integer members name the record's fields. Anything else
// is refused as a whole: a half-read board would lose aircraft silently.
bool ReadIntMember(const nlohmann::json& row, const char* name, int& out) {
  auto it = row.find(name);
  if (it == row.end()) return true;  // absent members keep their initial value
  if (!it->is_number_integer()) return false;
  const auto v = it->get<int64_t>();
  if (v < -1000000 || v > 1000000) return false;
  out = static_cast<int>(v);
  return true;
}

template <class Row, class Fill>
bool ParseRows(const std::string& text, const char* key, std::vector<Row>& rows, Fill fill) {
  std::string error;
  const std::optional<nlohmann::json> parsed = engine::ParseJson(text, &error);
  if (!parsed || !parsed->is_array()) {
    engine::Log::Error(std::string("MergePrefs: \"") + key + "\" is not a JSON array (" +
                       (parsed ? "a " + std::string(parsed->type_name()) : error) +
                       "): " + engine::TextExcerpt(text));
    return false;
  }
  const nlohmann::json& doc = *parsed;
  for (std::size_t i = 0; i < doc.size(); ++i) {
    Row row{};
    if (!doc[i].is_object() || !fill(doc[i], row)) {
      engine::Log::Error(std::string("MergePrefs: \"") + key + "\" row " + std::to_string(i) +
                         " is not a record: " + engine::JsonExcerpt(doc[i]));
      return false;
    }
    rows.push_back(row);
  }
  return true;
}

}  // namespace

void MergePrefs::LoadMergePrefs(int maxPlaceCount) {
  _placeCount = Store().GetInt(kPlaceCount, kDefaultPlaceCount);
  if (_placeCount < 1 || _placeCount > maxPlaceCount) {
    const int clamped = std::clamp(_placeCount, 1, maxPlaceCount);
    engine::Log::Error("MergePrefs: \"MergePlaceCount\" " + std::to_string(_placeCount) +
                       " is out of range; using " + std::to_string(clamped));
    _placeCount = clamped;
  }
  _lockplaceCount = Store().GetInt(kLockPlaceCount, kDefaultLockPlaceCount);
  if (_lockplaceCount < 0 || _lockplaceCount > _placeCount) {
    const int clamped = std::clamp(_lockplaceCount, 0, _placeCount);
    engine::Log::Error("MergePrefs: \"MergeLockPlaceCount\" " + std::to_string(_lockplaceCount) +
                       " is out of range; using " + std::to_string(clamped));
    _lockplaceCount = clamped;
  }
  if (Store().GetString(kTargets, "").empty()) {
    Store().SetString(kTargets, kFirstStartTargets);
    Store().SetString(kGifts, "");
  }
}

std::vector<MergeTargetVO> MergePrefs::GetMergeTarget() const {
  const std::string text = Store().GetString(kTargets, "");
  std::vector<MergeTargetVO> rows;
  if (text.empty()) return {{0, 1}};
  const bool ok = ParseRows(text, kTargets, rows, [](const nlohmann::json& j, MergeTargetVO& r) {
    return ReadIntMember(j, "placeIndex", r.placeIndex) && ReadIntMember(j, "id", r.id);
  });
  if (!ok) {
    engine::Log::Error("MergePrefs: starting from the first-start aircraft");
    return {{0, 1}};
  }
  return rows;
}

std::vector<MergeGiftVO> MergePrefs::GetMergeGifts() const {
  const std::string text = Store().GetString(kGifts, "");
  std::vector<MergeGiftVO> rows;
  if (text.empty()) return rows;
  const bool ok = ParseRows(text, kGifts, rows, [](const nlohmann::json& j, MergeGiftVO& r) {
    return ReadIntMember(j, "placeIndex", r.placeIndex) && ReadIntMember(j, "id", r.id) &&
           ReadIntMember(j, "targetID", r.targetID);
  });
  if (!ok) {
    engine::Log::Error("MergePrefs: starting without gift boxes");
    return {};
  }
  return rows;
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

void MergePrefs::SetPlaceCount(int count) {
  Store().SetInt(kPlaceCount, count);
}
void MergePrefs::SetLockPlaceCount() {
  Store().SetInt(kLockPlaceCount, _lockplaceCount);
}

float MergePrefs::GetBuyCost(int id) const {
  return Store().GetFloat(kBuyCost + std::to_string(id), 0);
}
void MergePrefs::SetBuyCost(int id, float value) {
  Store().SetFloat(kBuyCost + std::to_string(id), value);
}
float MergePrefs::GetBuyDiamondCost(int id) const {
  return Store().GetFloat(kBuyDiamondCost + std::to_string(id), 0);
}
void MergePrefs::SetBuyDiamondCost(int id, float value) {
  Store().SetFloat(kBuyDiamondCost + std::to_string(id), value);
}

double MergePrefs::GetOfflineTime() const {
  double value = 0;
  const std::string text = Store().GetString(kOffline, "0");
  if (!GameUtils::TryParseDouble(text, value)) {
    engine::Log::Error("MergePrefs: \"MergeOffline\" is not a number: " + text);
    return 0;
  }
  return value;
}

double MergePrefs::GetOfflineDeltaTime() const {
  const double saved = GetOfflineTime();
  if (saved == 0) return 0;
  return MergeUtils::GetCurrentTimeStamp() - saved;
}

void MergePrefs::SetOffline(double value) {
  Store().SetString(kOffline, GameUtils::RoundTripText(value));
}
