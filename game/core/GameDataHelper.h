#pragma once
/// Lookups and balance formulas over the configuration tables and the shared state: rows
/// by id, hit-point rates and scales, pickup values, aircraft damage per second, block
/// speeds, level advance and progress, bought scenes. No state of its own; the board's
/// earnings, the earning buffs and the blast of a super rush come through
/// Port<GameDataLinks>.
/// Float results are computed in single precision.
#include <string>
#include <vector>

#include "engine/timer/Timer.h"
#include "game/core/ConfigStructs.h"
#include "game/core/LevelModConfig.h"
#include "game/core/Singleton.h"

class GameDataHelper : public Singleton<GameDataHelper> {
 public:
  // Row lookups. Rows past a table's end fall back to its last row (aircraft and items
  // with a warning); indexes below the first row clamp to it with a warning.
  const MergeTargetStruct& GetPlaneStruct(int id);
  std::string GetPlaneResID(int id);
  const LevelStruct& GetLevelStruct(int level);
  const LevelStruct& GetCurLevelStruct();
  bool IsMaxCurLevel();
  const std::vector<int>& GetSubLevelMod(int id);
  ItemStruct& GetItemStruct(int id);
  /// The coming boss: in endless mode the next row of a run-long count (then random rows
  /// of the last four); otherwise the boss of the current level row, cycling over the
  /// last hundred rows once the table is exhausted.
  const BossConfigStruct& GetBossConfigStruct();
  /// The first row with that ID; the first row when none has it.
  const BossSkillConfigStruct& GetBossSkillConfigById(int skillId);

  // Formulas.
  float GetPlaneDPS(int id);
  float GetLevelDynamicRate(int levelID, int maxPlaneID);
  float GetEndlessLevelDynamicRate(int maxPlaneID);
  /// 0.9 per failure after the first, never below 0.6.
  float GetHpRateWithEasyGrade();
  float GetSubLevelHpRate(int levelID, int subLevel, float levelDynamicRate);
  float GetSubLevelHpRateWithGoldLevel(float levelDynamicRate, int subLevel);
  float GetSubLevelHpRateWithEndlessLevel(float levelDynamicRate, int subLevel);
  float GetBossHp(float baseHp);
  float GetBossSkillCubeHp(float baseHp);
  float GetBossLevelHpRate();
  float GetCubeTotalHp(float subRate, int count);
  /// max(1, r * subRate), r drawn from the block row's RandomHp range.
  float GetCubeHp(float subRate, int id);
  double GetGamingGoldValue(double multiple);
  float GetGamingDiamondValue() { return 1; }
  float GetPlaneCost(float cost);
  bool IsUnHurt();
  bool IsCanGetItem();
  bool IsReverse();
  /// A new grid with every row's lanes mirrored.
  LevelModGrid GetReverseLevelMod(const LevelModGrid& grid);

  // State writers.
  void AddLevel(int value);
  /// curlevelProgress += value, then "BATTLE_VIEW_PROGRESS".
  void AddLevelProgress(float value);
  /// levelTotalProgress = the progress units of the level's three sub-levels.
  void SetTotalLevelProgress(int levelID);
  void SetTotalLevelProgress();
  /// Progress units of one level row: the rows of its modules, less one each.
  int GetLevelLength(int levelID);
  float GetEndlessBestDistance();
  /// Sets the block speed of the current mode. During a super rush: 30 at once and a
  /// one-shot timer of delay - 0.5 s (returned) that fires the blast and restores the
  /// mode's speed; otherwise an empty handle.
  engine::Timer SetGamingSpeed(float delay);
  void SetSceneBuffs();
  void SetSceneBuff(int id);
  void SetSceneBuffWithOutEarning(int id);

 private:
  friend class Singleton<GameDataHelper>;
  GameDataHelper() = default;
  float NormalSpeed();
};
