/*
 * Turns a fire-rate figure into volleys of bullets. Operation derives the interval, the whole
 * bullets per volley and a leftover fraction; Fire spends that fraction over successive volleys,
 * and Launch moves each bullet with two chained tweens. Init must come first, since it supplies
 * both the figures and the muzzle.
 */
#include "game/battle/shots/Shooter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/BulletManager.h"
#include "game/core/GameGlobalData.h"

void Shooter::Init(ShooterVO vo, engine::Transform* parent) {
  Operation(vo);
  _shootPoint = parent;
}

namespace Vorskel {

// FireSpeedMax is the shortest interval allowed; faster rates become more bullets per volley.
// Figure 50 with 0.0667 wants 0.016 s, a ratio of about 4.17: 4 bullets, 0.17 carried. Figure 10
// with 0.0769 gives one bullet every 0.08 s.
void ShooterChange::Operation(ShooterVO vo) {
  _atk = vo.FirePower;
  _buttleSpeed = vo.BulletMoveSpeed;
  _distance = vo.FireBulletCount > 0 ? 0.8f / vo.FireBulletCount : vo.FireSpeedMax;
  if (_distance >= vo.FireSpeedMax) {
    _fireCountFrame = 1;
    return;
  }
  const float r = vo.FireSpeedMax / _distance;
  _fireCountFrame = std::floor(r);
  _fireOffset = r - std::floor(r);
  _curFireOffset = 0;
  _distance = vo.FireSpeedMax;
}

void ShooterChange::Fire() {
  _curFireOffset += _fireOffset;
  float n = _fireCountFrame;
  // With 0.17 carried per volley the sixth reaches 1.02, fires one extra bullet and keeps 0.02.
  if (_curFireOffset > 1) {
    _curFireOffset -= 1;
    n += 1;
  }
  _curfireCountFrame = n;
  _moveIndex = n - 1;
  for (int i = 0; i < static_cast<int>(n); ++i) Launch(i);
}

void ShooterChange::Launch(int i) {
  engine::Transform* muzzle = _shootPoint.Get();
  if (!muzzle) return;
  auto* bullet = BulletManager::Instance().Spawn<SmallBullet>(GameGlobalData::PlayerBulletType,
                                                              "Bullet/bullet_main1");
  if (!bullet) return;
  bullet->SetPropter(_atk);
  engine::Transform& tran = *bullet->tran();
  const engine::Vector3 m = muzzle->Position();
  tran.SetPosition({m.x, m.y, tran.Parent() ? tran.Parent()->Position().z : 0});
  tran.SetLocalEulerAngles({0, 0, 0});
  const float speed = std::max(_buttleSpeed * 100, 0.01f);
  const float endY = bulletMoveEndY;
  const float w = bullet->wide();
  // Centres the row on the muzzle: three bullets 0.2 wide at x 0 go to -0.2, 0 and 0.2.
  const float x = m.x - _moveIndex * w / 2 + static_cast<float>(i) * w;
  const float startY = m.y + 1.5f;
  const float flight = std::max(0.0f, (endY - m.y) / speed);
  engine::Ref<SmallBullet> ref(bullet);
  engine::Tweens::Move(tran, {x, startY, tran.Position().z}, 0.1f).OnComplete([ref, endY, flight] {
    SmallBullet* b = ref.Get();
    // The bullet may have been cleaned or destroyed during the first tween, so it is checked again
    // before the climb.
    if (!b || b->isDirty) return;
    engine::Transform& t = *b->tran();
    engine::Tweens::Move(t, {t.Position().x, endY, t.Position().z}, flight).OnComplete([ref] {
      if (SmallBullet* done = ref.Get(); done && !done->isDirty) done->Clean();
    });
  });
}

std::unique_ptr<Shooter> ShooterManager::Spawn(ShooterVO vo, engine::Transform* parent) {
  std::unique_ptr<Shooter> shooter;
  switch (vo.Type) {
    case ShooterType::Super:
      shooter = std::make_unique<ShooterSuper>();
      break;
    case ShooterType::Change:
      shooter = std::make_unique<ShooterChange>();
      break;
    default:
      return nullptr;
  }
  shooter->Init(vo, parent);
  return shooter;
}

}  // namespace Vorskel

void ShooterSuper::Operation(ShooterVO vo) {
  // Only the figure rises; FireSpeedMax keeps the caller's value, so the gain above that limit
  // comes as extra bullets.
  vo.FireBulletCount =
      std::max(vo.FireBulletCount * GameGlobalData::Bullettimes, GameGlobalData::Addfirespeed);
  ShooterChange::Operation(vo);
}
