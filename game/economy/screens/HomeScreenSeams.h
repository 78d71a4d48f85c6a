#pragma once
/// What the home screens ask of parts built apart from them (earning buffs, offline
/// earnings, the upgrade offer, the endless gate, the gold-level ticket proxy). The app
/// fills HomeScreenSeams::Get() at start-up; an unset hook gives the fallback named on it.
#include <functional>

struct HomeScreenSeams {
  /// The earning multiplier. Unset: EarningBuffManager::GetBuff().
  std::function<double()> getEarningBuff;
  /// Seconds left of the timed buff. Unset: EarningBuffManager::GetNormalBuffTime().
  std::function<double()> getNormalBuffTime;
  /// Whether this buy opens the upgrade offer. Unset: PlaneUpManager::CheckShowPlaneUp().
  std::function<bool()> checkShowPlaneUp;
  /// EndlessManager.CanOpen(): the endless mode is open. Unset: closed.
  std::function<bool()> endlessCanOpen;
  /// The gold the last offline check found. Unset: OfflineMgr::curOfflineEarning().
  std::function<double()> curOfflineEarning;
  /// Hands the gold-level ticket proxy the main screen's per-second countdown setter
  /// (GoldLevelProxy.onUpdate). Unset: the countdown text is written at fills only.
  std::function<void(std::function<void(double)>)> setGoldLevelOnUpdate;

  static HomeScreenSeams& Get();
  /// The hooks with their fallbacks.
  static double EarningBuff();
  static double NormalBuffTime();
  static double OfflineEarning();
  static bool ShowPlaneUp();
  static void ResetForTests() { Get() = {}; }
};
