/*
 * Answers the GameDataLinks calls by forwarding them to the merge board, the earning buffs and the
 * battle's bullet manager, so that callers need none of those classes.
 */
#include "game/battle/flow/GameDataInBattle.h"

#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/BombBullets.h"
#include "game/battle/blocks/BulletManagerr.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"

double GameDataInBattle::EarningDuration() {
  return MergeSystem::Instance().GetEarningDuration();
}

void GameDataInBattle::AddListAndStartBuff(float buff, double seconds) {
  EarningBuffManager::Instance().AddListAndStartBuff(buff, seconds);
}

void GameDataInBattle::PlaySuperRushBlast(float blockSize, int rows, float seconds) {
  // Without a bullet manager, or when the spawn gives null, the blast is silently left out.
  if (!BattleManagers::bulletMgr()) return;
  if (auto* blast = BattleManagers::bulletMgr()->SpawnNewBullet<BombAllBullet>()) {
    blast->OnPlay(blockSize, rows, seconds, {0, 0});
  }
}
