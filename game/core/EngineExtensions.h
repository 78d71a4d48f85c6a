#pragma once
/// Small operations on engine objects: tag tests, transform resets, stretching a UI
/// rectangle over its parent, stopping a body.
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
class Transform;
struct Vector3;
}  // namespace engine

struct EngineExtensions {
  /// False for no object or no tags; else whether the object carries any of the tags.
  static bool CompareTagsWithOr(const engine::GameObject* obj,
                                const std::vector<std::string>& tags);
  /// Local position 0 (or pos), identity rotation, scale 1.
  static void SetTransformOrigin(engine::Transform& tran);
  static void SetTransformOrigin(engine::Transform& tran, const engine::Vector3& pos);
  /// For a UI rectangle: both offsets 0, so it fills its parent. Other transforms: nothing.
  static void SetUIStretch(engine::Transform& tran);
  /// Sets a 2D body kinematic or dynamic, then stops it (engine::Rigidbody2D).
  template <class Body>
  static void SetKinematicWithVelocityZero(Body& body, bool isKinematic) {
    body.SetKinematic(isKinematic);
    body.SetVelocity({0, 0});
  }
};
