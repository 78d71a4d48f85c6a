#include "game/economy/earning/EarningBuffManager.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ConfigStructs.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/Mediators.h"
#include "game/core/SavedKeys.h"

namespace {

void Send(const char* name) {
  ApplicationFacade::Instance().SendNotification(name);
}

std::string EntryKey(int index) {
  return std::string(EarningBuffManager::keyCount) + std::to_string(index);
}

// "buff_overTime_type" back into its three numbers; false for anything else.
bool ParseEntry(const std::string& text, double& buff, double& overTime, int& type) {
  const std::size_t a = text.find('_');
  const std::size_t b = a == std::string::npos ? a : text.find('_', a + 1);
  if (b == std::string::npos || text.find('_', b + 1) != std::string::npos) return false;
  double typeValue = 0;
  if (!GameUtils::TryParseDouble(std::string_view(text).substr(0, a), buff) ||
      !GameUtils::TryParseDouble(std::string_view(text).substr(a + 1, b - a - 1), overTime) ||
      !GameUtils::TryParseDouble(std::string_view(text).substr(b + 1), typeValue)) {
    return false;
  }
  type = static_cast<int>(typeValue);
  return typeValue == type && (type == EarningBuffManager::AddType_Normal ||
                               type == EarningBuffManager::AddType_ChangeBuff);
}

}  // namespace

double EarningBuffManager::ProvenLongLivedBuff() {
  using G = GameGlobalData;
  // As the VIP level-up adds it: each level's bonus over the highest row below it.
  auto rowOf = [](int level) -> const VipStruct* {
    for (const VipStruct& row : G::VipJson)
      if (row.level == level) return &row;
    return nullptr;
  };
  auto earingAtOrBelow = [](int level) {
    const VipStruct* best = nullptr;
    for (const VipStruct& row : G::VipJson) {
      if (row.level >= 1 && row.level <= level && (!best || row.level > best->level)) best = &row;
    }
    return best ? best->earing : 0;
  };
  double sum = 0;
  // Read quietly: VipManager reads the same key at start and logs a bad value once.
  const int fallback = static_cast<int>(savedkeys::Row("Viplv").defaultValue);
  const int saved = engine::KeyValueStore::Shared().GetInt("Viplv", fallback);
  const int vip = savedkeys::IsValid("Viplv", saved) ? saved : fallback;
  for (int level = 1; level <= vip; ++level) {
    const VipStruct* row = rowOf(level);
    if (!row || row->earing < 1) continue;
    sum += static_cast<float>(row->earing - earingAtOrBelow(level - 1)) / 100.0f;
  }
  std::vector<int> owned = G::sceneBoughtIDs;
  std::sort(owned.begin(), owned.end());
  owned.erase(std::unique(owned.begin(), owned.end()), owned.end());
  for (const SceneStruct& row : G::sceneJson) {
    if (row.EffectType == 1 && std::binary_search(owned.begin(), owned.end(), row.ID))
      sum += static_cast<float>(row.EffectValue / 100);
  }
  return sum;
}

double EarningBuffManager::Now() {
  return engine::Clock::UnixSeconds();
}

void EarningBuffManager::Changed() {
  Send(Mediators::MAIN_VIEW_SET_EARNING_UP);
  Send(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
}

EarningBuffManager::~EarningBuffManager() {
  _timer.Cancel();
}

double EarningBuffManager::GetBuff() {
  if (_buffs.empty()) return 1;
  CheckAndRemove();
  double sum = 1;
  for (const EarningBuff& b : _buffs) sum += b.GetBuff();
  return sum;
}

int EarningBuffManager::CheckAndRemove() {
  const double now = Now();
  const int removed = static_cast<int>(
      std::erase_if(_buffs, [now](const EarningBuff& b) { return b.GetOverTime() < now; }));
  // Whoever notices the end (a payout, the timer, the save on the way home from a
  // battle), the label and the banner's gold per second follow it.
  if (removed > 0) Changed();
  return removed;
}

double EarningBuffManager::GetNormalBuffTime() const {
  const double now = Now();
  double left = 0;
  for (const EarningBuff& b : _buffs) {
    if (b.GetType() == AddType_Normal && b.GetOverTime() - now > 0) left += b.GetOverTime() - now;
  }
  return left;
}

const EarningBuff* EarningBuffManager::GetNormalBuff() const {
  const double now = Now();
  for (const EarningBuff& b : _buffs) {
    if (b.GetType() == AddType_Normal && b.GetOverTime() - now > 0) return &b;
  }
  return nullptr;
}

void EarningBuffManager::AddList(double buff, double time, int type) {
  const double now = Now();
  for (EarningBuff& held : _buffs) {
    if (held.GetType() != type) continue;
    if (type == AddType_Normal) {
      // A timed buff that ended but was not dropped yet (no payout since, as in a
      // battle) starts again from now: extending its old end would eat the reward.
      if (held.GetOverTime() < now) {
        held.SetOverTime(now + time);
      } else {
        held.AddOverTime(time);
      }
    } else {
      held.AddBuff(buff);
    }
    return;
  }
  _buffs.emplace_back(buff, now + time, type);
}

void EarningBuffManager::AddListAndStart(double buff, double time) {
  AddList(buff, time, AddType_Normal);
  RestartTimer();
  Changed();
}

void EarningBuffManager::AddListAndStartBuff(double buff, double time) {
  AddList(buff, time, AddType_ChangeBuff);
  RestartTimer();
  Changed();
}

void EarningBuffManager::RestartTimer() {
  Arm(true);
}

bool EarningBuffManager::Arm(bool switchEffectOn) {
  if (_buffs.empty() || HasTimer()) return false;
  const EarningBuff* normal = GetNormalBuff();
  if (!normal) return false;
  const float left = static_cast<float>(normal->GetOverTime() - Now());
  if (!(left > 0)) return false;
  if (switchEffectOn) {
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_GOLD_FX, true);
  }
  _timer = engine::Timers::Current().After(left, [this] { OnTimer(); });
  return true;
}

