/*
 * Answers the home screens' economy questions from one shared set of hooks, asking a manager when
 * the hook is empty. Hooks are looked up at call time, so a change takes effect on the next call.
 */
#include "game/economy/screens/HomeScreenSeams.h"

#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/offline/OfflineMgr.h"

HomeScreenSeams& HomeScreenSeams::Get() {
  // Built on the first call; ResetForTests assigns over this same object, so references to it stay
  // valid.
  static HomeScreenSeams seams;
  return seams;
}

double HomeScreenSeams::EarningBuff() {
  const auto& hook = Get().getEarningBuff;
  return hook ? hook() : EarningBuffManager::Instance().GetBuff();
}

double HomeScreenSeams::NormalBuffTime() {
  const auto& hook = Get().getNormalBuffTime;
  return hook ? hook() : EarningBuffManager::Instance().GetNormalBuffTime();
}

double HomeScreenSeams::OfflineEarning() {
  const auto& hook = Get().curOfflineEarning;
  return hook ? hook() : OfflineMgr::Instance().curOfflineEarning();
}

bool HomeScreenSeams::ShowPlaneUp() {
  const auto& hook = Get().checkShowPlaneUp;
  return hook ? hook() : PlaneUpManager::Instance().CheckShowPlaneUp();
}
