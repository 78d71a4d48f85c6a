#pragma once
/// Rigidbody2D: puts its object's colliders on a body that the physics moves. Dynamic
/// bodies fall under gravity, take forces and push each other and write their place
/// back to the transform after every step; kinematic bodies move only by their
/// velocity or their transform; static ones only by their transform. A transform
/// moved by game code moves the body to it at the next step (teleport, velocity kept).
/// Settings made while the object is inactive are kept and applied when it returns.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Physics2D;
namespace detail {
struct PhysicsBody;
}

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode {
  Force,    // spread over the next step: velocity += force / mass * step
  Impulse,  // at once: velocity += impulse / mass
};

class Rigidbody2D : public Behaviour {
 public:
  Rigidbody2D() = default;
  explicit Rigidbody2D(BodyType type) : type_(type) {}
  ~Rigidbody2D() override;

  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  bool IsKinematic() const { return type_ == BodyType::Kinematic; }
  /// Kinematic or dynamic; the velocity is kept either way (zero it to stop the body).
  void SetKinematic(bool kinematic) {
    SetType(kinematic ? BodyType::Kinematic : BodyType::Dynamic);
  }

  /// World units per second.
  Vector2 Velocity() const;
  void SetVelocity(Vector2 velocity);
  /// Degrees per second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degreesPerSecond);
  /// Dynamic bodies only; ignored by the others (as in the physics engine).
  void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);

  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// Mass in kilograms (1 by default), whatever the colliders' sizes.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// Linear damping per second.
  float Drag() const { return drag_; }
  void SetDrag(float drag);
  bool FreezeRotation() const { return freezeRotation_; }
  void SetFreezeRotation(bool freeze);
  /// Off: the body and its colliders leave the simulation (no contacts, no queries).
  bool Simulated() const { return simulated_; }
  void SetSimulated(bool simulated);

  /// World position of the body (the transform's after a step).
  Vector2 Position() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class Physics2D;
  void Apply();  // pushes the settings to the body

  Physics2D* physics_ = nullptr;
  detail::PhysicsBody* body_ = nullptr;
  BodyType type_ = BodyType::Dynamic;
  Vector2 velocity_;
  float angularVelocity_ = 0;
  float gravityScale_ = 1;
  float mass_ = 1;
  float drag_ = 0;
  bool freezeRotation_ = false;
  bool simulated_ = true;
  Vector2 pendingForce_;
  Vector2 pendingImpulse_;
};

}  // namespace engine
