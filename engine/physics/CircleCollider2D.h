#pragma once
/// CircleCollider2D: a circle; its radius scales by the larger of the x and y scales.
#include "engine/physics/Collider2D.h"

namespace engine {

class CircleCollider2D : public Collider2D {
 public:
  CircleCollider2D() = default;
  explicit CircleCollider2D(float radius) : radius_(radius) {}

  /// In local units (0.5 by default); settable at run time (the magnet area grows).
  float Radius() const { return radius_; }
  void SetRadius(float radius) {
    radius_ = radius;
    MarkShapeDirty();
  }

  ColliderShape Shape() const override { return {ColliderShape::Kind::Circle, {}, radius_}; }

 private:
  float radius_ = 0.5f;
};

}  // namespace engine
