/*
 * Drives the boss from its slide-in to its death. OnInit loads the first skill and starts the
 * slide, and Arrived then builds the state machine. Each state copies BossSkillConfig on entry,
 * runs on its own clock and calls StateFinish, which moves CurSkillIndex on and lets
 * ChangeSkillState load the next config before it switches state. SetBossConfig must come before
 * OnInit, which reads the skill list. OnClear tears the machine down, whether the boss was killed
 * by Hit or cleared otherwise.
 */
#include "game/battle/blocks/BossCube.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/base/Random.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/pickups/Pickups.h"
#include "game/core/FsmManager.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/VibrateUtil.h"

using G = GameGlobalData;

namespace {
float HalfH() {
  return UIViewManager::Instance().screenHeightHalf();
}
float HalfW() {
  return UIViewManager::Instance().screenWideHalf();
}
}  // namespace

// --- BossCube ----------------------------------------------------------------------------

void BossCube::SetBossConfig(const BossConfigStruct& config) {
  _bossConfig = config;
  _bossSkillInts = config.BossBehavior;
}

void BossCube::OnInit(CubeArg data) {
  _isDie = false;
  isDirty = false;
  _hp = _originHp = data.hp;
  SetText();
  _originHpIndex = 7;
  if (sprHitLight) sprHitLight->GetGameObject().SetActive(false);
  tran->SetLocalScale({1, 1, 1});
  // Halfway between the screen's centre and its top: a half height of 640 gives 320. The states
  // copy this value when the machine is made, so it must be set before Arrived.
  StartInitY = HalfH() * 0.5f;
  CurSkillIndex = 0;
  if (!_bossSkillInts.empty()) {
    BossSkillConfig = GameDataHelper::Instance().GetBossSkillConfigById(_bossSkillInts[0]);
    _skillType = static_cast<CurSkillType>(BossSkillConfig.SkillType);
  }
  // Starts with the lower edge on the top of the screen, so the boss is wholly out of view before
  // the slide.
  tran->SetLocalPosition({0, HalfH() + height * 0.5f, -75});
  engine::Tweens::Kill(*tran);
  // The callback holds a Ref and checks isDirty, so a boss destroyed or cleared during the slide
  // never builds a machine.
  engine::Ref<BossCube> self(this);
  engine::Tweens::LocalMoveY(*tran, StartInitY, 1).OnComplete([self] {
    if (BossCube* boss = self.Get(); boss && !boss->isDirty) boss->Arrived();
  });
}

void BossCube::Arrived() {
  auto& fsm = BattleManagers::Fsm();
  _fsmBoss = &fsm.CreateFsm<BossCube>(*this, std::make_unique<BossIdleState>(),
                                      std::make_unique<BossSprintState>(),
                                      std::make_unique<BossCreateCubeState>());
  // Arriving resumes the boss only in a running battle: paused or lost meanwhile, the
  // resume of that pause (or the revive) starts it.
  if (BattlePhases::IsRunning()) fsm.OnResume();
  _fsmBoss->Start<BossIdleState>();
  // The idle state has just been entered with the config loaded in OnInit, so a first skill of
  // type Move is already running and needs no change.
  if (_skillType != CurSkillType::Move) ChangeSkillState();
  if (ErrorRender) ErrorRender->SetAlpha(0);
}

void BossCube::ChangeSkillState() {
  if (_bossSkillInts.empty() || !_fsmBoss) return;
  // Wraps the order: with three skills, index 3 goes back to 0.
  if (CurSkillIndex >= static_cast<int>(_bossSkillInts.size())) CurSkillIndex = 0;
  // Loaded before ChangeState, because the new state's OnEnter copies BossSkillConfig; the other
  // way round it would run on the previous skill's numbers.
  BossSkillConfig =
      GameDataHelper::Instance().GetBossSkillConfigById(_bossSkillInts[CurSkillIndex]);
  _skillType = static_cast<CurSkillType>(BossSkillConfig.SkillType);
  auto* machine = dynamic_cast<Vorskel::Framework::Fsm::Fsm<BossCube>*>(_fsmBoss);
  if (!machine) return;
  switch (_skillType) {
    case CurSkillType::Sprint:
      machine->ChangeState<BossSprintState>();
      break;
    case CurSkillType::CreateCube:
      machine->ChangeState<BossCreateCubeState>();
      break;
    case CurSkillType::Move:
      machine->ChangeState<BossIdleState>();
      break;
    default:
      break;
  }
}

