/*
 * Gives pickups their shared motion and contact handling. OnShow places a pooled pickup and throws
 * it up to one side; physics then carries it, walls push it back inwards, and OnUpdate returns it
 * to the pool below the screen. Touching a magnet makes the body kinematic, and that flag is the
 * sign for UpdateMagnet to steer it to the leading aircraft. Contact with the aircraft collects
 * it.
 */
#include "game/battle/pickups/PickupItem.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Random.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/Condition.h"
#include "game/core/EngineExtensions.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"

void GameItem::OnRecycle() {
  if (tran) tran->SetLocalPosition({3000, 3000, 0});
}

void PickupBase::OnAwake() {
  if (!sprRenderer)
    sprRenderer = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (!rigidbodyItem) rigidbodyItem = GetGameObject().GetComponent<engine::Rigidbody2D>();
  if (sprRenderer) {
    const engine::Vector2 size = sprRenderer->Size();
    const engine::Vector3 scale = sprRenderer->GetTransform().LossyScale();
    // Absolute scale, so a mirrored sprite still has a positive size.
    wide = size.x * std::fabs(scale.x);
    height = size.y * std::fabs(scale.y);
  }
  // Half the height below the bottom edge, so the pickup is fully out of view: height 1 on a
  // screen of half-height 10 gives -10.5.
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void PickupBase::OnStart() {
  _border = -height * 0.5f - UIViewManager::Instance().screenHeightHalf();
}

void PickupBase::OnShow(GameItemArg arg) {
  GetGameObject().SetActive(true);
  // A pooled body may still be kinematic from a magnet pull; it is released to physics and stopped
  // before the new throw.
  if (rigidbodyItem) EngineExtensions::SetKinematicWithVelocityZero(*rigidbodyItem, false);
  engine::Vector3 local{arg.pos.x, arg.pos.y, 0};
  if (engine::Transform* parent = tran->Parent()) {
    // The drop position is in world space and the pickup is placed in its parent's space. The
    // parent's own depth is used for the conversion, and z is then set flat.
    local = parent->InverseTransformPoint({arg.pos.x, arg.pos.y, parent->Position().z});
  }
  local.z = 0;
  tran->SetLocalPosition(local);
  TakeValue(arg.obj);
  AddForceRandom(angle, angle + 40);
}

void PickupBase::AddForceRandom(float minAngle, float maxAngle) {
  if (engine::Random::Shared().Range(0, 100) >= 50) {
    AddForce(minAngle, maxAngle);
  } else {
    // The mirrored range throws to the other side: with angle 30, 30 to 70 degrees goes up and
    // left, -70 to -30 up and right.
    AddForce(-maxAngle, -minAngle);
  }
}

void PickupBase::AddForce(float minAngle, float maxAngle) {
  const float a =
      engine::Random::Shared().Range(std::min(minAngle, maxAngle), std::max(minAngle, maxAngle)) *
      engine::kDegToRad;
  // The up vector turned counter-clockwise by a.
  const engine::Vector2 dir{-std::sin(a), std::cos(a)};
  if (rigidbodyItem) rigidbodyItem->AddForce(dir * velocity);
}

void PickupBase::UpdateMagnet(float time) {
  if (!rigidbodyItem || !rigidbodyItem->IsKinematic()) return;
  if (GameGlobalData::isDie) {
    // Once the player is dead the pull ends and the pickup falls on under physics.
    rigidbodyItem->SetKinematic(false);
    return;
  }
  engine::Transform* leader = PlayerManager::Instance().GetLeader();
  if (!leader) return;
  const engine::Vector3 here = tran->LocalPosition();
  // Both positions are local, so the aim holds as long as the two parents share one coordinate
  // space.
  const engine::Vector3 diff = leader->LocalPosition() - here;
  const float distance = diff.Magnitude();
  // Already on the aircraft; this also avoids dividing by zero below.
  if (distance <= 0) return;
  // Never past the aircraft: an overshooting step would swing around it between
  // physics steps and might never touch it.
  const float step = std::min(Condition::MAGNET_VELOCITY * time, distance);
  tran->SetLocalPosition(here + diff / distance * step);
}

void PickupBase::OnUpdate(float time) {
  // A pickup collected since the last tick is still in the manager's list.
  if (isRecycled()) return;
  Animate(time);
  UpdateMagnet(time);
  if (tran->LocalPosition().y <= _border) ReturnToPool();
}

void PickupBase::OnPause() {
  if (!rigidbodyItem) return;
  // Remembers whether a magnet was pulling. A second pause without a resume would store the paused
  // state itself.
  _isKinematic = rigidbodyItem->IsKinematic();
  rigidbodyItem->SetKinematic(true);
}

void PickupBase::OnResume() {
  if (rigidbodyItem) rigidbodyItem->SetKinematic(_isKinematic);
}

void PickupBase::OnRecycle() {
  GameItem::OnRecycle();
  GetGameObject().SetActive(false);
  // Covers both cases: a live pickup is handed back, one already in the pool is not handed back
  // twice.
  if (!isRecycled()) ReturnToPool();
}

void PickupBase::TriggerPlane(engine::Collider2D& /*col*/) {
  Collect();
}

void PickupBase::OnTriggerEnter2D(engine::Collider2D& other) {
  // One pickup can touch several colliders before it is gone; after the first collection the rest
  // are ignored.
  if (isRecycled()) return;
  const engine::GameObject& obj = other.GetGameObject();
  if (GameDataHelper::Instance().IsCanGetItem()) {
    if (obj.CompareTag("Plane")) {
      TriggerPlane(other);
      return;
    }
    // A dead aircraft pulls nothing: the tick would let go again at once.
    if (obj.CompareTag("Magnet") && rigidbodyItem && !GameGlobalData::isDie) {
      // Stops the body and hands its movement to UpdateMagnet.
      EngineExtensions::SetKinematicWithVelocityZero(*rigidbodyItem, true);
    }
  }
  // Walls work even while pickups cannot be collected, but a pickup under a magnet passes them, as
  // its path is no longer driven by forces.
  if (obj.CompareTag("Wall") && rigidbodyItem && !rigidbodyItem->IsKinematic()) {
    rigidbodyItem->SetVelocity({0, 0});
    // The old velocity is cleared first, so the push alone sets the new direction: up and left
    // from the right half, up and right from the left.
    if (tran->LocalPosition().x > 0) {
      AddForce(angle, angle + 40);
    } else {
      AddForce(-angle, -40 - angle);
    }
  }
}

void PickupBase::FinishCollect(const char* sound) {
  PlayerManager::Instance().SetItemFlash(true);
  AudioManager::Instance().PlaySound(sound);
  // Last, because the pickup may be handed out again once it is back in the pool.
  ReturnToPool();
}
