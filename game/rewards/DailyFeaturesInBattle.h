#pragma once
/// The daily features as the battle flow sees them (BattleDailyFeatures): the airdrop
/// manager and the rating prompt. Stateless; the wiring hands one to BattleManagers.
#include "game/battle/BattleDailyFeatures.h"

class DailyFeaturesInBattle : public BattleDailyFeatures {
 public:
  void InitAirdrop() override;
  void GradeWin() override;
  void GradeShowWin() override;
  void GradeShowLevelType() override;
};