// Called from within a state's OnUpdate, so the switch happens inside that call. The states set
// their finished flag first and do nothing after it.
void BossCube::StateFinish() {
  ++CurSkillIndex;
  ChangeSkillState();
}

void BossCube::SetText() {
  if (txtMeshPro) txtMeshPro->SetText(GameUtils::FloatToUnit3(_hp));
}

void BossCube::SetHitEffect() {
  FlashHit(HitParent ? *HitParent : *tran, {1.1f, 1.1f}, _tweenHit, sprHitLight.Get());
}

void BossCube::Hit(float atk) {
  if (_isDie) return;
  _hp = std::floor(_hp - atk);
  if (_hp > 0) {
    VibrateUtil::Light();
    SetText();
    SetHitEffect();
    return;
  }
  // Set before OnClear and OnStop, so a hit that arrives while the boss is being cleared is
  // ignored and the death runs once.
  _isDie = true;
  OnClear();
  VibrateUtil::Heavy();
  AudioManager::Instance().PlaySpeciSound("Sound/break1");
  SetDieEffect();
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->OnStop();
}

// The first call does the work and later ones return at isDirty. Loot and death sound belong here
// rather than in Hit, so they come with any clear.
void BossCube::OnClear() {
  if (isDirty) return;
  isDirty = true;
  if (_fsmBoss) {
    BattleManagers::Fsm().DestroyFsm<BossCube>();
    // With the pointer null, a late ChangeSkillState returns early instead of using the destroyed
    // machine.
    _fsmBoss = nullptr;
  }
  engine::Tweens::Kill(*tran);
  AudioManager::Instance().PlaySound("Sound/bossdeath");
  // Drops are placed at the boss's world position, so this comes before the base class clears the
  // block.
  Drop();
  CubeObject::OnClear();
}

void BossCube::Drop() {
  engine::Random& random = engine::Random::Shared();
  GameDataHelper& data = GameDataHelper::Instance();
  const engine::Vector3 p = tran->Position();
  // The upper bound is exclusive, as the lane pick in BossCreateCubeState also relies on: two to
  // four diamonds and one to three boxes.
  const int diamonds = random.Range(2, 5);
  const int boxes = random.Range(1, 4);
  GameItemMgr* mgr = BattleManagers::itemMgr();
  if (!mgr) return;
  for (int i = 0; i < diamonds; ++i) {
    if (auto* item = mgr->Spawn<DiamondItem>()) {
      item->id = data.GetItemStruct(3).ID;
      item->angle = static_cast<float>(random.Range(0, 140));
      item->OnShow({data.GetGamingDiamondValue(), {p.x, p.y}});
    }
  }
  for (int i = 0; i < boxes; ++i) {
    if (auto* item = mgr->Spawn<PlaneItem>()) {
      item->id = data.GetItemStruct(4).ID;
      item->angle = static_cast<float>(random.Range(0, 140));
      item->OnShow({std::any{}, {p.x, p.y}});
    }
  }
}

// --- states ------------------------------------------------------------------------------

void BossStateBase::OnInit(Fsm& fsm) {
  BossCube& boss = fsm.owner();
  _tran = &boss.GetTransform();
  _startInitY = boss.StartInitY;
  _borderW = HalfW() - boss.wide * 0.5f;
  _borderH = boss.height * 0.5f - HalfH();
}

void BossIdleState::OnEnter(Fsm& fsm) {
  // The base call copies the skill config, from which the duration below is read.
  BossStateBase::OnEnter(fsm);
  _direction = 1;
  _curTime = 0;
  _isFinish = false;
  _skillDuration = static_cast<float>(_bossSkillConfig.SkillDuration);
}

