/*
 * Moves an escort towards its station beside the leader and runs its gun, with a pause that
 * remembers whether it was firing.
 */
#include "game/battle/shots/Wingman.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace Vorskel {

void Wingman::Follow(engine::Transform* leader, engine::Vector3 offset) {
  _leader = leader;
  _offset = offset;
}

void Wingman::SetShooter(ShooterVO vo, bool isChange) {
  MountShooter(vo, isChange);
}

void Wingman::SetShooting(bool isShooting) {
  if (objFire) objFire->SetActive(isShooting);
  // The old routine is stopped first, so repeated true calls never leave two loops firing.
  if (_fire) StopRoutine(_fire);
  _fire = isShooting ? StartRoutine(FireLoop()) : engine::RoutineHandle{};
}

void Wingman::Update() {
  engine::Transform* leader = _leader.Get();
  if (_paused || !leader || !_tran) return;
  // At 60 frames per second this closes about a sixth of the gap; from 0.1 s upwards it closes all
  // of it.
  const float t = engine::Clamp01(kApproachSpeed * engine::Time::DeltaTime());
  _tran->SetPosition(engine::Lerp(_tran->Position(), leader->Position() + _offset, t));
}

void Wingman::Pause() {
  if (_paused) return;
  _paused = true;
  // Must precede SetShooting(false), which clears _fire.
  _wasShooting = IsShooting();
  SetShooting(false);
}

void Wingman::Play() {
  if (!_paused) return;
  _paused = false;
  if (_wasShooting) SetShooting(true);
}

void Wingman::Out() {
  SetShooting(false);
  _paused = false;
  GetGameObject().SetActive(false);
}

}  // namespace Vorskel
