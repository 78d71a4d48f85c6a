/*
 * Physics2D's Add and Remove set physics_, body_, fixture_ and trigger_; the code here only reads
 * them. Setters just mark the body's shapes dirty, so point tests and bounds keep answering from
 * the last built shape until the world syncs.
 */
#include "engine/physics/Collider2D.h"

#include "engine/base/Log.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"

namespace engine {

Collider2D::Collider2D() = default;

Collider2D::~Collider2D() {
  // Normally out already (OnDisable); this covers a collider deleted with its scene.
  if (physics_) physics_->Remove(*this, false);
}

void Collider2D::OnEnable() {
  Physics2D* physics = Physics2D::CurrentOrNull();
  if (!physics) {
    static bool warned = false;
    if (!warned) {
      warned = true;
      Log::Warning("Collider2D on '" + GetGameObject().Name() +
                   "': no Physics2D is running; colliders stay out of the world");
    }
    return;
  }
  physics->Add(*this);
}

void Collider2D::OnDisable() {
  // For a trigger whose object stays, Remove only parks the shape and leaves physics_ set, so the
  // next OnEnable wakes it through Add.
  if (physics_) physics_->Remove(*this, true);
}

void Collider2D::SetTrigger(bool trigger) {
  if (isTrigger_ == trigger) return;
  isTrigger_ = trigger;
  MarkShapeDirty();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  MarkShapeDirty();
}

void Collider2D::MarkShapeDirty() {
  // With no body there is nothing to mark: Add reads the current size and offset when it builds
  // the shape.
  if (body_) body_->shapesDirty = true;
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
  return GetComponent<Rigidbody2D>();
}

bool Collider2D::IsInWorld() const {
  // A parked trigger keeps its proxy, so a valid proxy alone does not mean it is in the world.
  return fixture_ || (trigger_ && trigger_->proxy >= 0 && !trigger_->parked);
}

bool Collider2D::OverlapPoint(Vector2 point) const {
  if (fixture_) return fixture_->TestPoint(detail::ToB2(point));
  return IsInWorld() && trigger_->Shape().TestPoint(trigger_->placed, detail::ToB2(point));
}

Rect Collider2D::Bounds() const {
  if (!IsInWorld()) return {};
  const b2AABB& box = fixture_ ? fixture_->GetAABB(0) : trigger_->bounds;
  return {box.lowerBound.x, box.lowerBound.y, box.upperBound.x - box.lowerBound.x,
          box.upperBound.y - box.lowerBound.y};
}

}  // namespace engine
