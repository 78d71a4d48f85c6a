#pragma once
/// GameDataLinks over the board, the earning buffs and the battle's bullet manager, with
/// plain calls; the wiring hands one to Port<GameDataLinks> at start-up.
#include "game/core/GameDataLinks.h"

class GameDataInBattle final : public GameDataLinks {
 public:
  double EarningDuration() override;
  void AddListAndStartBuff(float buff, double seconds) override;
  void PlaySuperRushBlast(float blockSize, int rows, float seconds) override;
};
