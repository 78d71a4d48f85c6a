#pragma once
/// The battle aircraft. RoleBase holds what every aircraft has (muzzle flash, shoot
/// point, gun, renderers); Player follows the finger inside a clamped rectangle, fires
/// volleys on a repeating routine, shows the power-up visuals, dies and recovers. Owned
/// by PlayerManager, on layer 75; made at the first battle and kept for the run.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/shots/Shooter.h"
#include "game/core/float/GameBaseObject.h"

namespace engine {
class Animator;
class CircleCollider2D;
class Collider2D;
class GameObject;
class SpriteRenderer;
class Transform;
}  // namespace engine
class EffectComponent;

/// The shield sprite on the aircraft: fully visible for 5 s, then 15 half-cycles of
/// blinking (0.2 s each), then hidden; isShield follows it.
class PlaneShield : public GameBaseObject {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  void OnInit(engine::Transform* parent);
  void OnPlay();
  void OnStop();
};

class RoleBase : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> objFire;

  engine::Transform* tran() const { return _tran.Get(); }
  Shooter* shooter() const { return _shooter.get(); }
  virtual void Init(PlayerVO vo, engine::Transform* parent);
  virtual void SetShooter(ShooterVO vo, bool isChange) = 0;
  virtual void SetShooting(bool /*isShooting*/) {}
  void SetParent(engine::Transform* parent, int orderInLayer);

 protected:
  void Awake() override;
  /// Mounts the gun (a new one when none is mounted or the kind changes, else the one
  /// mounted takes the new figures) and takes its firing interval.
  void MountShooter(ShooterVO vo, bool isChange);
  /// A volley now, then one every firing interval.
  engine::Routine FireLoop();

  engine::Ref<engine::Transform> _tran;
  std::unique_ptr<Shooter> _shooter;
  engine::Ref<engine::Transform> _shooterTran;
  std::vector<engine::SpriteRenderer*> _renderers;
  float _waitForSeconds = 0.1f;
  engine::RoutineHandle _fire;
};

class Player : public RoleBase {
 public:
  static constexpr const char* DIE = "anim_player_die";
  static constexpr const char* RECOVER = "anim_player_recover";
  static constexpr float BORDER_Y = 8.5f;
  static constexpr float BORDER_YY = 9.0f;
  static constexpr float NORMAL_APPROACH_SPEED = 60;
  /// Largest |x| of the aircraft; set by Init from the screen size.
  static inline float BORDER_X = 4.8f;

  // Set in the layout.
  engine::Ref<engine::Transform> tranShield;
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::SpriteRenderer> sprPlaneRenderer;
  engine::Ref<engine::CircleCollider2D> colliderMagnet;

  float testSpeedScale = 1;

  void Init(PlayerVO vo, engine::Transform* parent) override;
  void SetShooter(ShooterVO vo, bool isChange) override;
  /// True: muzzle flash on and the fire routine (a volley now, then one every interval);
  /// false: flash off and the routine stopped.
  void SetShooting(bool isShooting) override;
  bool IsShooting() const { return static_cast<bool>(_fire); }
  /// Steps the local position toward pos by speed x frame time (clamped to 1).
  void ApproachPos(engine::Vector3 pos, float speed);
  engine::Vector3 GetTouchPrePos(engine::Vector3 pos, bool isWorld);
  engine::Vector3 GetTouchCurPos(engine::Vector3 pos, bool isWorld);
  void SetPlaneSprite(int id);
  void ResetShoot();
  void Protect();
  void SetTouchState(bool touch) { _isTouch = touch; }
  void SetShootWeaponState(bool state) { _isShootWeapon = state; }
  bool isTouch() const { return _isTouch; }
  bool PlayerDead() const { return _isDead; }
  const PlayerVO& GetPlayerVO() const { return _playerVO; }
  float waitSeconds() const { return _waitForSeconds; }
  void SetItemRushEff(bool active);
  void SetItemFlashEff(bool active);
  void SetItemMagnetEff(bool active);
  void SetItemShield(bool active);
  void SetMagnetCollider(bool isActive, float radius);
  void SetCollider2DEnable(bool enable);
  void Die();
  using RoleBase::Reset;  // the engine's editor reset stays reachable
  void Reset(bool isTouch);
  void StopFade();
  void SlowDown(const std::string& key, float rating) { _approachSpeedFactor[key] = rating; }
  void SlowVenomDown(const std::string& key) { _approachVenomSpeedFactor.try_emplace(key, 0.03f); }
  void RecoverSpeed(const std::string& key) {
    _approachSpeedFactor.erase(key);
    _approachVenomSpeedFactor.erase(key);
  }
  /// The per-frame steering is on (the component is enabled).
  bool IsSteering() const { return Enabled(); }
  engine::Collider2D* contactCollider() const { return _collider2D; }
  PlaneShield* shield() const { return _shield.Get(); }

 protected:
  void Awake() override;
  void Update() override;

 private:
  void Anchor(engine::Vector2 screen);
  void ToggleEffect(engine::Ref<EffectComponent>& slot, const char* path, bool onLayer,
                    bool active);

  engine::Vector3 _touchPrePos;
  engine::Collider2D* _collider2D = nullptr;
  engine::Vector3 _pressPrePos;
  bool _isTouch = false;
  PlayerVO _playerVO;
  bool _isShootWeapon = false;
  float _approachSpeed = NORMAL_APPROACH_SPEED;
  engine::Vector3 _approachPos;
  // Whether the steering has an anchor. The target alone cannot tell: an aircraft at
  // the origin would re-anchor every frame and never move.
  bool _isAnchored = false;
  std::map<std::string, float> _approachSpeedFactor;
  std::map<std::string, float> _approachVenomSpeedFactor;
  engine::Ref<EffectComponent> _effRushLight, _effRushLine, _effItemFlash, _effMagnet;
  engine::Ref<PlaneShield> _shield;
  bool _isDead = false;
};
