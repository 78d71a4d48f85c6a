/*
 * Chooses the offline amount: the hook if one is set, otherwise OfflineMgr, asked afresh each
 * call.
 */
#include "game/economy/home/HomeScreenSeams.h"

#include "game/economy/offline/OfflineMgr.h"

HomeScreenSeams& HomeScreenSeams::Get() {
  static HomeScreenSeams seams;
  return seams;
}

double HomeScreenSeams::OfflineEarning() {
  const auto& hook = Get().curOfflineEarning;
  return hook ? hook() : OfflineMgr::Instance().curOfflineEarning();
}
