#pragma once
/// What the home screens ask of the economy (earning buffs, offline earnings, the
/// upgrade offer); a test may set a hook, an unset one gives the manager named on it.
/// The daily features are reached through EconomyDailyFeatures.
#include <functional>

struct HomeScreenSeams {
  /// The earning multiplier. Unset: EarningBuffManager::GetBuff().
  std::function<double()> getEarningBuff;
  /// Seconds left of the timed buff. Unset: EarningBuffManager::GetNormalBuffTime().
  std::function<double()> getNormalBuffTime;
  /// Whether this buy opens the upgrade offer. Unset: PlaneUpManager::CheckShowPlaneUp().
  std::function<bool()> checkShowPlaneUp;
  /// The gold the last offline check found. Unset: OfflineMgr::curOfflineEarning().
  std::function<double()> curOfflineEarning;

  static HomeScreenSeams& Get();
  /// The hooks with their fallbacks.
  static double EarningBuff();
  static double NormalBuffTime();
  static double OfflineEarning();
  static bool ShowPlaneUp();
  static void ResetForTests() { Get() = {}; }
};
