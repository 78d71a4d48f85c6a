#include "game/economy/earning/EarningBuffManager.h"

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/json/JsonText.h"
#include "engine/store/KeyValueStore.h"
#include "engine/timer/Timers.h"
#include "game/core/ApplicationFacade.h"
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
  if (CheckAndRemove() > 0) Changed();
  double sum = 1;
  for (const EarningBuff& b : _buffs) sum += b.GetBuff();
  return sum;
}

int EarningBuffManager::CheckAndRemove() {
  const double now = Now();
  return static_cast<int>(
      std::erase_if(_buffs, [now](const EarningBuff& b) { return b.GetOverTime() < now; }));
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
  if (CheckAndRemove() > 0) Changed();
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
  if (_buffs.empty()) return;
  engine::KeyValueStore& store = engine::KeyValueStore::Shared();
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
  if (n <= 0) return;
  const double now = Now();
  // Older saves kept local wall-clock ends: the zone's offset comes off.
  const double shift = savedkeys::ReadInt(keyClock) == 1 ? 0 : engine::Clock::UtcOffsetSeconds();
  for (int i = 0; i < n; ++i) {
    const std::string text = store.GetString(EntryKey(i), "");
    if (text.empty()) continue;
    double buff = 0, overTime = 0;
    int type = 0;
    if (!ParseEntry(text, buff, overTime, type) || !savedkeys::IsValid(EntryKey(i), buff)) {
      engine::Log::Error("EarningBuffManager: saved buff \"" + EntryKey(i) +
                         "\" is not readable: \"" + engine::TextExcerpt(text, 60) + "\"; skipped");
      continue;
    }
    const double left = std::max(0.0, overTime - shift - now);
    if (left > 0) AddList(buff, left, type);
  }
  Send(Mediators::MAIN_VIEW_SET_EARNING_UP);
}
