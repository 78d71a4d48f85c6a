#pragma once
/// The daily features as the battle flow sees them (BattleDailyFeatures): the rating
/// prompt. Stateless; the wiring hands one over at start-up.
#include "game/battle/flow/BattleDailyFeatures.h"

class DailyFeaturesInBattle : public BattleDailyFeatures {
 public:
  void GradeWin() override;
  void GradeShowWin() override;
  void GradeShowLevelType() override;
};
