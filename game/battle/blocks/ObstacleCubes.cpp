/*
 * Drives the obstacles that carry no visible number: the missile, the sideways mover and the fixed
 * block. The missile is a small state machine that falls unseen to the top edge, shows a warning
 * tip, waits, then drops. The mover and the fixed block share ObstacleContact, under which
 * ordinary bullets do no damage and only a super aircraft breaks them. All three end the run when
 * they touch an aircraft that can be hurt, and they clear themselves after leaving the bottom of
 * the screen.
 */
#include "game/battle/blocks/ObstacleCubes.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/effects/ParticleEffectComponent.h"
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
engine::Transform& Layer() {
  return UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75);
}

// Parents the effect first and sets the world position afterwards, so the layer's own transform
// does not shift it. Returns null when nothing was spawned, and leaves OnPlay to the caller so
// that it can set the effect up first.
EffectComponent* EffectAt(const char* path, engine::Vector3 world) {
  auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(path);
  if (!effect) return nullptr;
  effect->GetTransform().SetParent(&Layer(), false);
  effect->GetTransform().SetPosition(world);
  return effect;
}

void Chips(engine::Vector3 world) {
  // Only a ParticleEffectComponent can take the colour; the cast also turns a failed spawn into
  // null.
  if (auto* effect =
          dynamic_cast<ParticleEffectComponent*>(EffectAt("Effect/eff_cube_chip", world))) {
    effect->SetColorRenderer(CubeColor::fixedCubeColor);
    effect->OnPlay();
  }
}

void Fall(engine::Transform& tran, float speed, float time) {
  tran.SetLocalPosition(tran.LocalPosition() - engine::Vector3{0, speed * time, 0});
}
}  // namespace

// --- MissileCube -------------------------------------------------------------------------

void MissileCube::OnStart() {
  // Both borders are centre heights at which the block just touches the screen from outside, above
  // and below.
  _borderTop = height * 0.5f + HalfH();
  _borderBottom = -HalfH() - height * 0.5f;
}

void MissileCube::OnInit(CubeArg data) {
  isDirty = false;
  if (sprMissile) sprMissile->GetGameObject().SetActive(false);
  _curTime = 0;
  _state = MissileState::Ready;
  _effComponent = nullptr;
  _preDir = -1;
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  const float x0 = tran->LocalPosition().x;
  // The tip may stray one block width to either side of the lane: with the lane at x 1 and wide 2,
  // it stays between -1 and 3. This needs the position set above.
  _minMove = {x0 - wide, 0};
  _maxMove = {x0 + wide, 0};
  // Sets the borders from here as well, so they are valid for the first update whether or not
  // OnStart has run.
  OnStart();
}

// Slows missiles in early levels. The limits are inclusive: level 40 gives 0.5, levels 41 to 100
// give 0.75, and level 101 gives 1.
float MissileCube::LevelFactor() {
  const int level = G::actualLevelID();
  return level <= 40 ? 0.5f : level <= 100 ? 0.75f : 1.0f;
}

float MissileCube::GetMoveSpeed() const {
  return moveSpeed * LevelFactor();
}
float MissileCube::GetFollowSpeed() const {
  return G::cubeMoveSpeed * LevelFactor();
}

