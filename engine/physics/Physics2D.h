#pragma once
/// Physics2D: the 2D physics world (Box2D inside). Owned by the Application; Step runs
/// once per fixed step, right after FixedUpdate, and then delivers the trigger
/// messages of that step. Colliders and rigid bodies join the current service when
/// they are enabled on an active object. Game code reaches it through the static
/// queries, which read the running Application's service.
///
/// Order inside a step: transforms moved by game code are pushed to their bodies, the
/// world steps, dynamic bodies write their place back to their transforms, trigger
/// overlaps are found, then OnTriggerEnter2D / Stay2D / Exit2D go out (in that order,
/// pair by pair, the older collider's object first). No game code runs while the world is locked,
/// so messages may move, add, remove or reshape bodies freely; such changes take effect at once.
///
/// Layers: a collider's layer is its object's (0..31). Trigger contacts and queries
/// honour the full collision matrix; solid collisions tell apart layers 0..15 only
/// (higher layers fold onto them). Box2D caps speed at 2 units per step (100 units per
/// second at the 0.02 s step).
#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

class Collider2D;
class Rigidbody2D;
class GameObject;

class Physics2D {
 public:
  static constexpr uint32_t kAllLayers = 0xffffffffu;

  Physics2D();
  ~Physics2D();
  Physics2D(const Physics2D&) = delete;
  Physics2D& operator=(const Physics2D&) = delete;

  /// The running Application's service; throws NullReference when none is set.
  static Physics2D& Current();
  static Physics2D* CurrentOrNull();
  static void SetCurrent(Physics2D* physics);

  /// One fixed step of `seconds` (scaled time, 0.02 normally), then its trigger messages.
  void Step(float seconds);

  /// World units per second squared; (0, -9.81) at first.
  Vector2 Gravity() const;
  void SetGravity(Vector2 gravity);
  /// Whether colliders on layers a and b meet (symmetric; all pairs meet at first).
  bool LayersCollide(int a, int b) const;
  void SetLayersCollide(int a, int b, bool collide);

  /// Colliders in the world, and those of them in trigger contact now.
  std::size_t ColliderCount() const;
  std::size_t TriggerPairCount() const;

  // Queries on the current service, against the bodies as placed now (transforms moved
  // since the last step are pushed first). Triggers count. The single forms return the
  // collider with the lowest world z (nearest the camera), nullptr for none; the span
  // forms fill at most results.size() colliders and return how many.
  static Collider2D* OverlapPoint(Vector2 point, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapPointAll(Vector2 point, uint32_t layerMask = kAllLayers);
  static Collider2D* OverlapCircle(Vector2 center, float radius, uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapCircleAll(Vector2 center, float radius,
                                                   uint32_t layerMask = kAllLayers);
  static int OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                           uint32_t layerMask = kAllLayers);
  /// A box of `size` centred on `center`, turned by angleDegrees.
  static Collider2D* OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                uint32_t layerMask = kAllLayers);
  static std::vector<Collider2D*> OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                uint32_t layerMask = kAllLayers);
  static int OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                        std::span<Collider2D*> results, uint32_t layerMask = kAllLayers);

  /// The front-most of several colliders: lowest world z, then the newest.
  static Collider2D* FrontMost(std::span<Collider2D* const> colliders);

 private:
  friend class Collider2D;
  friend class Rigidbody2D;
  struct Impl;

  void Add(Collider2D& collider);
  /// A parked trigger back in the world, on its kept body and proxy.
  void Wake(Collider2D& collider);
  /// sendExits false: the collider is being deleted without the scene (no messages).
  void Remove(Collider2D& collider, bool sendExits);
  void Attach(Rigidbody2D& body);
  void Detach(Rigidbody2D& body);
  /// Pushes moved transforms, rebuilt shapes and changed layers to the world.
  void SyncTransforms();
  /// Every collider overlapping a circle (radius > 0) or a box (size), in world order.
  std::vector<Collider2D*> Query(Vector2 center, float radius, Vector2 size, float angleDegrees,
                                 uint32_t layerMask);

  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
