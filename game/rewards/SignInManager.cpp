#include "game/rewards/SignInManager.h"

#include <cmath>
#include <string>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "game/core/GameGlobalData.h"
#include "game/core/SaveScope.h"
#include "game/core/SavedKeys.h"
#include "game/economy/wallet/Wallet.h"
#include "game/services/AnalyzeManager.h"

namespace {

constexpr const char* kDaysKey = "signinDays";
constexpr const char* kTimeKey = "signinTime";
constexpr double kDay = 86400;

engine::KeyValueStore& Store() {
  return engine::KeyValueStore::Shared();
}

/// Monotonic seconds at which the server time arrived (now, when it was set without a
/// stamp).
double ServerTimeArrival() {
  if (GameGlobalData::serverTimeMonotonic > 0) return GameGlobalData::serverTimeMonotonic;
  return engine::Clock::MonotonicSeconds();
}

}  // namespace

void SignInManager::Init() {
  GetSignInDaysDB();
  GetSigninTime();
}

void SignInManager::Save() {
  Store().SetInt(kDaysKey, signinDays);
  WriteSigninTime();
}

void SignInManager::GetSignInDaysDB() {
  signinDays = savedkeys::ReadInt(kDaysKey);
}

void SignInManager::GetSigninTime() {
  const double stamp = std::floor(savedkeys::ReadNumberText(kTimeKey));
  // A claim stamped by a clock far ahead would keep the sign-in closed until that day.
  const double now = TrustedNow();
  if (stamp > now + kDay) {
    engine::Log::Warning("SignInManager: saved \"signinTime\" " + std::to_string(int64_t(stamp)) +
                         " lies more than a day ahead of the clock; counting it as today's claim");
    signinTime = std::floor(now);
    // Saved at once: otherwise every start until the next save counts its own day as the
    // claim's, and the sign-in stays shut.
    SaveScope scope;
    WriteSigninTime();
    return;
  }
  signinTime = stamp;
}

void SignInManager::SetSignInDaysDB(int day) {
  signinDays = day;
  Store().SetInt(kDaysKey, signinDays);
}

void SignInManager::SetSigninTime() {
  signinTime = std::floor(TrustedNow());
  WriteSigninTime();
}

void SignInManager::WriteSigninTime() {
  Store().SetString(kTimeKey, std::to_string(static_cast<int64_t>(signinTime)));
}

int SignInManager::GetSignInDays() {
  if (signinDays == 7) SetSignInDaysDB(0);
  return signinDays;
}

void SignInManager::OnServerTime(double serverSeconds, double monotonicSeconds) {
  if (!(serverSeconds > 0)) return;
  serverTime_ = serverSeconds;
  serverMonotonic_ = monotonicSeconds;
}

double SignInManager::TrustedNow() {
  const double server = GameGlobalData::serverTime;
  if (server > 0 && server != serverTime_) {
    // Without a stamp of its arrival: the notices ask every second, so it arrived at most
    // that long ago.
    OnServerTime(server, ServerTimeArrival());
  }
  if (serverTime_ > 0) {
    return serverTime_ + (engine::Clock::MonotonicSeconds() - serverMonotonic_);
  }
  return engine::Clock::UnixSeconds();
}

int64_t SignInManager::DayOf(double unixSeconds) {
  return engine::LocalDayNumber(static_cast<int64_t>(std::floor(unixSeconds)),
                                engine::Clock::UtcOffsetSeconds());
}

bool SignInManager::IsSignIn() {
  if (signinTime <= 0) return false;
  const double now = TrustedNow();
  if (serverTime_ > 0 && signinTime > now) {
    // Stamped by a device clock that ran ahead: the server knows better. Count it as
    // today's claim, so the next true day opens.
    engine::Log::Warning(
        "SignInManager: the last claim lies ahead of the server time; counting "
        "it as today's");
    signinTime = std::floor(now);
    WriteSigninTime();
  }
  // Open only on a later day than the last claim's: a clock set back never reopens it.
  return DayOf(signinTime) >= DayOf(now);
}

int SignInManager::Signin(int doubleTimes) {
  if (IsSignIn()) return -1;
  int step = signinDays;
  if (step >= 7 || step < 0) {
    SetSignInDaysDB(0);
    step = 0;
  }
  const int amount = diamonds[static_cast<std::size_t>(step)] * doubleTimes;
  {
    // The diamonds are in the wallet at the claim (the counter counts them up as they land
    // from the centre): the claim, its stamp and the wallet are saved together.
    SaveScope scope;
    SetSignInDaysDB(step + 1);
    SetSigninTime();
    Wallet::Instance().Credit(Currency::Diamond, amount, engine::Vector2{0, 0});
  }
  if (doubleTimes == 1) {
    AnalyzeManager::Instance().SignIn(step + 1);
  } else {
    AnalyzeManager::Instance().SignInVedio(step + 1);
  }
  return step + 1;
}
