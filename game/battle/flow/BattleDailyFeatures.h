#pragma once
/// What the battle flow asks of the daily features above it: the rating prompt's win flag
/// and its checks after a battle (the airdrops' restart on the way home is the economy's
/// EconomyDailyFeatures::InitAirdrop).
/// game/rewards implements it; the wiring hands one over through Port<BattleDailyFeatures>
/// at start-up. Tests pass a fake. Main thread only.
#include "game/core/Port.h"

struct BattleDailyFeatures {
  static constexpr const char* kPortName = "BattleDailyFeatures";
  virtual ~BattleDailyFeatures() = default;
  /// GradeManager.winLv = true, on "GAME_SUCCESS".
  virtual void GradeWin() = 0;
  /// GradeManager.GradeShowWin, then GradeShowLevelType, on "GAME_MAIN".
  virtual void GradeShowWin() = 0;
  virtual void GradeShowLevelType() = 0;
};
