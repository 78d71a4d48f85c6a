#pragma once
// The daily features a battle test hands to BattleManagers::Build: counts the calls.
#include "game/battle/flow/BattleDailyFeatures.h"

struct FakeBattleDailyFeatures : BattleDailyFeatures {
  void GradeWin() override { ++wins; }
  void GradeShowWin() override { ++winChecks; }
  void GradeShowLevelType() override { ++levelTypeChecks; }
  int wins = 0, winChecks = 0, levelTypeChecks = 0;
};
