/*
 * Runs the gift block and the pickup blocks from placement to removal. Both fall at the shared
 * block speed and clear themselves below the screen. The gift block loses hit points through Hit,
 * which on death handles the count, chips, drop and sound in one place. A pickup block ignores
 * hits; touching the aircraft spawns the matching pickup and applies it at once, while touching
 * the magnet area only switches the block's movement from falling to chasing the leader.
 */
#include "game/battle/blocks/ItemCubes.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/pickups/GameItemMgr.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/VibrateUtil.h"

using G = GameGlobalData;

namespace {
// The centre height at which a block has fully left the screen: with height 2 and a half screen of
// 10, the border is -11 and the block's top edge sits at -10.
float BottomBorder(float height) {
  return -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}
void Fall(engine::Transform& tran, float time) {
  tran.SetLocalPosition(tran.LocalPosition() - engine::Vector3{0, G::cubeMoveSpeed * time, 0});
}
}  // namespace

// --- ItemCube ----------------------------------------------------------------------------

void ItemCube::OnStart() {
  _border = BottomBorder(height);
}

void ItemCube::OnInit(CubeArg data) {
  _isDie = false;
  isDirty = false;
  _hp = _originHp = data.hp;
  if (txtMeshPro) txtMeshPro->SetText(GameUtils::FloatToUnit(_hp));
  if (sprHitLight) sprHitLight->GetGameObject().SetActive(false);
  tran->SetLocalScale({1, 1, 1});
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  // Worked out again here, so the border fits the current size even if OnInit runs before OnStart.
  _border = BottomBorder(height);
}

void ItemCube::OnUpdate(float time) {
  if (isDirty) return;
  Fall(*tran, time);
  if (tran->LocalPosition().y <= _border) OnClear();
}

void ItemCube::Hit(float atk) {
  // Rounding down makes a fractional attack cost a whole point: 5 less 0.5 leaves 4, and 3 less
  // 2.5 leaves 0, which breaks the block.
  _hp = std::floor(_hp - atk);
  if (_hp > 0) {
    if (txtMeshPro) txtMeshPro->SetText(GameUtils::FloatToUnit(_hp));
    SetHitEffect();
    return;
  }
  _isDie = true;
  ++G::cubeKillCount;
  // Sets isDirty, after which TakeBullet and PlaneBreaksThrough turn away further contacts, so one
  // death is not counted again by a second bullet.
  OnClear();
  VibrateUtil::Medium();
  if (auto* effect =
          EffectHelper::Instance().SpawnEffect<EffectComponent>("Effect/eff_cube_itemcube_chip")) {
    effect->GetTransform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75),
                                     false);
    effect->GetTransform().SetPosition(tran->Position());
    effect->OnPlay();
  }
  if (BattleManagers::itemMgr()) {
    const engine::Vector3 p = tran->Position();
    DropPickup(BattleManagers::itemMgr()->GetDropID(1), {p.x, p.y}, 10);
  }
  AudioManager::Instance().PlaySpeciSound("Sound/break2");
}

void ItemCube::SetHitEffect() {
  FlashHit(*tran, {1.1f, 1.1f}, _tweenHit, sprHitLight.Get());
}

void ItemCube::OnTrigger(engine::Collider2D& col) {
  const engine::GameObject& other = col.GetGameObject();
  if (other.CompareTag("Bullet")) {
    TakeBullet(other, _isDie, 8);
    return;
  }
  if (other.CompareTag("Plane")) {
    // The hit exceeds the remaining points by 100, so it always takes the death path in Hit.
    if (PlaneBreaksThrough()) Hit(_hp + 100);
  }
}

// --- ItemPickupCube ----------------------------------------------------------------------

void ItemPickupCube::OnStart() {
  _border = BottomBorder(height);
}

void ItemPickupCube::OnInit(CubeArg data) {
  _isMagnet = false;
  isDirty = false;
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  _border = BottomBorder(height);
}

void ItemPickupCube::OnUpdate(float time) {
  if (isDirty) return;
  // A pulled block no longer falls or checks the border. If the aircraft goes down, the flag drops
  // and the block resumes falling from where it is on the next step.
  if (_isMagnet) {
    if (G::isDie) {
      _isMagnet = false;
      return;
    }
    if (engine::Transform* leader = PlayerManager::Instance().GetLeader()) {
      const engine::Vector3 diff = leader->LocalPosition() - tran->LocalPosition();
      const float distance = diff.Magnitude();
      if (distance > 0) {
        // Moves towards the leader at 10 units per second without overshooting: with 0.1 left and
        // a step of 0.02 s, the reach is 0.2 but the block moves 0.1 and lands on the leader. The
        // distance check above avoids dividing by zero.
        tran->SetLocalPosition(tran->LocalPosition() +
                               diff / distance * std::min(time * 10, distance));
      }
    }
    return;
  }
  Fall(*tran, time);
  if (tran->LocalPosition().y <= _border) OnClear();
}

namespace {
// Spawns the pickup and triggers it on the player straight away, with the duration taken from the
// item table. The id must match T, since it selects that table row and is also stored on the
// pickup.
template <class T>
void CollectPowerUp(int id) {
  GameItemMgr* mgr = BattleManagers::itemMgr();
  if (!mgr) return;
  T* item = mgr->Spawn<T>();
  if (!item) return;
  item->id = id;
  item->SetTriggerPlayer(static_cast<float>(GameDataHelper::Instance().GetItemStruct(id).Time));
}
}  // namespace

// Without an item manager nothing is granted, yet OnTrigger still clears the block.
void ItemPickupCube::Collect() {
  GameItemMgr* mgr = BattleManagers::itemMgr();
  if (!mgr) return;
  switch (kind) {
    case Kind::Diamond:
      if (auto* item = mgr->Spawn<DiamondItem>()) item->SetTriggerPlayer(1.0f);
      break;
    case Kind::Gold:
      // One gold, not a dropped coin's value.
      if (auto* item = mgr->Spawn<GoldItem>()) item->SetTriggerPlayer(1.0);
      break;
    case Kind::DoubleAtk:
      CollectPowerUp<DoubleAtkItem>(5);
      break;
    case Kind::Magnet:
      CollectPowerUp<MagnetItem>(6);
      break;
    case Kind::Shield:
      CollectPowerUp<ShieldItem>(7);
      break;
    case Kind::Super:
      CollectPowerUp<SuperItem>(8);
      break;
  }
}

void ItemPickupCube::OnTrigger(engine::Collider2D& col) {
  if (isDirty || G::isDie) return;
  const engine::GameObject& other = col.GetGameObject();
  if (other.CompareTag("Plane")) {
    Collect();
    OnClear();
  } else if (other.CompareTag("Magnet")) {
    // Only records the contact; OnUpdate does the pulling from the next step on.
    _isMagnet = true;
  }
}
