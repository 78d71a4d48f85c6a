/*
 * Stops and restarts the battle by calling its managers in turn, and turns a revive into a pickup
 * that takes effect at once. The block and pickup managers can be null and are tested before use.
 */
#include "game/battle/screens/BattleScreenActions.h"

#include "engine/base/Log.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/BulletManager.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/FsmManager.h"
#include "game/core/GameDataHelper.h"

namespace {

// Spawns a real pickup and triggers it on the spot, with the Time of its item row as duration. The
// id is set before the trigger, so the pickup already carries it when the effect starts.
template <class T>
void Grant(int id) {
  GameItemMgr* items = BattleManagers::itemMgr();
  if (!items) {
    engine::Log::Error("revive: no pickup manager for item " + std::to_string(id));
    return;
  }
  T* item = items->Spawn<T>();
  if (!item) return;
  item->id = id;
  item->SetTriggerPlayer(static_cast<float>(GameDataHelper::Instance().GetItemStruct(id).Time));
}

}  // namespace

namespace BattleScreenActions {

void PauseBattle() {
  BulletManager::Instance().Clean();
  PlayerManager::Instance().PauseLeader(false, false);
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->Pause();
  BattleManagers::Fsm().Pause();
}

void ResumeBattle() {
  PlayerManager::Instance().ContinueLeader(true, true);
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->OnResume();
  BattleManagers::Fsm().OnResume();
}

void GrantReviveProtection(bool isBossAttack) {
  if (isBossAttack) {
    // The pickup class and the id are passed separately and have to match.
    Grant<ShieldItem>(7);
  } else {
    Grant<SuperItem>(8);
  }
}

}  // namespace BattleScreenActions
