#pragma once
/// What GameDataHelper's formulas ask of the folders above core: the board's gold per
/// second (economy), the earning buffs (economy) and the blast at the end of a super rush
/// (battle). game/battle implements it (GameDataInBattle); the wiring hands it over
/// through Port<GameDataLinks> at start-up. Tests pass a fake. Main thread only.
#include "game/core/Port.h"

struct GameDataLinks {
  static constexpr const char* kPortName = "GameDataLinks";
  virtual ~GameDataLinks() = default;
  /// MergeSystem.GetEarningDuration: the board's gold per second before buffs (0 before
  /// the board is built).
  virtual double EarningDuration() = 0;
  /// EarningBuffManager.AddListAndStartBuff(buff, seconds).
  virtual void AddListAndStartBuff(float buff, double seconds) = 0;
  /// The all-round blast from the bullet manager; nothing before the battle is built.
  virtual void PlaySuperRushBlast(float blockSize, int rows, float seconds) = 0;
};
