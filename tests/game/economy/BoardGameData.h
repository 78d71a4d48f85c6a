#pragma once
// GameDataLinks for the economy's tests: the board's earnings and the earning buffs are
// the game's own; no battle, so a super rush ends without a blast.
#include "game/core/GameDataLinks.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"

struct BoardGameData : GameDataLinks {
  double EarningDuration() override { return MergeSystem::Instance().GetEarningDuration(); }
  void AddListAndStartBuff(float buff, double seconds) override {
    EarningBuffManager::Instance().AddListAndStartBuff(buff, seconds);
  }
  void PlaySuperRushBlast(float, int, float) override {}
};
