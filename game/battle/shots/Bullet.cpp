#include "game/battle/shots/Bullet.h"

#include <cmath>

#include "engine/physics/Collider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/shots/BulletManager.h"
#include "game/core/Condition.h"
#include "game/core/GameGlobalData.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"

void Bullet::Awake() {
  _tran = &GetTransform();
  _renderers = GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
  _colliders = GetGameObject().GetComponentsInChildren<engine::Collider2D>(true);
}

void Bullet::Init() {
  isDirty = false;
  for (engine::Collider2D* c : _colliders) c->SetEnabled(true);
}

void Bullet::Clean() {
  _tran->SetLocalPosition({Condition::GAME_ITEM_HIDE_POS.x, Condition::GAME_ITEM_HIDE_POS.y, 0});
  isDirty = true;
  // Spent bullets all wait at one point: left on, every pair of them would touch.
  for (engine::Collider2D* c : _colliders) c->SetEnabled(false);
  if (_pool) _pool->Spent(*this);
}

void Bullet::SetParent(engine::Transform* parent) {
  _tran->SetParent(parent, false);
  if (!parent) return;
  const int depth = static_cast<int>(parent->LocalPosition().z);
  for (engine::SpriteRenderer* r : _renderers) r->SetSortingOrder(r->SortingOrder() + depth);
}

void SmallBullet::Awake() {
  Bullet::Awake();
  type = BulletType::SmallBullet;
  _renderer = _renderers.empty() ? nullptr : _renderers.front();
  if (_renderer) _wide = _renderer->Size().x * std::fabs(_renderer->GetTransform().LossyScale().x);
  _wideHalf = _wide * 0.5f;
  isDirty = false;
}

void SmallBullet::OnTriggerLogic(int value) {
  if (auto* effect = EffectHelper::Instance().SpawnEffect<ParticleEffectComponent>(
          "Effect/eff_plane_maingun_hit")) {
    engine::Transform& layer =
        UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
    effect->GetTransform().SetParent(&layer, false);
    effect->GetTransform().SetPosition(_tran->Position());
    if (value >= 0 && value < static_cast<int>(CubeColor::cubeColor.size())) {
      effect->SetColorParticles(CubeColor::cubeColor[value]);
    }
    effect->OnPlay();
  }
  AudioManager::Instance().PlaySound("Sound/hitbrick");
  Clean();
}

void SmallBullet::Clean() {
  engine::Tweens::Kill(*_tran);
  Bullet::Clean();
}
