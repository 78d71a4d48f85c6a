/*
 * Mirrors a component's stored physics settings onto a Box2D body. Enabling asks the current
 * Physics2D to attach; disabling and destruction detach through physics_. Setters store their
 * value first and forward it only if body_ is set, so Apply can later push the whole stored set to
 * a body. The calls here that make Box2D recompute the mass are followed by SetMass, which puts
 * the chosen mass back.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

b2BodyType B2Type(BodyType type) {
  switch (type) {
    case BodyType::Dynamic:
      return b2_dynamicBody;
    case BodyType::Kinematic:
      return b2_kinematicBody;
    case BodyType::Static:
      return b2_staticBody;
  }
  // Reached only by a value outside the enum; such a body stays put.
  return b2_staticBody;
}

}  // namespace

Rigidbody2D::~Rigidbody2D() {
  if (physics_) physics_->Detach(*this);
}

void Rigidbody2D::OnEnable() {
  if (Physics2D* physics = Physics2D::CurrentOrNull()) physics->Attach(*this);
}

void Rigidbody2D::OnDisable() {
  if (physics_) physics_->Detach(*this);
}

void Rigidbody2D::Apply() {
  b2Body& body = *body_->body;
  body.SetType(B2Type(type_));
  body.SetFixedRotation(freezeRotation_);
  body.SetGravityScale(gravityScale_);
  body.SetLinearDamping(drag_);
  body.SetLinearVelocity(detail::ToB2(velocity_));
  // Box2D turns in radians per second, the component in degrees, so both directions convert.
  body.SetAngularVelocity(angularVelocity_ * kDegToRad);
  body_->SetEnabled(simulated_);
  // SetType and SetFixedRotation recompute the mass from the shapes; ours wins.
  SetMass(mass_);
  // Pushes stored before there was a body go in once, after the mass is set, because an impulse
  // changes the velocity by impulse / mass. For the other types they are dropped below.
  if (type_ == BodyType::Dynamic) {
    if (pendingForce_.SqrMagnitude() > 0)
      body.ApplyForceToCenter(detail::ToB2(pendingForce_), true);
    if (pendingImpulse_.SqrMagnitude() > 0) {
      body.ApplyLinearImpulseToCenter(detail::ToB2(pendingImpulse_), true);
    }
  }
  pendingForce_ = {};
  pendingImpulse_ = {};
}

void Rigidbody2D::SetType(BodyType type) {
  type_ = type;
  if (!body_) return;
  body_->body->SetType(B2Type(type));
  SetMass(mass_);
}

Vector2 Rigidbody2D::Velocity() const {
  return body_ ? detail::FromB2(body_->body->GetLinearVelocity()) : velocity_;
}

void Rigidbody2D::SetVelocity(Vector2 velocity) {
  velocity_ = velocity;
  if (body_) body_->body->SetLinearVelocity(detail::ToB2(velocity));
}

float Rigidbody2D::AngularVelocity() const {
  return body_ ? body_->body->GetAngularVelocity() * kRadToDeg : angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
  angularVelocity_ = degreesPerSecond;
  if (body_) body_->body->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vector2 force, ForceMode mode) {
  if (type_ != BodyType::Dynamic) return;
  // Without a body the pushes add up per mode until Apply: two forces of (1, 0) become one of (2,
  // 0).
  if (!body_) {
    (mode == ForceMode::Force ? pendingForce_ : pendingImpulse_) += force;
    return;
  }
  if (mode == ForceMode::Force) {
    body_->body->ApplyForceToCenter(detail::ToB2(force), true);
  } else {
    body_->body->ApplyLinearImpulseToCenter(detail::ToB2(force), true);
  }
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravityScale_ = scale;
  if (body_) body_->body->SetGravityScale(scale);
}

void Rigidbody2D::SetMass(float mass) {
  // Zero, negative and NaN masses become 1.
  mass_ = mass > 0 ? mass : 1;
  if (!body_ || body_->body->GetType() != b2_dynamicBody) return;
  b2Body& body = *body_->body;
  b2MassData data;
  body.GetMassData(&data);
  // Inertia scales with the mass: shapes giving mass 4 and inertia 2 end at inertia 0.5 for a mass
  // of 1. Without a usable inertia from the shapes, a tenth of the mass is taken.
  data.I = data.mass > 0 && data.I > 0 ? data.I * mass_ / data.mass : mass_ * 0.1f;
  data.mass = mass_;
  body.SetMassData(&data);
}

void Rigidbody2D::SetDrag(float drag) {
  drag_ = drag;
  if (body_) body_->body->SetLinearDamping(drag);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freezeRotation_ = freeze;
  if (!body_) return;
  body_->body->SetFixedRotation(freeze);
  SetMass(mass_);
}

void Rigidbody2D::SetSimulated(bool simulated) {
  simulated_ = simulated;
  if (body_) body_->SetEnabled(simulated);
}

Vector2 Rigidbody2D::Position() const {
  return body_ ? detail::FromB2(body_->body->GetPosition()) : GetTransform().Position().XY();
}

}  // namespace engine