void BossIdleState::OnUpdate(Fsm& fsm, float t, float /*real*/) {
  engine::Vector3 p = _tran->LocalPosition();
  // Puts back any height left over from a sprint, whose climb moves in whole ticks and may stop
  // slightly off.
  if (std::fabs(p.y - _startInitY) > 0.01f) p.y = _startInitY;
  // Turns only when heading outwards, so a boss carried past the border by a long tick comes back
  // instead of flipping on each tick.
  if (_direction < 0 && p.x <= -_borderW) {
    _direction = 1;
  } else if (_direction > 0 && p.x >= _borderW) {
    _direction = -1;
  }
  p.x += static_cast<float>(_direction) * t * static_cast<float>(_bossSkillConfig.MoveSpeed);
  _tran->SetLocalPosition(p);
  // The end is reported on the tick after the time is used up, and once only. The sway above goes
  // on regardless, so the boss keeps moving if no other state takes over.
  if (_curTime < _skillDuration) {
    _curTime += t;
  } else if (!_isFinish) {
    _isFinish = true;
    fsm.owner().StateFinish();
  }
}

std::vector<int> BossCreateCubeState::RowCounts(int rows, int total) {
  std::vector<int> counts;
  if (rows < 1 || total < 1) return counts;
  // Integer division rounded up: 7 blocks over 3 rows give (7 + 2) / 3 = 3 per row, so the rows
  // hold 3, 3 and 1.
  const int perRow = (total + rows - 1) / rows;
  for (int r = 0; r < rows; ++r) {
    counts.push_back(r == rows - 1 ? total - perRow * (rows - 1) : perRow);
  }
  return counts;
}

// Lays all the blocks at once, hidden and motionless, and leaves it to OnUpdate to reveal them
// after CubeDelay. Without a cube manager the list stays empty and the state still runs out its
// delay, so the skill order goes on.
void BossCreateCubeState::OnEnter(Fsm& fsm) {
  BossStateBase::OnEnter(fsm);
  _delayTime = static_cast<float>(_bossSkillConfig.CubeDelay);
  _cubeList.clear();
  _isTrrigerCreate = false;
  _curTime = 0;
  CubeManager* manager = BattleManagers::cubeMgr();
  if (!manager) return;
  BossCube& boss = fsm.owner();
  GameDataHelper& data = GameDataHelper::Instance();
  const float rate = data.GetBossSkillCubeHp(static_cast<float>(_bossSkillConfig.CubeHpRate));
  const std::string layout = G::cubeJson.empty() ? "Cube/cube_common" : G::cubeJson[0].PrefabeName;
  engine::Random& random = engine::Random::Shared();
  std::vector<CubeObject*> laid;
  std::vector<bool> warned(5, false);
  const std::vector<int> counts = RowCounts(_bossSkillConfig.CubeRow, _bossSkillConfig.CubeNums);
  for (int r = 0; r < static_cast<int>(counts.size()); ++r) {
    // Each row draws its lanes from a fresh list and removes the one picked, so no two blocks of a
    // row share a lane. This is also why a row is capped at five.
    std::vector<int> lanes = {0, 1, 2, 3, 4};
    int count = std::min(counts[r], 5);
    float pool = data.GetCubeTotalHp(rate, count);
    for (int k = 0, n = std::min(counts[r], 5); k < n; ++k) {
      const int pick = random.Range(0, static_cast<int>(lanes.size()));
      const int lane = lanes[pick];
      lanes.erase(lanes.begin() + pick);
      auto* cube = manager->SpawnNewCube<CommonCube>(layout);
      if (!cube) continue;
      float hp;
      // Blocks draw their hit points from the row's pool until 1 or less is left. The rest get
      // half the rate but at least 1: a rate of 10 gives 5, a rate of 1 gives 1.
      if (count > 0 && pool > 1) {
        hp = data.GetCubeHp(rate, 0);
        pool -= hp;
        --count;
      } else {
        hp = std::max(1.0f, rate * 0.5f);
      }
      CubeArg arg{hp,
                  lane,
                  r,
                  true,
                  -HalfH() * 0.5f - boss.height,
                  static_cast<float>(_bossSkillConfig.CubeSpeed)};
      cube->OnInit(arg);
      _cubeList.emplace_back(cube);
      laid.push_back(cube);
      // One warning per lane for the whole skill, however many rows put a block there.
      if (!warned[lane]) {
        warned[lane] = true;
        if (auto* tip =
                EffectHelper::Instance().SpawnEffect<EffectComponent>("Effect/eff_boss_tip")) {
          tip->GetTransform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75),
                                        false);
          tip->GetTransform().SetLocalPosition({cube->GetTransform().LocalPosition().x, 0, 0});
          tip->OnPlay();
        }
      }
    }
  }
  manager->AddCubes(laid);
  AudioManager::Instance().PlaySound("Sound/warning3");
}

