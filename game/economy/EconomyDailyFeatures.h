#pragma once
/// What the idle economy and the home screens ask of the daily features above them: the
/// VIP offline cap, the wheel's countdown after a speed-up, the endless gate and the
/// gold-level ticket countdown. game/rewards implements it; the wiring hands one over
/// with Use() at start-up, and Get() throws std::logic_error until then. Tests pass a
/// fake. Main thread only.
#include <functional>

struct EconomyDailyFeatures {
  virtual ~EconomyDailyFeatures() = default;
  /// VipManager.GetOfflineBuff(): the VIP level's offline cap in seconds.
  virtual int VipOfflineBuff() = 0;
  /// LuckDrawProxy.TimerPlay(): the wheel's free-spin countdown runs again.
  virtual void LuckDrawTimerPlay() = 0;
  /// EndlessManager.CanOpen(): the endless mode is open.
  virtual bool EndlessCanOpen() = 0;
  /// Gives the gold-level ticket proxy the main screen's per-second countdown setter
  /// (GoldLevelProxy.onUpdate); an empty one takes it back.
  virtual void SetGoldLevelOnUpdate(std::function<void(double seconds)> onUpdate) = 0;

  /// Borrowed until the next Use or ResetForTests.
  static void Use(EconomyDailyFeatures& features);
  static EconomyDailyFeatures& Get();
  static void ResetForTests();
};