// Runs one state per step: Ready falls to the top edge, Wait lasts a single step to show the tip
// and sound the warning, Waiting counts the time, and Fall drops the missile. A state set here
// takes effect on the next step.
void MissileCube::OnUpdate(float time) {
  if (isDirty) return;
  switch (_state) {
    case MissileState::Ready:
      Fall(*tran, G::cubeMoveSpeed, time);
      if (tran->LocalPosition().y <= _borderTop) _state = MissileState::Wait;
      break;
    case MissileState::Wait:
      _state = MissileState::Waiting;
      // The tip sits at the missile's x but at world height 0, since the missile itself is still
      // above the screen.
      if (EffectComponent* tip = EffectAt("Effect/eff_missile_tip", {tran->Position().x, 0, 0})) {
        tip->OnPlay();
        // Kept so that the tip can be steered while waiting and cleared when the missile is hit.
        _effComponent = tip;
      }
      AudioManager::Instance().PlaySound("Sound/warning1");
      break;
    case MissileState::Waiting:
      _curTime += time;
      if (_curTime >= waitTime) {
        _state = MissileState::Fall;
        // A Move missile drops where its tip has wandered, not in its first lane. If the tip is
        // already gone, it keeps the lane.
        if (type == MissileType::Move) {
          if (EffectComponent* tip = _effComponent.Get()) {
            engine::Vector3 p = tran->Position();
            p.x = tip->GetTransform().Position().x;
            tran->SetPosition(p);
          }
        }
        if (sprMissile) sprMissile->GetGameObject().SetActive(true);
        AudioManager::Instance().PlaySound("Sound/missile");
      }
      if (type == MissileType::Move) SteerTip(time);
      break;
    case MissileState::Fall:
      Fall(*tran, GetMoveSpeed(), time);
      if (tran->LocalPosition().y <= _borderBottom) OnClear();
      break;
  }
}

void MissileCube::SteerTip(float time) {
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  EffectComponent* tip = _effComponent.Get();
  if (!leader || !tip) return;
  engine::Transform& t = tip->GetTransform();
  // Picks a side from world positions and has no neutral value, so a tip level with the leader
  // steps right.
  _dir = t.Position().x > leader->Position().x ? -1 : 1;
  engine::Vector3 p = t.LocalPosition();
  // Follows the leader at the block speed scaled by level: a block speed of 4 at level 50 gives 3
  // units per second. The clamp below lets the player outrun the tip.
  p.x += GetFollowSpeed() * time * static_cast<float>(_dir);
  p.x = std::clamp(p.x, _minMove.x, _maxMove.x);
  t.SetLocalPosition({p.x, 0, p.z});
}

// The attack is ignored, so any hit destroys the missile. The tip hangs under the layer, not under
// the missile, and therefore has to be cleared separately.
void MissileCube::Hit(float /*atk*/) {
  if (isDirty) return;
  if (EffectComponent* tip = _effComponent.Get()) tip->OnClear();
  Chips(tran->Position());
  OnClear();
}

void MissileCube::OnTrigger(engine::Collider2D& col) {
  // Bullets carry another tag and return here, so they pass through the missile.
  if (isDirty || !col.GetGameObject().CompareTag("Plane") || G::isDie) return;
  if (!GameDataHelper::Instance().IsUnHurt()) {
    // The blast is its own object under the layer, so it goes on playing after the missile is
    // cleared.
    if (EffectComponent* blast = EffectAt("Effect/eff_cube_missile_bomb", tran->Position())) {
      blast->OnPlay();
    }
    if (EffectComponent* tip = _effComponent.Get()) tip->OnClear();
    OnClear();
    ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
  } else if (G::isSuper) {
    Hit(0);
  }
}

// --- shared contact of the moving and fixed blocks ---------------------------------------

void ObstacleContact(CubeObject& cube, bool isDie, engine::Collider2D& col) {
  const engine::GameObject& other = col.GetGameObject();
  if (other.CompareTag("Bullet")) {
    if (isDie || cube.isDirty) return;
    auto* bullet = other.GetComponent<Bullet>();
    if (!bullet || bullet->isDirty) return;
    // The only bullet damage these blocks take: 101 against the 1 hit point set in OnInit leaves
    // -100. Without super the block loses nothing, but the bullet still plays its hit below.
    if (G::isSuper) cube.Hit(1 + 100);
    bullet->OnTriggerLogic(7);
  } else if (other.CompareTag("Plane")) {
    if (G::isDie || cube.isDirty) return;
    // The order matters: an aircraft that can be hurt fails the run, one that is merely protected
    // passes with no effect, and one that is super as well breaks the block.
    if (!GameDataHelper::Instance().IsUnHurt()) {
      ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
    } else if (G::isSuper) {
      cube.Hit(cube.hp() + 100);
    }
  }
}