void BossCreateCubeState::OnUpdate(Fsm& fsm, float t, float /*real*/) {
  if (_curTime < _delayTime) {
    _curTime += t;
    return;
  }
  if (_isTrrigerCreate) return;
  _isTrrigerCreate = true;
  // Blocks may have been destroyed or cleared during the delay, so each Ref is checked before its
  // fade starts.
  for (auto& ref : _cubeList) {
    if (CommonCube* cube = ref.Get(); cube && !cube->isDirty) cube->ShowAlphaAnim();
  }
  fsm.owner().StateFinish();
}

void BossSprintState::OnEnter(Fsm& fsm) {
  BossStateBase::OnEnter(fsm);
  _curTime = 0;
  _isFinish = _isTrriWarning = _isTrriSprint = _isFinishSprint = false;
  _dealySkillTime = static_cast<float>(_bossSkillConfig.SprintDelay);
  const float speed = static_cast<float>(_bossSkillConfig.SprintSpeed);
  // Time to cover the distance one way: from 320 down to -540 at speed 860 takes 1 second. A speed
  // of 0 gives 0 instead of a division by zero.
  _skillPlayTime = speed != 0 ? std::fabs((_startInitY - _borderH) / speed) : 0;
}

// One clock runs through four windows: warn, ram, hold, climb. With a delay, travel and hold of 1
// second each, the ram starts at 1, the hold at 2, the climb at 3, and the skill ends at 4.
void BossSprintState::OnUpdate(Fsm& fsm, float t, float /*real*/) {
  BossCube& boss = fsm.owner();
  _curTime += t;
  const float d = _dealySkillTime, p = _skillPlayTime, s = _skillStatyTime;
  const float speed = static_cast<float>(_bossSkillConfig.SprintSpeed);
  engine::Vector3 pos = _tran->LocalPosition();
  if (_curTime < d) {
    if (!_isTrriWarning && boss.ErrorRender) {
      _isTrriWarning = true;
      engine::Tweens::Fade(*boss.ErrorRender, 1, 0.5f).SetLoops(-1, engine::LoopType::Yoyo);
    }
  } else if (_curTime < d + p) {
    if (pos.y > _borderH) {
      if (!_isTrriSprint) {
        _isTrriSprint = true;
        AudioManager::Instance().PlaySound("Sound/rush");
      }
      pos.y -= speed * t;
      _tran->SetLocalPosition(pos);
    }
  } else if (_curTime < d + p + s) {
    if (!_isFinishSprint) {
      _isFinishSprint = true;
      // Ticks rarely add up to the exact distance, so the hold begins by snapping the boss to the
      // bottom.
      if (std::fabs(pos.y - _borderH) > 0.01f) _tran->SetLocalPosition({pos.x, _borderH, pos.z});
    }
  } else if (_curTime < d + 2 * p + s) {
    if (pos.y <= _startInitY) {
      pos.y += speed * t;
      _tran->SetLocalPosition(pos);
    }
  } else if (!_isFinish) {
    _isFinish = true;
    if (_isTrriWarning && boss.ErrorRender) {
      // The warning fade loops without end, so it must be killed before the fade to 0 can settle.
      engine::Tweens::Kill(*boss.ErrorRender);
      engine::Tweens::Fade(*boss.ErrorRender, 0, 0.2f);
    }
    boss.StateFinish();
  }
}