void EarningBuffManager::OnTimer() {
  CancelTimer();
  // The buff ends now, not at the next payout: the gold per second drops at once.
  CheckAndRemove();
  // Extended while the timer ran: the effect stays on for the time left.
  if (Arm(false)) return;
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_GOLD_FX, false);
}

void EarningBuffManager::CancelTimer() {
  _timer.Cancel();
  _timer = {};
}

void EarningBuffManager::Save() {
  CheckAndRemove();
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  const int before = store.GetInt(keyCount, 0);
  // The entries stay, ended or replaced; a count of 0 keeps the next start from reading them.
  if (_buffs.empty()) {
    if (before != 0) store.SetInt(keyCount, 0);
    return;
  }
  for (int i = static_cast<int>(_buffs.size()); i < std::min(before, savedkeys::kMaxQueued); ++i) {
    if (store.HasKey(EntryKey(i))) store.DeleteKey(EntryKey(i));
  }
  store.SetInt(keyCount, static_cast<int>(_buffs.size()));
  store.SetInt(keyClock, 1);
  for (std::size_t i = 0; i < _buffs.size(); ++i) {
    const EarningBuff& b = _buffs[i];
    store.SetString(EntryKey(static_cast<int>(i)), GameUtils::GeneralText(b.GetBuff(), 15) + "_" +
                                                       GameUtils::GeneralText(b.GetOverTime(), 15) +
                                                       "_" + std::to_string(b.GetType()));
  }
}

void EarningBuffManager::Recovery() {
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
  const int n = savedkeys::ReadInt(keyCount);
  const double now = Now();
  // Older saves kept local wall-clock ends: the zone's offset comes off.
  const double shift = savedkeys::ReadInt(keyClock) == 1 ? 0 : engine::Clock::UtcOffsetSeconds();
  int longEntries = 0;
  double longSaved = 0;
  for (int i = 0; i < n; ++i) {
    const std::string key = EntryKey(i);
    const engine::ValueKind kind = store.KindOf(key);
    if (kind != engine::ValueKind::None && kind != engine::ValueKind::String) {
      engine::Log::Error("EarningBuffManager: saved buff \"" + key + "\" is not text; skipped");
      continue;
    }
    const std::string text = store.GetString(key, "");
    if (text.empty()) continue;
    double buff = 0, overTime = 0;
    int type = 0;
    if (!ParseEntry(text, buff, overTime, type) || !savedkeys::IsValid(key, buff)) {
      engine::Log::Error("EarningBuffManager: saved buff \"" + key + "\" is not readable: \"" +
                         engine::TextExcerpt(text, 60) + "\"; skipped");
      continue;
    }
    if (type == AddType_ChangeBuff) {
      ++longEntries;
      longSaved += buff;
      continue;
    }
    const double left = overTime - shift - now;
    // An end no reward can reach (or not a number at all) would arm a timer that never fires.
    if (!std::isfinite(left) || left > kMaxTimedSeconds) {
      engine::Log::Error("EarningBuffManager: saved buff \"" + key + "\" (\"" +
                         engine::TextExcerpt(text, 60) +
                         "\") ends beyond any reward's time; dropped");
      continue;
    }
    if (left > 0) AddList(buff, left, type);
  }
  // Entries that each passed together may still hold more time than one buff can.
  for (EarningBuff& b : _buffs) {
    if (b.GetType() == AddType_Normal && b.GetOverTime() - now > kMaxTimedSeconds) {
      engine::Log::Error(std::string("EarningBuffManager: saved timed buffs under \"") + keyCount +
                         "\" add up to more than any reward's time; cut to " +
                         GameUtils::GeneralText(kMaxTimedSeconds, 15) + " s");
      b.SetOverTime(now + kMaxTimedSeconds);
    }
  }
  const double proven = ProvenLongLivedBuff();
  if (longEntries > 1 || std::abs(longSaved - proven) > 1e-6) {
    engine::Log::Warning(std::string("EarningBuffManager: saved long-lived buffs under \"") +
                         keyCount + "\" (" + std::to_string(longEntries) + ", +" +
                         GameUtils::GeneralText(longSaved, 15) +
                         ") are not what the VIP level and scenes give (+" +
                         GameUtils::GeneralText(proven, 15) + "); replaced");
  }
  if (proven > 0) AddList(proven, kLongLivedSeconds, AddType_ChangeBuff);
  Send(Mediators::MAIN_VIEW_SET_EARNING_UP);
}
