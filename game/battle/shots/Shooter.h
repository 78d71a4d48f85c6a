#pragma once
/// Shooters: the aircraft's gun. A shooter turns a ShooterVO into volleys of main-gun
/// bullets: the aircraft calls Fire once per step of its fire routine and waits
/// `distance` seconds between steps. ShooterChange is the normal gun, ShooterSuper the
/// double-attack gun; ShooterManager makes them from a record.
#include <memory>

#include "engine/base/Ref.h"
#include "game/battle/BattleTypes.h"
#include "game/core/Singleton.h"

namespace engine {
class Transform;
}

class Shooter {
 public:
  virtual ~Shooter() = default;
  void Init(ShooterVO vo, engine::Transform* parent);
  void Reset(ShooterVO vo) { Operation(vo); }
  /// Seconds between volleys.
  float distance() const { return _distance; }
  float fireCountFrame() const { return _fireCountFrame; }
  float fireOffset() const { return _fireOffset; }
  float atk() const { return _atk; }

  virtual void Fire() = 0;
  virtual void Operation(ShooterVO vo) = 0;

 protected:
  float _distance = 0;
  float _fireCountFrame = 0;
  float _buttleSpeed = 0;
  float _atk = 0;
  float _dir = 0;
  float _fireOffset = 0;
  float _moveIndex = 0;
  engine::Ref<engine::Transform> _shootPoint;
};

namespace Vorskel {

class ShooterChange : public Shooter {
 public:
  /// World y where a bullet's flight ends.
  float bulletMoveEndY = 11;

  void Operation(ShooterVO vo) override;
  /// One volley: the whole bullets per volley plus one whenever the carried fraction
  /// passes 1.
  void Fire() override;
  float curFireOffset() const { return _curFireOffset; }
  /// Bullets in the last volley.
  float curfireCountFrame() const { return _curfireCountFrame; }

 private:
  void Launch(int i);

  float _curFireOffset = 0;
  float _curfireCountFrame = 0;
  float _power = 0;
};

class ShooterManager : public Singleton<ShooterManager> {
 public:
  /// A new shooter of vo.Type (Change or Super) given Init(vo, parent); nullptr for the
  /// other types.
  std::unique_ptr<Shooter> Spawn(ShooterVO vo, engine::Transform* parent);

 private:
  friend class Singleton<ShooterManager>;
  ShooterManager() = default;
};

}  // namespace Vorskel

/// The double-attack gun: the fire-rate figure raised by Bullettimes and Addfirespeed.
class ShooterSuper : public Vorskel::ShooterChange {
 public:
  void Operation(ShooterVO vo) override;
};
