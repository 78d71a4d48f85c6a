#include "game/battle/shots/Wingman.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "game/battle/shots/Shooter.h"

namespace Vorskel {

void Wingman::Follow(engine::Transform* leader, engine::Vector3 offset) {
  _leader = leader;
  _offset = offset;
}

void Wingman::SetShooter(ShooterVO vo, bool isChange) {
  if (_shooter && !isChange) {
    _shooter->Operation(vo);
  } else if (auto made = ShooterManager::Instance().Spawn(vo, _shooterTran.Get())) {
    _shooter = std::move(made);
  }
  if (_shooter) _waitForSeconds = _shooter->distance();
}

engine::Routine Wingman::FireLoop() {
  for (;;) {
    if (_shooter) _shooter->Fire();
    co_await engine::WaitSeconds(_waitForSeconds);
  }
}

void Wingman::SetShooting(bool isShooting) {
  if (objFire) objFire->SetActive(isShooting);
  if (_fire) StopRoutine(_fire);
  _fire = isShooting ? StartRoutine(FireLoop()) : engine::RoutineHandle{};
}

void Wingman::Update() {
  engine::Transform* leader = _leader.Get();
  if (_paused || !leader || !_tran) return;
  const float t = engine::Clamp01(kApproachSpeed * engine::Time::DeltaTime());
  _tran->SetPosition(engine::Lerp(_tran->Position(), leader->Position() + _offset, t));
}

void Wingman::Pause() {
  if (_paused) return;
  _paused = true;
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
