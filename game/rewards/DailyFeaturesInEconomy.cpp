/*
 * Forwards the economy's calls to the managers and proxies that do the work, so no rule or result
 * is computed here.
 */
#include "game/rewards/DailyFeaturesInEconomy.h"

#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/EndlessManager.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/VipManager.h"

int DailyFeaturesInEconomy::VipOfflineBuff() {
  return VipManager::Instance().GetOfflineBuff();
}

void DailyFeaturesInEconomy::LuckDrawTimerPlay() {
  // Without a wheel proxy the call does nothing.
  if (LuckDrawProxy* wheel = DailyFeatures::LuckDraw()) wheel->TimerPlay();
}

void DailyFeaturesInEconomy::InitAirdrop() {
  AirdropManager::Instance().InitAirdrop();
}

bool DailyFeaturesInEconomy::EndlessCanOpen() {
  return EndlessManager::Instance().CanOpen();
}

void DailyFeaturesInEconomy::SetGoldLevelOnUpdate(std::function<void(double seconds)> onUpdate) {
  // Replaces any earlier listener; without a proxy the callback is dropped, not kept for later.
  if (GoldLevelProxy* tickets = DailyFeatures::GoldLevel()) tickets->onUpdate = std::move(onUpdate);
}
