#pragma once
/// What the battle flow asks of the folder above it (the daily features: rating prompt,
/// airdrops, earning buffs) and of the board's earning tips. The owners install the
/// functions at start-up; an unset function is skipped. Main thread only.
#include <functional>

struct BattleSeams {
  /// MergeSystem.earingTipMgr.OnClear.
  static inline std::function<void()> clearEarningTips;
  /// EarningBuffManager: cancel and forget the buff timer.
  static inline std::function<void()> cancelEarningBuffTimer;
  /// EarningBuffManager.RestartTimer.
  static inline std::function<void()> restartEarningBuffTimer;
  /// AirdropManager.InitAirdrop.
  static inline std::function<void()> initAirdrop;
  /// GradeManager.winLv = true.
  static inline std::function<void()> gradeWin;
  /// GradeManager.GradeShowWin, then GradeShowLevelType.
  static inline std::function<void()> gradeShowWin;
  static inline std::function<void()> gradeShowLevelType;

  static void ResetForTests() {
    clearEarningTips = cancelEarningBuffTimer = restartEarningBuffTimer = initAirdrop = gradeWin =
        gradeShowWin = gradeShowLevelType = {};
  }
};
