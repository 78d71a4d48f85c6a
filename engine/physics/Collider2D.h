#pragma once
/// Collider2D: the base of the 2D colliders (BoxCollider2D, CircleCollider2D). While
/// its object is active and it is enabled, the collider is in the running Physics2D
/// world at its transform: on the object's Rigidbody2D when there is one, else on a
/// static body that follows the transform. Sizes are in local units, scaled by the
/// transform's lossy scale. Leaving the world (disabled, deactivated, destroyed) ends
/// its trigger contacts with exit messages.
///
/// Triggers: a pair of colliders of which at least one is a trigger sends
/// OnTriggerEnter2D / Stay2D / Exit2D to the enabled behaviours of both objects, after
/// the physics step, whatever their bodies (static ones included). Solid colliders
/// push dynamic bodies. The tag read by game code is the object's tag.
#include <memory>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

class b2Fixture;

namespace engine {

class Physics2D;
class Rigidbody2D;
namespace detail {
struct PhysicsBody;
struct TriggerShape;
}

/// The shape a collider asks for, in local units (before scale).
struct ColliderShape {
  enum class Kind { Box, Circle } kind = Kind::Box;
  Vector2 size{1, 1};   // box
  float radius = 0.5f;  // circle
};

class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  bool IsTrigger() const { return isTrigger_; }
  void SetTrigger(bool trigger);
  /// Centre of the shape relative to the transform, in local units.
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  /// The Rigidbody2D on this object, or nullptr (a static collider).
  Rigidbody2D* AttachedRigidbody() const;
  /// In the world now (enabled on an active object with a running Physics2D).
  bool IsInWorld() const;
  /// Whether the world point lies in the shape, as placed at the last physics sync.
  bool OverlapPoint(Vector2 point) const;
  /// World bounding box as of the last physics sync (empty when not in the world).
  Rect Bounds() const;

  virtual ColliderShape Shape() const = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  /// Size changes call this so the world rebuilds the shape at its next sync.
  void MarkShapeDirty();

 private:
  friend class Physics2D;
  Physics2D* physics_ = nullptr;
  detail::PhysicsBody* body_ = nullptr;
  b2Fixture* fixture_ = nullptr;                   // solid colliders
  std::unique_ptr<detail::TriggerShape> trigger_;  // triggers
  Vector2 offset_;
  bool isTrigger_ = false;
};

}  // namespace engine
