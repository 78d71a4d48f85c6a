#include "game/battle/shots/Player.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Collider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/Condition.h"
#include "game/core/EngineExtensions.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/dev/TestData.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/VibrateUtil.h"

namespace {
engine::Transform& Layer75() {
  return UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75);
}
}  // namespace

// --- PlaneShield -------------------------------------------------------------------------

void PlaneShield::OnInit(engine::Transform* parent) {
  GetTransform().SetParent(parent, false);
  EngineExtensions::SetTransformOrigin(GetTransform());
  GetTransform().SetLocalScale({0.7f, 0.7f, 0.7f});
  GetGameObject().SetActive(false);
}

void PlaneShield::OnPlay() {
  GameGlobalData::isShield = true;
  GetGameObject().SetActive(true);
  if (!sprRenderer) return;
  engine::Tweens::Kill(*sprRenderer);
  sprRenderer->SetColor(engine::Color::White());
  engine::Ref<PlaneShield> self(this);
  engine::Tweens::Fade(*sprRenderer, 0, 0.2f)
      .SetLoops(15, engine::LoopType::Yoyo)
      .SetDelay(5)
      .OnComplete([self] {
        if (PlaneShield* shield = self.Get()) {
          shield->GetGameObject().SetActive(false);
          GameGlobalData::isShield = false;
        }
      });
}

void PlaneShield::OnStop() {
  if (sprRenderer) engine::Tweens::Kill(*sprRenderer);
  GetGameObject().SetActive(false);
  GameGlobalData::isShield = false;
}

// --- RoleBase ----------------------------------------------------------------------------

void RoleBase::Awake() {
  _tran = &GetTransform();
  _shooterTran = _tran->Find("ShooterPos");
  if (!_shooterTran) _shooterTran = _tran;
  _renderers = GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true);
}

void RoleBase::Init(PlayerVO vo, engine::Transform* parent) {
  GetGameObject().SetName(vo.name);
  SetParent(parent, -1);
  GameUtils::InitTranLocal(*_tran);
}

void RoleBase::SetParent(engine::Transform* parent, int orderInLayer) {
  if (parent) _tran->SetParent(parent, false);
  if (orderInLayer < 0 && parent) orderInLayer = static_cast<int>(parent->LocalPosition().z);
  if (orderInLayer < 0) orderInLayer = 0;
  for (engine::SpriteRenderer* r : _renderers) r->SetSortingOrder(r->SortingOrder() + orderInLayer);
}

// --- Player ------------------------------------------------------------------------------

void Player::Awake() {
  RoleBase::Awake();
  _collider2D = GetGameObject().GetComponent<engine::Collider2D>();
  _isTouch = false;
  _isShootWeapon = false;
  if (engine::GameObject* shield =
          engine::LayoutLoader::Instantiate("GameItem/plane_shield", nullptr)) {
    _shield = shield->GetComponent<PlaneShield>();
    if (PlaneShield* s = _shield.Get()) s->OnInit(tranShield ? tranShield.Get() : _tran.Get());
  }
}

void Player::Init(PlayerVO vo, engine::Transform* parent) {
  RoleBase::Init(vo, parent);
  const UIViewManager& views = UIViewManager::Instance();
  BORDER_X = views.screenWideHalf() - 0.0625f * views.screenHeightHalf();
  _playerVO = std::move(vo);
  _tran->SetLocalPosition(Condition::planeInitPos);
}

void RoleBase::MountShooter(ShooterVO vo, bool isChange) {
  if (_shooter && !isChange) {
    _shooter->Operation(vo);
  } else if (auto made = Vorskel::ShooterManager::Instance().Spawn(vo, _shooterTran.Get())) {
    _shooter = std::move(made);
  }
  if (_shooter) _waitForSeconds = _shooter->distance();
}

engine::Routine RoleBase::FireLoop() {
  for (;;) {
    if (_shooter) _shooter->Fire();
    co_await engine::WaitSeconds(_waitForSeconds);
  }
}

void Player::SetShooter(ShooterVO vo, bool isChange) {
  MountShooter(vo, isChange);
  _playerVO.shooter = vo;
}

void Player::SetShooting(bool isShooting) {
  if (objFire) objFire->SetActive(isShooting);
  if (isShooting) {
    // One fire routine at a time, whoever asks.
    if (_fire) StopRoutine(_fire);
    _fire = StartRoutine(FireLoop());
  } else {
    StopAllRoutines();
    _fire = {};
  }
}

void Player::ApproachPos(engine::Vector3 pos, float speed) {
  testSpeedScale = 1;
  const float t = engine::Clamp01(speed * engine::Time::DeltaTime() * testSpeedScale);
  _tran->SetLocalPosition(engine::Lerp(_tran->LocalPosition(), pos, t));
}

namespace {
engine::Vector3 ToWorld(engine::Vector3 pos, bool isWorld) {
  if (!isWorld) return pos;
  engine::Camera* camera = UIViewManager::Instance().mainCamera();
  return camera ? camera->ScreenToWorldPoint(pos) : pos;
}
}  // namespace

engine::Vector3 Player::GetTouchPrePos(engine::Vector3 pos, bool isWorld) {
  const engine::Vector3 p = ToWorld(pos, isWorld);
  return {std::clamp(p.x, -BORDER_X, BORDER_X), std::clamp(p.y, -BORDER_YY, BORDER_Y), 0};
}

