#pragma once
/// What the battle flow asks of the daily features above it: the airdrop timer when the
/// game goes home, and the rating prompt's win flag and its checks after a battle.
/// game/rewards implements it; the wiring hands one to BattleManagers::Build at start-up,
/// and BattleManagers::DailyFeatures() throws until it has one. Tests pass a fake.
/// Main thread only.
struct BattleDailyFeatures {
  virtual ~BattleDailyFeatures() = default;
  /// AirdropManager.InitAirdrop, on "GAME_MAIN".
  virtual void InitAirdrop() = 0;
  /// GradeManager.winLv = true, on "GAME_SUCCESS".
  virtual void GradeWin() = 0;
  /// GradeManager.GradeShowWin, then GradeShowLevelType, on "GAME_MAIN".
  virtual void GradeShowWin() = 0;
  virtual void GradeShowLevelType() = 0;
};