// --- MoveCube ----------------------------------------------------------------------------

void MoveCube::Borders() {
  _borderH = -height * 0.5f - HalfH();
  // The furthest the centre may go sideways: with a half screen of 5 and wide 2 this is 4, where
  // the block's edge meets the screen edge.
  _borderW = HalfW() - wide * 0.5f;
  _borderTop = HalfH();
}

void MoveCube::OnStart() {
  Borders();
}

void MoveCube::OnInit(CubeArg data) {
  isDirty = false;
  _isDie = false;
  _isMove = false;
  _hp = 1;
  // Must come before SetArrow, which reads _direction.
  SetDirection();
  SetArrow();
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  Borders();
}

void MoveCube::SetDirection() {
  switch (dir) {
    case MoveCubeDir::Left:
      _direction = 1;
      break;
    case MoveCubeDir::Right:
      _direction = -1;
      break;
    default:
      _direction = engine::Random::Shared().Range(0, 100) < 50 ? -1 : 1;
      break;
  }
}

void MoveCube::SetArrow() {
  // The arrow's scale takes the sign opposite to the direction: moving towards positive x gives
  // -1. Tweening from one sign to the other makes the arrow flip over in 0.3 s.
  if (tranArrow) engine::Tweens::ScaleX(*tranArrow, static_cast<float>(-_direction), 0.3f);
}

void MoveCube::OnUpdate(float time) {
  if (isDirty) return;
  Fall(*tran, G::cubeMoveSpeed, time);
  if (tran->LocalPosition().y <= _borderH) OnClear();
  // Stays set once the centre has reached the top edge, so sideways movement starts only when the
  // block is half in view.
  if (tran->LocalPosition().y <= _borderTop) _isMove = true;
  if (!_isMove) return;
  const float x = tran->LocalPosition().x;
  // Testing the direction along with the position turns the block once per edge. Without it, a
  // block still slightly past the edge on the next step would turn again and jitter there.
  if (_direction < 0 && x <= -_borderW) {
    _direction = 1;
    SetArrow();
  } else if (_direction > 0 && x >= _borderW) {
    _direction = -1;
    SetArrow();
  }
  engine::Vector3 p = tran->LocalPosition();
  // Sideways speed is 5 units per second and does not depend on the falling speed.
  p.x += 5 * engine::Time::DeltaTime() * static_cast<float>(_direction);
  tran->SetLocalPosition(p);
}

void MoveCube::Hit(float atk) {
  // A block already broken ignores further hits, so it is cleared and vibrates once.
  if (_isDie) return;
  _hp = std::floor(_hp - atk);
  if (_hp > 0) return;
  _isDie = true;
  OnClear();
  VibrateUtil::Medium();
}

void MoveCube::OnTrigger(engine::Collider2D& col) {
  ObstacleContact(*this, _isDie, col);
}

// --- FixedCube ---------------------------------------------------------------------------

void FixedCube::OnInit(CubeArg data) {
  _hp = 1;
  isDirty = false;
  _isDie = false;
  // Depends on the height measured in advance; this block sets its border here only.
  _border = -height * 0.5f - HalfH();
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
}

void FixedCube::OnUpdate(float time) {
  if (isDirty) return;
  Fall(*tran, G::cubeMoveSpeed, time);
  if (tran->LocalPosition().y <= _border) OnClear();
}

void FixedCube::Hit(float atk) {
  if (_isDie) return;
  // Not rounded down, unlike MoveCube::Hit: an attack of 0.5 leaves this block at 0.5 and
  // standing, while the mover would floor to 0 and break.
  _hp -= atk;
  if (_hp > 0) return;
  _isDie = true;
  OnClear();
  Chips(tran->Position());
}

void FixedCube::OnTrigger(engine::Collider2D& col) {
  ObstacleContact(*this, _isDie, col);
}
