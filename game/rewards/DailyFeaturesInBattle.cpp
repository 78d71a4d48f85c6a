#include "game/rewards/DailyFeaturesInBattle.h"

#include "game/rewards/AirdropManager.h"
#include "game/rewards/GradeManager.h"

void DailyFeaturesInBattle::InitAirdrop() {
  AirdropManager::Instance().InitAirdrop();
}

void DailyFeaturesInBattle::GradeWin() {
  Tarnwick::GradeManager::Instance().winLv = true;
}

void DailyFeaturesInBattle::GradeShowWin() {
  Tarnwick::GradeManager::Instance().GradeShowWin();
}

void DailyFeaturesInBattle::GradeShowLevelType() {
  Tarnwick::GradeManager::Instance().GradeShowLevelType();
}
