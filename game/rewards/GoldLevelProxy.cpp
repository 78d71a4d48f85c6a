/*
 * Puts a RefillCountdown over the shared ticket count: the countdown does the crediting, while
 * this class supplies the due test and passes its events on.
 */
#include "game/rewards/GoldLevelProxy.h"

#include "engine/base/Log.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"

using G = GameGlobalData;

GoldLevelProxy::GoldLevelProxy(std::string name)
    : Proxy(std::move(name)),
      countdown_(kCap, kPeriodSeconds,
                 {&G::goldLevelFreeCount, &G::goldLevelRefreshTime, &G::goldLevelCurTime},
                 [this] { return IsTimeKeeping(); }) {
  // Looks up onUpdate at each tick, so a listener set or replaced later is still reached.
  countdown_.onUpdate = [this](double left) {
    if (onUpdate) onUpdate(left);
  };
  countdown_.onCredit = [](int count) {
    engine::Log::Message("$$$$$$$$$" + std::to_string(count));
  };
  countdown_.onPeriodEnd = [] {
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE);
  };
}

bool GoldLevelProxy::IsTimeKeeping() const {
  return G::goldLevelFreeCount < kCap && G::actualLevelID() > kLevelGate;
}

void GoldLevelProxy::TimerPlay() {
  countdown_.Play();
}

void GoldLevelProxy::ResetTimer() {
  if (countdown_.Reset()) engine::Log::Message("Background================== !null");
}

bool GoldLevelProxy::EnterGoldLevel(bool paidByVideo) {
  if (paidByVideo || G::goldLevelFreeCount <= 0) return false;
  G::goldLevelFreeCount -= 1;
  // Follows the decrement because Play starts nothing at the cap: 3 to 2 begins a full period,
  // while a countdown already running carries on.
  TimerPlay();
  return true;
}
