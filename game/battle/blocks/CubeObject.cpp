/*
 * Implements what the block kinds share: clearing, grid placement, measuring, contact with bullets
 * and the aircraft, and the hit flash. TakeBullet applies its damage through the virtual Hit, so
 * the derived block decides how it dies, while PlaneBreaksThrough only answers and leaves the hit
 * to its caller.
 */
#include "game/battle/blocks/CubeObject.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeManager.h"
#include "game/battle/shots/Bullet.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Condition.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"

void CubeObject::OnClear() {
  isDirty = true;
  GetGameObject().GetScene().Destroy(GetGameObject());
  if (BattleManagers::cubeMgr()) BattleManagers::cubeMgr()->Remove(this);
}

engine::Vector3 CubeObject::GridPosition(float wide, float height, int column, int row,
                                         float offsetY) {
  const UIViewManager& views = UIViewManager::Instance();
  // Gives the block's centre. With wide 2, column 1 lies 3 units right of the left screen edge,
  // plus cubePosXOffset; with height 2, row 0 lies 1 unit above the top edge, just out of view.
  return {Condition::cubePosXOffset - views.screenWideHalf() + wide * 0.5f + wide * column,
          offsetY + views.screenHeightHalf() + height * 0.5f + height * row, 0};
}

void CubeObject::MeasureSize(engine::SpriteRenderer* sprite) {
  if (!sprite) sprite = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sprite) {
    // The drawn size, not the bounds: an unloaded sprite has none but still sizes.
    const engine::Vector2 size = sprite->Size();
    const engine::Vector3 scale = sprite->GetTransform().LossyScale();
    // A mirrored sprite has a negative scale; the absolute value keeps the size positive for the
    // grid and border sums.
    wide = size.x * std::fabs(scale.x);
    height = size.y * std::fabs(scale.y);
  }
}

void CubeObject::TakeBullet(const engine::GameObject& other, bool breaking, int colorIndex) {
  if (breaking || isDirty) return;
  auto* bullet = other.GetComponent<Bullet>();
  if (!bullet || bullet->isDirty) return;
  // Must come before Hit: starting from -1, a hit of any non-negative attack ends below zero, so
  // the block dies however many points it had.
  if (GameGlobalData::isSuper) _hp = -1;
  Hit(bullet->atk());
  bullet->OnTriggerLogic(colorIndex);
}

bool CubeObject::PlaneBreaksThrough() const {
  if (GameGlobalData::isDie || isDirty) return false;
  if (!GameDataHelper::Instance().IsUnHurt()) {
    ApplicationFacade::Instance().SendNotification(Commands::GAME_FAIL);
    return false;
  }
  return GameGlobalData::isSuper;
}

void CubeObject::FlashHit(engine::Transform& target, engine::Vector2 scale, engine::Tween& pulse,
                          engine::SpriteRenderer* light) {
  // Leaving here also skips the light, so rapid hits neither snap the scale back in mid-pulse nor
  // stack fades.
  if (pulse.IsActive()) return;
  target.SetLocalScale({1, 1, 1});
  pulse = engine::Tweens::Scale(target, {scale.x, scale.y, 1}, 0.06f)
              .SetLoops(2, engine::LoopType::Yoyo);
  if (!light) return;
  light->GetGameObject().SetActive(true);
  light->SetColor(engine::Color::White());
  // The block may be destroyed before the fade ends, so the callback holds a Ref and checks it
  // instead of keeping a bare pointer.
  engine::Ref<engine::SpriteRenderer> held(light);
  engine::Tweens::Fade(*light, 0.4f, 0.06f).OnComplete([held] {
    if (engine::SpriteRenderer* l = held.Get()) l->GetGameObject().SetActive(false);
  });
}
