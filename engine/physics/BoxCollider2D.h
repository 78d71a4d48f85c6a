#pragma once
/// BoxCollider2D: an upright rectangle (turning with its transform's z rotation).
#include "engine/physics/Collider2D.h"

namespace engine {

class BoxCollider2D : public Collider2D {
 public:
  BoxCollider2D() = default;
  explicit BoxCollider2D(Vector2 size) : size_(size) {}

  /// Width and height in local units (1 x 1 by default).
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size) {
    size_ = size;
    MarkShapeDirty();
  }

  ColliderShape Shape() const override { return {ColliderShape::Kind::Box, size_, 0}; }

 private:
  Vector2 size_{1, 1};
};

}  // namespace engine
