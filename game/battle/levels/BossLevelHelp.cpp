/*
 * Holds back the finish line of a level until its boss is dead, using two one-shot timers: one for
 * the warning, one for the boss. The end of the stages, or BossLogic, starts them; CreateBoss then
 * spawns the boss, and OnStop marks it dead and lets the level go on.
 */
#include "game/battle/levels/BossLevelHelp.h"

#include "engine/timer/Timers.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/BossCube.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/PluginExtensions.h"

using G = GameGlobalData;

// Runs twice in a boss level: first with the boss alive, which starts the timers, then after
// OnStop, which lays the finish line. The second call comes because OnStop raises
// G::subLevelProgress, say from 0 to 1, so OnUpdate no longer finds it handled.
void BossLevelHelp::GameFinish() {
  if (_isBossDie) {
    CommonLevelHelp::GameFinish();
    return;
  }
  StartTimers();
}

void BossLevelHelp::BossLogic() {
  // Cleared so that a later boss phase doesn't start out as already won.
  _isBossDie = false;
  StartTimers();
}

void BossLevelHelp::StartTimers() {
  // A repeated start drops the pending pair first, so only one warning and one boss can be
  // waiting.
  _bossTimer.Cancel();
  _bossTipTimer.Cancel();
  _bossTipTimer = engine::Timers::Current().After(_bossTipTime, [this] { ShowBossTips(); });
  _bossTimer = engine::Timers::Current().After(_bossTime, [this] { CreateBoss(); });
}

void BossLevelHelp::ShowBossTips() {
  _bossTipTimer.Cancel();
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_SHOWBOSSTIP, true);
}

void BossLevelHelp::CreateBoss() {
  G::isBossAttack = true;
  _bossTimer.Cancel();
  ApplicationFacade::Instance().SendNotification(Mediators::BATTLE_VIEW_SHOWBOSSTIP, false);
  CubeManager* manager = BattleManagers::cubeMgr();
  if (!manager) return;
  GameDataHelper& data = GameDataHelper::Instance();
  const BossConfigStruct row = data.GetBossConfigStruct();
  BossCube* boss = manager->SpawnNewCube<BossCube>(row.BossPrefabName);
  if (!boss) return;
  _bossCube = boss;
  CubeArg arg;
  arg.hp = data.GetBossHp(static_cast<float>(row.BossHpRate));
  // The boss gets its row and its health before it joins the manager's cubes.
  boss->SetBossConfig(row);
  boss->OnInit(arg);
  manager->AddCube(boss);
}

void BossLevelHelp::ResleaseLevel() {
  PluginExtensions::CancelGracefully(_bossTimer);
  PluginExtensions::CancelGracefully(_bossTipTimer);
}

void BossLevelHelp::OnPause() {
  PluginExtensions::PauseGracefully(_bossTimer);
  PluginExtensions::PauseGracefully(_bossTipTimer);
}

void BossLevelHelp::OnResume() {
  PluginExtensions::ResumeGracefully(_bossTimer);
  PluginExtensions::ResumeGracefully(_bossTipTimer);
}

void BossLevelHelp::OnStop() {
  _isBossDie = true;
  G::isBossAttack = false;
  ++G::subLevelProgress;
}
