#pragma once
/// BossLevelHelp: a normal level with a boss. The stages run as in any level; when they
/// are over the HUD warns after 3 s ("BATTLE_VIEW_SHOWBOSSTIP") and the boss comes after
/// 5 s; only once it is dead does the finish line come. Endless mode brings bosses with
/// BossLogic.
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/battle/levels/CommonLevelHelp.h"

class BossCube;

class BossLevelHelp : public CommonLevelHelp {
 public:
  /// Its timers call back into it: they end with it.
  ~BossLevelHelp() override { ResleaseLevel(); }
  void GameFinish() override;
  void ResleaseLevel() override;
  void OnPause() override;
  void OnResume() override;
  /// The boss died: the phase is over and the spawner moves on to the finish line.
  void OnStop() override;
  /// A boss phase of its own (endless mode).
  void BossLogic();
  bool isBossDie() const { return _isBossDie; }
  BossCube* bossCube() const { return _bossCube.Get(); }

 private:
  void StartTimers();
  void ShowBossTips();
  void CreateBoss();

  bool _isBossDie = false;
  float _bossTipTime = 3;
  float _bossTime = 5;
  engine::Timer _bossTimer, _bossTipTimer;
  engine::Ref<BossCube> _bossCube;
};
