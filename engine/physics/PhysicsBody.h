#pragma once
// Internal to engine/physics: the Box2D side of the bodies.
#include <box2d/box2d.h>

#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {
class Behaviour;
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace engine::detail {

/// One record per object holding colliders or an enabled Rigidbody2D.
struct PhysicsBody {
  GameObject* object = nullptr;
  Ref<GameObject> alive;
  // Made for the first solid collider or rigidbody; none for triggers alone or asleep.
  b2Body* body = nullptr;
  bool enabled = true;  // body->IsEnabled(), at hand for the step's walks
  Rigidbody2D* rigidbody = nullptr;
  std::vector<Collider2D*> colliders;  // in the world
  int solids = 0;                      // of them with a Box2D fixture
  // Triggers disabled on an object that stays: their shape and tree proxy wait, parked
  // out of every query, for the collider to be enabled again (pooled objects).
  std::vector<Collider2D*> parked;
  std::size_t index = 0;  // in the service's list of bodies (of sleepers while asleep)
  // Only parked triggers and no rigidbody: out of every walk, with no Box2D body.
  bool asleep = false;
  // What the body was last placed at or wrote back, to see game code moving the transform.
  // A body with neither solid colliders nor a rigidbody is not moved in Box2D: its
  // triggers are placed at these (Placed in Physics2D).
  b2Vec2 syncedPosition{0, 0};
  float syncedAngle = 0;  // radians
  b2Rot syncedRot;        // of syncedAngle
  Vector3 syncedScale{1, 1, 1};
  int syncedLayer = 0;
  uint64_t syncedStamp = 0;  // the transforms' latest stamp when last synced
  bool shapesDirty = true;
  // The object's behaviours that may hear trigger messages, in component order, as of
  // the object's components at hearersVersion.
  std::vector<Behaviour*> hearers;
  uint32_t hearersVersion = 0;
  bool hearersKnown = false;
  // Bit k: an enabled behaviour of the object hears trigger message k (enter, stay,
  // exit), as of the last step's pair search.
  uint8_t listens = 0;

  void SetEnabled(bool on) {
    body->SetEnabled(on);
    enabled = on;
  }
};

/// A trigger's shape. Triggers stay out of the Box2D world, which would only pair them
/// in its broad phase for nothing (their contacts are found by our own pass); they live
/// in the service's own tree, placed at their body's transform.
struct TriggerShape {
  // The step's pair search reads these rather than the collider: one line of memory
  // per candidate instead of three.
  Collider2D* collider = nullptr;
  PhysicsBody* record = nullptr;  // the collider's body
  uint64_t id = 0;                // the collider's instance id
  b2PolygonShape box;
  b2CircleShape circle;
  bool isCircle = false;
  int32 proxy = -1;         // in the tree while >= 0
  int tree = 0;             // the tree of its layer
  bool parked = false;      // the proxy waits at the parking box, out of every query
  bool bodyEnabled = true;  // its body in the simulation, as of the step's start
  b2Transform placed;
  b2AABB bounds;  // tight, at `placed`
  const b2Shape& Shape() const {
    return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(box);
  }
};

inline b2Vec2 ToB2(Vector2 v) {
  return {v.x, v.y};
}
inline Vector2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace engine::detail
