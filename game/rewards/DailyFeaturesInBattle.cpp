/*
 * Forwards the battle flow's calls to the single GradeManager; GradeWin only raises winLv, which a
 * later GradeShowWin consumes.
 */
#include "game/rewards/DailyFeaturesInBattle.h"

#include "game/rewards/GradeManager.h"

void DailyFeaturesInBattle::GradeWin() {
  Tarnwick::GradeManager::Instance().winLv = true;
}

void DailyFeaturesInBattle::GradeShowWin() {
  Tarnwick::GradeManager::Instance().GradeShowWin();
}

void DailyFeaturesInBattle::GradeShowLevelType() {
  Tarnwick::GradeManager::Instance().GradeShowLevelType();
}
