/*
 * Hands each login step to the manager or helper that owns it. The steps neither call nor check
 * one another, so their order rests with the caller, and only DoRefresh passes a result back.
 */
#include "game/rewards/DailyFeaturesLogin.h"

#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/TimeRefreshTask.h"

bool DailyFeaturesLogin::DoRefresh() {
  return TimeRefreshTask::Instance().DoRefresh();
}

void DailyFeaturesLogin::InitAirdrop() {
  AirdropManager::Instance().InitAirdrop();
}

void DailyFeaturesLogin::AddAirdropGiftCache() {
  PlaneMGiftHelper::AddCacheOnBoard(static_cast<int>(PlaneMGiftHelper::CacheWeight::Airdrop));
}

void DailyFeaturesLogin::PlaneUpInitTimes() {
  PlaneUpManager::Instance().InitTimes();
}

void DailyFeaturesLogin::RestartEarningBuffTimer() {
  EarningBuffManager::Instance().RestartTimer();
}
