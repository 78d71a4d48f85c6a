/*
 * Builds the table through which the game installs, starts, saves and inspects the daily features,
 * and the JSON snapshot that table offers under "daily". WriteDaily assembles the snapshot from
 * small builders, which read the managers, the refill counts in GameGlobalData and the two
 * proxies' timekeeping. The builders that need a manager ask HasInstance first and do without it
 * when it does not exist yet, so a snapshot can be taken before the start steps have run.
 */
#include "game/rewards/RewardsModule.h"

#include <cmath>
#include <cstdio>
#include <nlohmann/json.hpp>

#include "engine/base/Clock.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameModule.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/GradeManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/NoticeManager.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/TimeRefreshTask.h"
#include "game/rewards/VipManager.h"

namespace {

using nlohmann::json;
using G = GameGlobalData;

// Unix seconds as a whole number, or null for "never" / "none".
json Stamp(double unixSeconds) {
  return unixSeconds > 0 ? json(static_cast<int64_t>(unixSeconds)) : json(nullptr);
}

// signinDays is read directly, because GetSignInDays would turn a full cycle of 7 into 0 and write
// it. After the seventh claim dayIndex therefore stays 7 until one of the manager's own calls
// resets it.
json SignInState() {
  if (!SignInManager::HasInstance()) return nullptr;
  SignInManager& signIn = SignInManager::Instance();
  json lastDate = nullptr;
  if (signIn.signinTime > 0) {
    // The same UTC offset as in SignInManager::DayOf, so the printed date is the calendar day that
    // IsSignIn compares.
    const engine::LocalTime t = engine::ToLocalTime(static_cast<int64_t>(signIn.signinTime),
                                                    engine::Clock::UtcOffsetSeconds());
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", t.year, t.month, t.day);
    lastDate = text;
  }
  // The braces are evaluated left to right, so lastClaim is taken before IsSignIn runs; that call
  // may pull a stamp lying ahead of the server time back to now and write it.
  return {{"dayIndex", signIn.signinDays},
          {"lastClaim", Stamp(signIn.signinTime)},
          {"lastClaimDate", lastDate},
          {"claimOpen", !signIn.IsSignIn()}};
}

// A count refilled by one every period while `refilling`, from the anchor on.
json Refill(int count, int cap, double anchor, int periodSeconds, bool refilling) {
  json next = nullptr;
  json in = nullptr;
  if (refilling && anchor > 0) {
    // With anchor 1000, a period of 600 and the clock at 1250.7, the refill is due at 1600 and
    // refillIn is 1600 - 1250 = 350. It turns negative once the refill is overdue.
    const double at = anchor + periodSeconds;
    next = static_cast<int64_t>(at);
    in = static_cast<int64_t>(at - std::floor(engine::Clock::UnixSeconds()));
  }
  return {{"count", count}, {"cap", cap}, {"nextRefill", next}, {"refillIn", in}};
}

json VipState() {
  if (!VipManager::HasInstance()) return nullptr;
  const VipManager& vip = VipManager::Instance();
  return {{"level", vip.GetLv()}, {"videos", vip.GetProgress()}};
}

json AirdropState() {
  if (!AirdropManager::HasInstance()) return nullptr;
  const AirdropManager& airdrop = AirdropManager::Instance();
  return {
      {"unlocked", G::unlockID >= airdrop.openLv},
      {"nextCrateIn", airdrop.IsPending() ? json(airdrop.timer.RemainingSeconds()) : json(nullptr)},
      {"crateFlying", airdrop.flight.IsFlying()},
      {"rewardOpen", airdrop.isShow},
      {"crates", airdrop.times},
      {"lastKind", airdrop.lastAirDrop}};
}

json RatingState() {
  // These two values live in the shared state and are reported even without a manager; the prompt
  // flags are then left out rather than set to null.
  json state = {{"rated", G::gradeGP}, {"storeAddressSet", !G::GARDE_URL.empty()}};
  if (Tarnwick::GradeManager::HasInstance()) {
    const auto& grade = Tarnwick::GradeManager::Instance();
    state["goldLevelPromptDue"] = grade.isFirstFinishGoldLv == 1;
    state["endlessPromptDue"] = grade.isFirstFinishEndlessLv == 1;
  }
  return state;
}

void WriteDaily(json& state) {
  // Either proxy may be null. Its count and cap still appear, but Refill is told that nothing is
  // refilling and both times stay null.
  const GoldLevelProxy* gold = DailyFeatures::GoldLevel();
  const LuckDrawProxy* wheel = DailyFeatures::LuckDraw();
  state["daily"] = {
      {"signIn", SignInState()},
      {"goldTickets", Refill(G::goldLevelFreeCount, GoldLevelProxy::kCap, G::goldLevelRefreshTime,
                             GoldLevelProxy::kPeriodSeconds, gold && gold->IsTimeKeeping())},
      {"wheelSpins",
       Refill(G::luckDrawFreeCount, Condition::LUCK_DRAW_FREE_COUNT, G::luckDrawRefreshTime,
              Condition::LUCK_DRAW_TIME, wheel && wheel->IsTimeKeeping())},
      {"vip", VipState()},
      {"airdrop", AirdropState()},
      {"rating", RatingState()},
  };
}

}  // namespace

const GameModule& RewardsModule() {
  // Built once, on the first call, so the returned reference stays valid. Instance() sits inside
  // the start lambdas: a manager is fetched when its step runs, not when the table is made.
  static const GameModule module{.folder = "game/rewards",
                                 .install = {{10, &DailyFeatures::Install}},
                                 .start = {{10, [] { AirdropManager::Instance().Init(); }},
                                           {30, [] { SignInManager::Instance().Init(); }},
                                           {40, [] { VipManager::Instance().Init(); }},
                                           {50, [] { NoticeManager::Instance().Init(); }},
                                           {60, [] { TimeRefreshTask::Instance().Init(); }},
                                           {70, [] { Tarnwick::GradeManager::Instance().Init(); }}},
                                 .save = &DailyFeatures::SaveManagers,
                                 .state = {{"daily", &WriteDaily}}};
  return module;
}
