/*
 * Runs a numbered block: OnInit places and colours it, OnUpdate moves it until it leaves the
 * screen, and OnTrigger turns contacts into Hit, which either updates number and colour or kills
 * the block and drops its items. Blocks laid by the boss start hidden and take no contacts until
 * ShowAlphaAnim has faded them in. Colours depend on the shared G::cubeHpSubRate, so that rate
 * must be set before a block is coloured.
 */
#include "game/battle/blocks/CommonCube.h"

#include <cmath>
#include <string>

#include "engine/base/Random.h"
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
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/VibrateUtil.h"

using G = GameGlobalData;

void CommonCube::OnAwake() {
  MeasureSize(sprRenderer.Get());
}

void CommonCube::OnStart() {
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void CommonCube::OnInit(CubeArg data) {
  _isDie = false;
  isDirty = false;
  _hp = _originHp = data.hp;
  // In endless mode the rate already in G::cubeHpSubRate is kept. It has to be current before
  // SetSpriteRenderer below divides by it.
  if (G::gameType != LevelType::Endless) {
    G::cubeHpSubRate = GameDataHelper::Instance().GetSubLevelHpRate(G::levelID, G::levelProgress,
                                                                    G::levelDynamicRate);
  }
  SetText();
  if (type == CommonCubeType::Gold) {
    _originHpIndex = 9;
  } else {
    SetSpriteRenderer();
    // Bands 1 to 4 become indexes 0 to 3. The index keeps the starting colour, so the chips and
    // the bullet still get it after hits have changed the sprite.
    _originHpIndex = _hpIndex - 1;
  }
  _isBossCreate = data.isBossCreate_;
  const engine::Color color = _isBossCreate ? _alphaColor : engine::Color::White();
  if (txtMeshPro) txtMeshPro->SetColor(color);
  if (sprRenderer) sprRenderer->SetColor(color);
  // While this is set the block neither moves nor reacts to contacts.
  _isShowing = _isBossCreate;
  _cubeMoveSpeed = data.moveSpeed_;
  if (sprHitLight) sprHitLight->GetGameObject().SetActive(false);
  tran->SetLocalScale({1, 1, 1});
  tran->SetLocalPosition(
      GridPosition(wide, height, data.columnIndex, data.rowIndex, data.offsetInitY_));
  // The border depends on the size only; a block initialised before its Start has it now.
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

// Compares hit points with the level's rate, not as they are: 300 points at a rate of 100 are
// judged as 3. A rate of 0 counts as 1, which avoids dividing by zero.
int CommonCube::ColorBand(float hp) {
  const float rate = G::cubeHpSubRate != 0 ? G::cubeHpSubRate : 1.0f;
  const float x = hp / rate;
  if (x < CubeColor::cubeColorChangeVale1) return 1;
  if (x < CubeColor::cubeColorChangeVale2) return 2;
  if (x < CubeColor::cubeColorChangeVale3) return 3;
  return 4;
}

void CommonCube::SetSpriteRenderer() {
  const int band = ColorBand(_hp);
  // Most hits stay within a band, so the sprite is set only when the band changes.
  if (band == _hpIndex) return;
  _hpIndex = band;
  if (sprRenderer)
    sprRenderer->SetSprite("Sprite/sprite_game", "cube_common_" + std::to_string(band));
}

void CommonCube::OnUpdate(float time) {
  if (isDirty) return;
  // Ordinary blocks share the global scroll speed; those laid by the boss use the speed from their
  // CubeArg, and only once shown.
  if (!_isBossCreate) {
    tran->SetLocalPosition(tran->LocalPosition() - engine::Vector3{0, G::cubeMoveSpeed * time, 0});
  } else if (!_isShowing) {
    tran->SetLocalPosition(tran->LocalPosition() - engine::Vector3{0, _cubeMoveSpeed * time, 0});
  }
  if (tran->LocalPosition().y <= _border) OnClear();
}

void CommonCube::Hit(float atk) {
  // Rounding down keeps the number whole, so a fraction of damage costs a full point: 10 less 2.5
  // leaves 7.
  _hp = std::floor(_hp - atk);
  if (_hp <= 0) {
    _isDie = true;
    OnClear();
    VibrateUtil::Light();
    SetDieEffect();
    if (type == CommonCubeType::Gold) {
      SetGoldLevelItem();
    } else {
      SetGameItem();
    }
    AudioManager::Instance().PlaySpeciSound("Sound/break1");
    ++G::cubeKillCount;
    return;
  }
  SetText();
  SetHitEffect();
  if (type != CommonCubeType::Gold) SetSpriteRenderer();
}

void CommonCube::SetText() {
  if (txtMeshPro) txtMeshPro->SetText(GameUtils::FloatToUnit(_hp));
}

void CommonCube::SetHitEffect() {
  FlashHit(*tran, {_hitScale.x, _hitScale.y}, _tweenHit, sprHitLight.Get());
}

void CommonCube::ShowAlphaAnim() {
  // Earlier fades are killed first, so two tweens never pull the same alpha in different
  // directions.
  if (txtMeshPro) engine::Tweens::Kill(*txtMeshPro);
  if (sprRenderer) engine::Tweens::Kill(*sprRenderer);
  if (txtMeshPro) engine::Tweens::Fade(*txtMeshPro, 1, 0.5f);
  if (!sprRenderer) {
    // With no sprite there is no fade whose end could clear the flag, so the block becomes active
    // at once.
    _isShowing = false;
    return;
  }
  engine::Ref<CommonCube> self(this);
  // The block starts to move and take hits when this fade ends, half a second later. The Ref
  // covers a block destroyed before then.
  engine::Tweens::Fade(*sprRenderer, 1, 0.5f).OnComplete([self] {
    if (CommonCube* cube = self.Get()) cube->_isShowing = false;
  });
}

void CommonCube::SetDieEffect() {
  const char* path = type == CommonCubeType::Gold   ? "Effect/eff_cube_gold_chip"
                     : type == CommonCubeType::Boss ? "Effect/eff_cube_boss_chip"
                                                    : "Effect/eff_cube_chip";
  auto* effect = EffectHelper::Instance().SpawnEffect<ParticleEffectComponent>(path);
  if (!effect) return;
  // Gold and boss chips keep the colours of their own effects; the range check guards the colour
  // table against an index outside it.
  if (type != CommonCubeType::Gold && type != CommonCubeType::Boss && _originHpIndex >= 0 &&
      _originHpIndex < static_cast<int>(CubeColor::cubeColor.size())) {
    effect->SetColorRenderer(CubeColor::cubeColor[_originHpIndex]);
  }
  engine::Transform& layer = UIViewManager::Instance().GetLayerTran(G::LAYER_SPRITE_75);
  effect->GetTransform().SetParent(&layer, false);
  // Set after SetParent, which does not keep the world position, so the chips appear where the
  // block was.
  effect->GetTransform().SetPosition(tran->Position());
  effect->OnPlay();
}

void CommonCube::SetGameItem() {
  if (!BattleManagers::itemMgr()) return;
  const int id = BattleManagers::itemMgr()->GetDropID(0);
  const engine::Vector3 p = tran->Position();
  DropPickup(id, {p.x, p.y}, 9);
}

void CommonCube::SetGoldLevelItem() {
  // The upper bound is exclusive, so a gold block gives two or three coins.
  const int count = engine::Random::Shared().Range(2, 4);
  const engine::Vector3 p = tran->Position();
  GameDataHelper& data = GameDataHelper::Instance();
  const int id = data.GetItemStruct(1).ID;
  for (int i = 0; i < count; ++i) ShowPickup<GoldItem>(id, data.GetGamingGoldValue(1), {p.x, p.y});
}

void CommonCube::OnTrigger(engine::Collider2D& col) {
  if (_isShowing) return;
  const engine::GameObject& other = col.GetGameObject();
  if (other.CompareTag("Bullet")) {
    if (_isDie || isDirty) return;
    auto* bullet = other.GetComponent<Bullet>();
    // A bullet already spent is skipped, so it cannot damage a second block it touches.
    if (!bullet || bullet->isDirty) return;
    if (G::isSuper) IsSuperTriggerBullet();
    Hit(bullet->atk());
    bullet->OnTriggerLogic(_originHpIndex);
    return;
  }
  if (other.CompareTag("Plane")) {
    if (PlaneBreaksThrough()) IsSuperHit();
  }
}
