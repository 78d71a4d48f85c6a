#pragma once
/// The offline popup's amount, which a test may set; unset, OfflineMgr's. The home
/// screens call the earning buffs and the upgrade offer plainly, and reach the daily
/// features through EconomyDailyFeatures.
#include <functional>

struct HomeScreenSeams {
  /// The gold the last offline check found. Unset: OfflineMgr::curOfflineEarning().
  std::function<double()> curOfflineEarning;

  static HomeScreenSeams& Get();
  /// The hook with its fallback.
  static double OfflineEarning();
  static void ResetForTests() { Get() = {}; }
};
