#pragma once
/// BossCube: the boss, a numbered block that does not scroll. It slides in from above,
/// then runs the skills of its boss row in order, repeated, each a state of its state
/// machine: BossIdleState sways, BossCreateCubeState lays fading rows of numbered blocks
/// below it, BossSprintState warns, rams to the bottom and climbs back. Its death kills
/// every block on screen (with drops), scatters diamonds and gift boxes and ends the
/// boss phase. A super rush neither kills it with one bullet nor rams it.
#include <vector>

#include "engine/base/Ref.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/core/ConfigStructs.h"
#include "game/core/Fsm.h"

namespace Vorskel::Framework::Fsm {
class FsmManager;
}

class BossCube : public CommonCube {
 public:
  enum class CurSkillType : int { None = 0, Move = 1, CreateCube = 2, Sprint = 3 };

  engine::Ref<engine::SpriteRenderer> ErrorRender;
  engine::Ref<engine::Transform> HitParent;
  BossSkillConfigStruct BossSkillConfig;
  int CurSkillIndex = 0;
  float StartInitY = 0;

  void OnInit(CubeArg data) override;
  /// The boss row chosen by the spawner (layout, hit points and skills of one row).
  void SetBossConfig(const BossConfigStruct& config);
  void OnUpdate(float /*time*/) override {}
  void Hit(float atk) override;
  void OnClear() override;
  void IsSuperTriggerBullet() override {}
  void IsSuperHit() override {}
  void SetText() override;
  void SetHitEffect() override;
  /// The skill at CurSkillIndex (wrapping to 0) becomes the machine's state.
  void ChangeSkillState();
  /// The running skill ends: the next one in order.
  void StateFinish();
  CurSkillType skillType() const { return _skillType; }
  const BossConfigStruct& bossConfig() const { return _bossConfig; }

 protected:
  void OnStart() override {}

 private:
  void Arrived();
  void Drop();

  CurSkillType _skillType = CurSkillType::None;
  std::vector<int> _bossSkillInts;
  BossConfigStruct _bossConfig;
  Vorskel::Framework::Fsm::IFsm<BossCube>* _fsmBoss = nullptr;
};

/// What the three skill states share, set from the boss when the machine is made.
class BossStateBase : public Vorskel::Framework::Fsm::FsmState<BossCube> {
 public:
  using Fsm = Vorskel::Framework::Fsm::IFsm<BossCube>;
  void OnInit(Fsm& fsm) override;
  void OnEnter(Fsm& fsm) override { _bossSkillConfig = fsm.owner().BossSkillConfig; }

 protected:
  engine::Ref<engine::Transform> _tran;
  float _startInitY = 0;
  float _borderW = 0;
  float _borderH = 0;
  BossSkillConfigStruct _bossSkillConfig;
};

class BossIdleState : public BossStateBase {
 public:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;

 private:
  int _direction = 1;
  float _curTime = 0;
  float _skillDuration = 0;
  bool _isFinish = false;
};

class BossCreateCubeState : public BossStateBase {
 public:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;
  /// Blocks per row for a total over some rows: ceil(total / rows) each, the rest last.
  static std::vector<int> RowCounts(int rows, int total);

 private:
  std::vector<engine::Ref<CommonCube>> _cubeList;
  float _delayTime = 0;
  float _curTime = 0;
  bool _isTrrigerCreate = false;
};

class BossSprintState : public BossStateBase {
 public:
  void OnEnter(Fsm& fsm) override;
  void OnUpdate(Fsm& fsm, float elapseSeconds, float realElapseSeconds) override;

 private:
  float _curTime = 0;
  float _dealySkillTime = 0;
  float _skillPlayTime = 0;
  float _skillStatyTime = 1;
  bool _isFinish = false, _isTrriWarning = false, _isTrriSprint = false, _isFinishSprint = false;
};