engine::Vector3 Player::GetTouchCurPos(engine::Vector3 pos, bool isWorld) {
  const engine::Vector3 p = ToWorld(pos, isWorld);
  _touchPrePos = p;
  const engine::Vector3 q = _approachPos + (p - _pressPrePos);
  return {std::clamp(q.x, -BORDER_X, BORDER_X), std::clamp(q.y, -BORDER_YY, BORDER_Y), 0};
}

void Player::Anchor(engine::Vector2 screen) {
  _isAnchored = true;
  _approachPos = _tran->LocalPosition();
  _touchPrePos = _pressPrePos = GetTouchPrePos({screen.x, screen.y, 0}, true);
}

void Player::Update() {
  if (engine::Input* input = engine::Input::CurrentOrNull()) {
    const engine::Vector2 pointer = input->Position();
    if (input->WentDown()) {
      Anchor(pointer);
    } else if (input->IsHeld()) {
      if (!_isAnchored) Anchor(pointer);
      _approachPos = GetTouchCurPos({pointer.x, pointer.y, 0}, true);
      ApproachPos(_approachPos, _approachSpeed);
      // The clamped target, not the raw finger, is the base of the next move, so no
      // dead zone builds up at the borders.
      _pressPrePos = _touchPrePos;
    }
  }
  float target = NORMAL_APPROACH_SPEED;
  for (const auto& [key, factor] : _approachSpeedFactor) target *= factor;
  if (const auto n = _approachVenomSpeedFactor.size(); n >= 1) {
    target *= std::max(1 - (0.92f + 0.01f * static_cast<float>(n)), 0.05f);
  }
  _approachSpeed =
      engine::LerpFloat(_approachSpeed, target, engine::Clamp01(7 * engine::Time::DeltaTime()));
}

void Player::SetPlaneSprite(int id) {
  if (!sprPlaneRenderer) return;
  sprPlaneRenderer->SetSprite("Sprite/sprites_gaming_plane",
                              "gaming_feiji_" + GameDataHelper::Instance().GetPlaneResID(id));
}

void Player::ResetShoot() {
  _touchPrePos = GetTouchPrePos({TestData::clickStartPos.x, TestData::clickStartPos.y, 0}, true);
  SetShooting(true);
}

void Player::Protect() {
  SetShooting(true);
  _isShootWeapon = false;
}

void Player::ToggleEffect(engine::Ref<EffectComponent>& slot, const char* path, bool onLayer,
                          bool active) {
  if (EffectComponent* effect = slot.Get()) {
    effect->GetGameObject().SetActive(active);
    return;
  }
  if (!active) return;
  EffectComponent* effect = EffectHelper::Instance().SpawnEffect<EffectComponent>(path);
  if (!effect) return;
  engine::Transform& t = effect->GetTransform();
  t.SetParent(onLayer ? &Layer75() : _tran.Get(), false);
  EngineExtensions::SetTransformOrigin(t);
  effect->OnPlay();
  slot = effect;
}

void Player::SetItemRushEff(bool active) {
  ToggleEffect(_effRushLight, "Effect/eff_item_rush_plane", false, active);
  ToggleEffect(_effRushLine, "Effect/eff_item_rush_line", true, active);
}

void Player::SetItemFlashEff(bool active) {
  ToggleEffect(_effItemFlash, "Effect/eff_item_get_flash", false, active);
}

void Player::SetItemMagnetEff(bool active) {
  ToggleEffect(_effMagnet, "Effect/eff_item_magnet", false, active);
}

void Player::SetItemShield(bool active) {
  PlaneShield* shield = _shield.Get();
  if (!shield) {
    GameGlobalData::isShield = active;
    return;
  }
  if (active) {
    shield->OnPlay();
  } else {
    shield->OnStop();
  }
}

void Player::SetMagnetCollider(bool isActive, float radius) {
  if (colliderMagnet) colliderMagnet->SetRadius(isActive ? radius : 1);
}

void Player::SetCollider2DEnable(bool /*enable*/) {
  if (_collider2D) _collider2D->SetEnabled(Enabled());
}

void Player::Die() {
  if (anim) anim->Play(DIE);
  VibrateUtil::Medium();
  _isDead = true;
  if (auto* effect =
          EffectHelper::Instance().SpawnEffect<EffectComponent>("Effect/eff_plane_die")) {
    effect->GetTransform().SetParent(&Layer75(), false);
    effect->GetTransform().SetPosition(_tran->Position());
    effect->OnPlay();
  }
}

void Player::Reset(bool isTouch) {
  _tran->SetLocalPosition(Condition::planeInitPos);
  _touchPrePos = {};
  SetEnabled(false);
  _isTouch = isTouch;
  if (_collider2D) _collider2D->SetEnabled(true);
  if (objFire) objFire->SetActive(false);
  _approachSpeed = NORMAL_APPROACH_SPEED;
  _approachSpeedFactor.clear();
  if (anim) anim->Play(RECOVER);
  _isDead = false;
  _approachPos = {};
  _isAnchored = false;
}

void Player::StopFade() {
  if (_renderers.empty()) return;
  engine::Tweens::Kill(*_renderers.front());
  _renderers.front()->SetColor(engine::Color::White());
}
