/*
 * Carries a bomb block from its grid cell to its detonation. OnInit places it, OnUpdate scrolls it
 * down, and OnTrigger hands bullets to TakeBullet and a plane that breaks through to Hit. The hit
 * that uses up its points calls the subclass's Explode, which plays an effect and a sound and
 * starts one pooled blast at the block's position.
 */
#include "game/battle/blocks/BombCubes.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/BombBullets.h"
#include "game/battle/blocks/BulletManagerr.h"
#include "game/battle/shots/Bullet.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/VibrateUtil.h"

using G = GameGlobalData;

namespace {
void PlayEffect(const char* path, engine::Vector3 localPos) {
  auto* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(path);
  if (!effect) return;
  effect->GetTransform().SetParent(&UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75),
                                   false);
  effect->GetTransform().SetLocalPosition(localPos);
  effect->OnPlay();
}

// The blast gets only x and y, and cubeWH is half the block's width. Without a manager or a free
// blast the bomb still dies, but hits no neighbours.
template <class T>
void Blast(float cubeWH, engine::Vector3 pos) {
  if (!BattleManagers::bulletMgr()) return;
  if (T* blast = BattleManagers::bulletMgr()->SpawnNewBullet<T>())
    blast->OnPlay(cubeWH, {pos.x, pos.y});
}
}  // namespace

void BombCube::OnStart() {
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void BombCube::OnInit(CubeArg data) {
  _isDie = false;
  isDirty = false;
  _hp = _originHp = data.hp;
  SetText();
  if (sprHitLight) sprHitLight->GetGameObject().SetActive(false);
  tran->SetLocalScale({1, 1, 1});
  tran->SetLocalPosition(GridPosition(wide, height, data.columnIndex, data.rowIndex));
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void BombCube::OnUpdate(float time) {
  if (isDirty) return;
  tran->SetLocalPosition(tran->LocalPosition() - engine::Vector3{0, G::cubeMoveSpeed * time, 0});
  // The border is where the top edge leaves the screen: height 100 and half screen 640 give -690.
  // A bomb cleared here does not explode.
  if (tran->LocalPosition().y <= _border) OnClear();
}

void BombCube::SetText() {
  if (txtMeshPro) txtMeshPro->SetText(GameUtils::FloatToUnit(_hp));
}

void BombCube::Hit(float atk) {
  if (_isDie) return;
  _hp = std::floor(_hp - atk);
  if (_hp > 0) {
    SetText();
    return;
  }
  // Marked dead before Explode, so a hit coming back from the blast returns at the top. Explode
  // precedes OnClear because it reads the block's position.
  _isDie = true;
  Explode();
  OnClear();
}

void BombCube::OnTrigger(engine::Collider2D& col) {
  const engine::GameObject& other = col.GetGameObject();
  if (other.CompareTag("Bullet")) {
    TakeBullet(other, _isDie, ColorIndex());
  } else if (other.CompareTag("Plane")) {
    // Kills at any hit points: with 30 left the damage is 130, leaving -100.
    if (PlaneBreaksThrough()) Hit(_hp + 100);
  }
}

void BombAllCube::Explode() {
  VibrateUtil::Heavy();
  const engine::Vector3 p = tran->LocalPosition();
  PlayEffect("Effect/eff_cube_bomb_all", p);
  Blast<BombAllBullet>(wide * 0.5f, p);
  AudioManager::Instance().PlaySound("Sound/tnt", false);
}

void BombColumnCube::Explode() {
  VibrateUtil::Medium();
  const engine::Vector3 p = tran->LocalPosition();
  PlayEffect("Effect/eff_cube_bomb_columns", p);
  Blast<BombColumnBullet>(wide * 0.5f, p);
  AudioManager::Instance().PlaySound("Sound/shine", false);
}

void BombRowCube::Explode() {
  VibrateUtil::Medium();
  const engine::Vector3 p = tran->LocalPosition();
  // Only the effect is shifted down by 0.8; the blast starts at the block's own position.
  PlayEffect("Effect/eff_cube_bomb_row", p - engine::Vector3{0, 0.8f, 0});
  Blast<BombRowBullet>(wide * 0.5f, p);
  AudioManager::Instance().PlaySound("Sound/shine", false);
}
