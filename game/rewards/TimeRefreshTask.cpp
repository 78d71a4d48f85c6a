#include "game/rewards/TimeRefreshTask.h"

#include <charconv>
#include <cstdint>
#include <string>

#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"

namespace {
constexpr const char* kKey = "DayRefreshTime";
constexpr double kDay = 86400;
}  // namespace

void TimeRefreshTask::Init() {
  const engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  const engine::ValueKind kind = store.KindOf(kKey);
  // A value of another kind (a NULL) is no text; "" fails the parse below.
  const bool isText = kind == engine::ValueKind::None || kind == engine::ValueKind::String;
  const std::string text = isText ? store.GetString(kKey, "0") : "";
  int64_t value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size() ||
      !savedkeys::IsValid(kKey, static_cast<double>(value))) {
    engine::Log::Error("TimeRefreshTask: \"DayRefreshTime\" holds " +
                       (isText ? "\"" + engine::TextExcerpt(text, 40) + "\"" : "no text") +
                       "; the next check starts a new day record");
    value = 0;
  }
  refreshTime = static_cast<double>(value);
}

void TimeRefreshTask::SetRefreshTime(double time) {
  refreshTime = time;
  engine::KeyValueStore::Shared().SetString(kKey, std::to_string(static_cast<int64_t>(time)));
}

bool TimeRefreshTask::CheckAndRefresh() {
  if (refreshTime == 0) {
    SetRefreshTime(MergeUtils::GetCurrentTimeStampByTime(DateTime::Now().Date().AddHours(hour)));
    return false;
  }
  const double next = refreshTime + kDay;
  if (MergeUtils::GetCurrentTimeStamp() < next) return false;
  SetRefreshTime(next);
  return true;
}

bool TimeRefreshTask::DoRefresh() {
  // The new day's anchor and the counts it resets are saved together: an anchor saved
  // alone would keep yesterday's counts for the whole day after a kill.
  SaveScope scope;
  const bool refreshed = CheckAndRefresh();
  if (refreshed) {
    GameGlobalData::endlessLevelVideoCount = 0;
    GamePrefsHelper::Instance().SetEndlessVideoCount(0);
  }
  return refreshed;
}
