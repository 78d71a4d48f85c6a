#pragma once
/// PickupItem: what every pickup kind shares. Shown at a world point, it is thrown
/// sideways by a one-time force, bounces back from the side walls ("Wall"), is gripped
/// by the aircraft's magnet area ("Magnet") and pulled to it, collected on touching the
/// aircraft ("Plane"), and recycled when it falls below the screen. Kinds override
/// TakeValue (what OnShow's body carries) and Collect (what taking it does).
#include <any>

#include "engine/base/Ref.h"
#include "game/battle/pickups/GameItem.h"

namespace engine {
class Collider2D;
class Rigidbody2D;
class SpriteRenderer;
}  // namespace engine

class PickupBase : public GameItem {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  engine::Ref<engine::Rigidbody2D> rigidbodyItem;
  /// Lower bound of the launch cone, degrees from straight up.
  float angle = 60;
  /// Strength of the launch force.
  float velocity = 350;

  void OnShow(GameItemArg arg) override;
  void OnUpdate(float time) override;
  void OnPause() override;
  void OnResume() override;
  void OnClear() override {}
  void OnRecycle() override;

  void AddForceRandom(float minAngle, float maxAngle);
  void AddForce(float minAngle, float maxAngle);
  void UpdateMagnet(float time);
  /// Collects (the aircraft touched it).
  void TriggerPlane(engine::Collider2D& col);
  bool isKinematic() const { return _isKinematic; }
  float border() const { return _border; }

 protected:
  void OnAwake() override;
  void OnStart() override;
  void OnTriggerEnter2D(engine::Collider2D& other) override;

  virtual void TakeValue(const std::any& /*obj*/) {}
  /// After the value: per-frame animation of the kind.
  virtual void Animate(float /*time*/) {}
  virtual void Collect() = 0;
  /// Gives the pickup back to its own pool.
  virtual bool ReturnToPool() = 0;
  /// The pick-up flash, the sound, then back to the pool.
  void FinishCollect(const char* sound);

  float _border = 0;
  bool _isKinematic = false;
};

/// Binds a kind to its pool.
template <class Self>
class PickupItem : public PickupBase {
 protected:
  bool ReturnToPool() override;
};
