#pragma once
/// What the idle economy and the home screens ask of the daily features above them: the
/// VIP offline cap, the wheel's countdown after a speed-up, the airdrops' start, the
/// endless gate and the gold-level ticket countdown. game/rewards implements it; the wiring hands one over
/// through Port<EconomyDailyFeatures> at start-up. Tests pass a fake. Main thread only.
#include <functional>

#include "game/core/Port.h"

struct EconomyDailyFeatures {
  static constexpr const char* kPortName = "EconomyDailyFeatures";
  virtual ~EconomyDailyFeatures() = default;
  /// VipManager.GetOfflineBuff(): the VIP level's offline cap in seconds.
  virtual int VipOfflineBuff() = 0;
  /// LuckDrawProxy.TimerPlay(): the wheel's free-spin countdown runs again.
  virtual void LuckDrawTimerPlay() = 0;
  /// AirdropManager.InitAirdrop: the airdrop schedule starts (or restarts) once aircraft
  /// 6 is unlocked; the new-aircraft popup and the return home from a battle ask for it.
  virtual void InitAirdrop() = 0;
  /// EndlessManager.CanOpen(): the endless mode is open.
  virtual bool EndlessCanOpen() = 0;
  /// Gives the gold-level ticket proxy the main screen's per-second countdown setter
  /// (GoldLevelProxy.onUpdate); an empty one takes it back.
  virtual void SetGoldLevelOnUpdate(std::function<void(double seconds)> onUpdate) = 0;
};
