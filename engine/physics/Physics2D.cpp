#include "engine/physics/Physics2D.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <unordered_map>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsBody.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

using detail::FromB2;
using detail::PhysicsBody;
using detail::ToB2;
using detail::TriggerShape;

Physics2D* current = nullptr;

constexpr float kMinExtent = 0.005f;  // Box2D needs shapes with some area
constexpr float kMoved = 1e-5f;       // transform changes below this are float noise
// Where parked trigger proxies wait: far from anything a game places or asks about.
const b2AABB kParkingBox{b2Vec2(1e9f, 1e9f), b2Vec2(1e9f + 1, 1e9f + 1)};

Collider2D* ColliderOf(b2Fixture* fixture) {
  return reinterpret_cast<Collider2D*>(fixture->GetUserData().pointer);
}

int LayerIndex(int layer) {
  return std::clamp(layer, 0, 31);
}

bool ScaleChanged(Vector3 a, Vector3 b) {
  return std::fabs(a.x - b.x) > kMoved || std::fabs(a.y - b.y) > kMoved;
}

// Runs fn(fixture) for every fixture whose box overlaps `box`.
template <class Fn>
void ForEachInBox(b2World& world, const b2AABB& box, Fn&& fn) {
  struct Callback : b2QueryCallback {
    Fn* fn;
    bool ReportFixture(b2Fixture* fixture) override {
      (*fn)(fixture);
      return true;
    }
  } callback;
  callback.fn = &fn;
  world.QueryAABB(&callback, box);
}

// Runs fn(shape) for every trigger whose tree box overlaps `box`.
template <class Fn>
void ForEachTriggerInBox(const b2DynamicTree& tree, const b2AABB& box, Fn&& fn) {
  struct Callback {
    const b2DynamicTree* tree;
    Fn* fn;
    bool QueryCallback(int32 proxy) {
      (*fn)(static_cast<const TriggerShape*>(tree->GetUserData(proxy)));
      return true;
    }
  } callback{&tree, &fn};
  tree.Query(&callback, box);
}

bool SameTransform(const b2Transform& a, const b2Transform& b) {
  return a.p == b.p && a.q.s == b.q.s && a.q.c == b.q.c;
}

enum class Contact { Enter, Stay, Exit };

struct PairKey {
  uint64_t a = 0, b = 0;  // instance ids, a < b
  auto operator<=>(const PairKey&) const = default;
};

// A contact between two colliders in the world. Plain pointers: a collider leaving the
// world takes its pairs with it (Remove).
struct Pair {
  PairKey key;
  Collider2D* first;  // the older collider, which hears of the contact first
  Collider2D* second;
};

// A message due about a pair, held by weak references: an earlier message may destroy
// either collider.
struct Delivery {
  Contact kind;
  PairKey key;
  Ref<Collider2D> first, second;
};

bool KeyLess(const Pair& x, const Pair& y) {
  return x.key < y.key;
}

bool Hears(Contact kind, const Behaviour& b) {
  switch (kind) {
    case Contact::Enter:
      return detail::Dispatch::HearsTriggerEnter(b);
    case Contact::Stay:
      return detail::Dispatch::HearsTriggerStay(b);
    case Contact::Exit:
      return detail::Dispatch::HearsTriggerExit(b);
  }
  return false;
}

// The behaviours of the body's object that may hear triggers, rebuilt when its
// components changed.
const std::vector<Behaviour*>& Hearers(PhysicsBody& record) {
  const GameObject& object = *record.object;
  if (record.hearersKnown && record.hearersVersion == object.ComponentsVersion()) {
    return record.hearers;
  }
  record.hearers.clear();
  for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
    auto* b = dynamic_cast<Behaviour*>(&object.ComponentAt(i));
    if (b && detail::Dispatch::HearsTriggers(*b)) record.hearers.push_back(b);
  }
  record.hearersVersion = object.ComponentsVersion();
  record.hearersKnown = true;
  return record.hearers;
}

// The messages the enabled behaviours of the body's object hear now (PhysicsBody::listens).
uint8_t Listens(PhysicsBody& record) {
  uint8_t bits = 0;
  bool deaf = false;
  for (const Behaviour* b : Hearers(record)) {
    uint8_t heard = 0;
    for (int k = 0; k < 3; ++k) {
      if (Hears(static_cast<Contact>(k), *b)) heard = static_cast<uint8_t>(heard | 1u << k);
    }
    deaf = deaf || heard == 0;
    if (heard && b->IsActiveAndEnabled()) bits |= heard;
  }
  // A behaviour that showed it has none of the messages never will: it leaves the list
  // (the collider itself, after its first contact).
  if (deaf) {
    std::erase_if(record.hearers,
                  [](const Behaviour* b) { return !detail::Dispatch::HearsTriggers(*b); });
  }
  return bits;
}

// The trigger message to the enabled behaviours of self's object, about other.
void Send(Contact kind, Collider2D& self, Collider2D& other, PhysicsBody* record) {
  GameObject& object = self.GetGameObject();
  // Most objects have a few behaviours: no allocation for them.
  constexpr std::size_t kInline = 8;
  Ref<Behaviour> inlineTargets[kInline];
  std::vector<Ref<Behaviour>> moreTargets;
  std::size_t count = 0;
  auto consider = [&](Behaviour* b) {
    if (!b || !b->IsActiveAndEnabled() || !Hears(kind, *b)) return;
    if (count < kInline) {
      inlineTargets[count] = b;
    } else {
      moreTargets.emplace_back(b);
    }
    ++count;
  };
  if (record && record->object == &object) {
    for (Behaviour* b : Hearers(*record)) consider(b);
  } else {  // the collider left the world for good: no record to ask
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
      consider(dynamic_cast<Behaviour*>(&object.ComponentAt(i)));
    }
  }
  if (count == 0) return;
  Ref<Collider2D> otherRef(other);
  for (std::size_t i = 0; i < count; ++i) {
    const Ref<Behaviour>& ref = i < kInline ? inlineTargets[i] : moreTargets[i - kInline];
    Behaviour* b = ref.Get();
    if (!b || !otherRef || !b->IsActiveAndEnabled() || b->IsDestroying()) continue;
    switch (kind) {
      case Contact::Enter:
        detail::Dispatch::OnTriggerEnter2D(*b, other);
        break;
      case Contact::Stay:
        detail::Dispatch::OnTriggerStay2D(*b, other);
        break;
      case Contact::Exit:
        detail::Dispatch::OnTriggerExit2D(*b, other);
        break;
    }
  }
}

}  // namespace

struct Physics2D::Impl {
  b2World world{b2Vec2(0, -9.81f)};  // bodies and solid colliders
  b2DynamicTree triggers[32];        // trigger colliders by layer (TriggerShape proxies)
  // Creation order: deterministic walks. A dropped body leaves a hole (null) until the
  // next step closes the holes, so that dropping one costs the same however many there are.
  std::vector<std::unique_ptr<PhysicsBody>> bodies;
  std::size_t holes = 0;
  // Records whose triggers are all parked (pooled objects waiting): kept for their
  // shapes and proxies, walked by no step.
  std::vector<std::unique_ptr<PhysicsBody>> sleepers;
  std::unordered_map<const GameObject*, PhysicsBody*> byObject;
  std::size_t colliderCount = 0;
  std::vector<Pair> pairs;          // trigger contacts now, sorted by key
  std::vector<Pair> found;          // this step's, before they become `pairs`
  std::vector<Pair> entered, left;  // the step's new and ended pairs
  std::vector<Pair> sorted;
  struct Order {
    uint64_t key;  // both ids in 32 bits each
    uint32_t index;
  };
  std::vector<Order> order;

  // Sorts pairs by key. Ids below 2^32 (any game's) sort packed into one word.
  void SortByKey(std::vector<Pair>& list) {
    uint64_t high = 0;
    for (const Pair& p : list) high |= p.key.a | p.key.b;
    if (high >> 32) {
      std::sort(list.begin(), list.end(), KeyLess);
      return;
    }
    order.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) {
      order[i] = {list[i].key.a << 32 | list[i].key.b, static_cast<uint32_t>(i)};
    }
    std::sort(order.begin(), order.end(),
              [](const Order& x, const Order& y) { return x.key < y.key; });
    sorted.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i) sorted[i] = list[order[i].index];
    std::swap(list, sorted);
  }
  uint32_t masks[32];
  bool warnedNoService = false;

  Impl() {
    std::fill(std::begin(masks), std::end(masks), kAllLayers);
    // Static bodies are teleported to their transforms; sleeping dynamic bodies would
    // not notice them arrive.
    world.SetAllowSleeping(false);
  }

  PhysicsBody& BodyFor(GameObject& object) {
    if (auto it = byObject.find(&object); it != byObject.end()) {
      WakeRecord(*it->second);
      return *it->second;
    }
    auto record = std::make_unique<PhysicsBody>();
    record->object = &object;
    record->alive.Reset(&object);
    PlaceRecord(*record);
    PhysicsBody& made = *record;
    byObject[&object] = &made;
    made.index = bodies.size();
    bodies.push_back(std::move(record));
    return made;
  }

  // The record at its object's transform, as a new one is placed.
  static void PlaceRecord(PhysicsBody& record) {
    const Transform& t = record.object->GetTransform();
    record.syncedPosition = ToB2(t.Position().XY());
    record.syncedAngle = t.EulerAngles().z * kDegToRad;
    record.syncedRot.Set(record.syncedAngle);
    record.syncedLayer = record.object->Layer();
    record.syncedScale = t.LossyScale();
  }

  // The record's Box2D body, made static at the record's place when first needed: for a
  // solid shape or a rigidbody. Triggers alone need none, and every body in the world
  // costs each step.
  b2Body& BodyOf(PhysicsBody& record) {
    if (!record.body) {
      b2BodyDef def;
      def.type = b2_staticBody;
      def.position = record.syncedPosition;
      def.angle = record.syncedAngle;
      record.body = world.CreateBody(&def);
      record.enabled = true;
    }
    return *record.body;
  }

  // Whether Box2D needs the body where the transform is: for solid shapes or a rigidbody.
  static bool Simulated(const PhysicsBody& record) { return record.rigidbody || record.solids > 0; }

  // Where the body's shapes are now.
  static b2Transform Placed(const PhysicsBody& record) {
    if (Simulated(record)) return record.body->GetTransform();
    return b2Transform(record.syncedPosition, record.syncedRot);
  }

  // Takes the record out of `sleepers` (by moving the last one into its place).
  std::unique_ptr<PhysicsBody> Unsleep(PhysicsBody& record) {
    const std::size_t i = record.index;
    std::unique_ptr<PhysicsBody> owned = std::move(sleepers[i]);
    if (i + 1 != sleepers.size()) {
      sleepers[i] = std::move(sleepers.back());
      sleepers[i]->index = i;
    }
    sleepers.pop_back();
    record.asleep = false;
    return owned;
  }

  // A record left with parked triggers only goes to sleep.
  void SleepIfParked(PhysicsBody& record) {
    if (record.asleep || !record.colliders.empty() || record.rigidbody || record.parked.empty()) {
      return;
    }
    if (record.body) world.DestroyBody(record.body);
    record.body = nullptr;
    std::unique_ptr<PhysicsBody> owned = std::move(bodies[record.index]);
    ++holes;
    record.index = sleepers.size();
    record.asleep = true;
    sleepers.push_back(std::move(owned));
  }

  void WakeRecord(PhysicsBody& record) {
    if (!record.asleep) return;
    std::unique_ptr<PhysicsBody> owned = Unsleep(record);
    PlaceRecord(record);
    record.index = bodies.size();
    bodies.push_back(std::move(owned));
  }

  // True when the record was dropped (record is gone then).
  bool DropIfEmpty(PhysicsBody& record) {
    if (!record.colliders.empty() || !record.parked.empty() || record.rigidbody) return false;
    byObject.erase(record.object);
    if (record.asleep) {
      Unsleep(record);  // destroyed here
      return true;
    }
    if (record.body) world.DestroyBody(record.body);
    bodies[record.index].reset();
    ++holes;
    return true;
  }

  void CloseHoles() {
    if (holes == 0) return;
    std::erase(bodies, nullptr);
    for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->index = i;
    holes = 0;
  }

  b2Filter FilterFor(int layer, bool trigger) const {
    b2Filter filter;
    const int index = LayerIndex(layer);
    filter.categoryBits = static_cast<uint16_t>(1u << (index & 15));
    // Trigger contacts are found by our own pass; Box2D never pairs triggers.
    if (trigger) {
      filter.maskBits = 0;
      return filter;
    }
    uint16_t mask = 0;
    for (int other = 0; other < 32; ++other) {
      if (masks[index] & (1u << other)) mask = static_cast<uint16_t>(mask | (1u << (other & 15)));
    }
    filter.maskBits = mask;
    return filter;
  }

  void BuildFixture(PhysicsBody& record, Collider2D& collider, Vector3 scale) {
    const ColliderShape shape = collider.Shape();
    const Vector2 offset{collider.Offset().x * scale.x, collider.Offset().y * scale.y};
    if (collider.IsTrigger()) {
      if (!collider.trigger_) collider.trigger_ = std::make_unique<TriggerShape>();
      TriggerShape& t = *collider.trigger_;
      t.collider = &collider;
      t.record = &record;
      t.id = collider.InstanceId();
      t.isCircle = shape.kind == ColliderShape::Kind::Circle;
      if (t.isCircle) {
        t.circle.m_p = ToB2(offset);
        t.circle.m_radius = std::max(
            kMinExtent, std::fabs(shape.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
      } else {
        t.box.SetAsBox(std::max(kMinExtent, std::fabs(shape.size.x * scale.x) / 2),
                       std::max(kMinExtent, std::fabs(shape.size.y * scale.y) / 2), ToB2(offset),
                       0);
      }
      t.placed = Placed(record);
      t.Shape().ComputeAABB(&t.bounds, t.placed, 0);
      const int tree = LayerIndex(record.object->Layer());
      if (t.parked && tree == t.tree) {
        triggers[tree].MoveProxy(t.proxy, t.bounds, b2Vec2_zero);  // woken where it is now
      } else {
        if (t.proxy >= 0) triggers[t.tree].DestroyProxy(t.proxy);
        t.tree = tree;
        t.proxy = triggers[t.tree].CreateProxy(t.bounds, &t);
      }
      t.parked = false;
      return;
    }
    // A body with triggers alone was not moved in Box2D: it is placed before its first
    // solid shape.
    b2Body& body = BodyOf(record);
    if (!Simulated(record)) body.SetTransform(record.syncedPosition, record.syncedAngle);
    b2FixtureDef def;
    def.density = 1;
    def.friction = 0.4f;
    def.restitution = 0;
    def.isSensor = collider.IsTrigger();
    def.filter = FilterFor(record.object->Layer(), collider.IsTrigger());
    def.userData.pointer = reinterpret_cast<uintptr_t>(&collider);
    b2PolygonShape box;
    b2CircleShape circle;
    if (shape.kind == ColliderShape::Kind::Box) {
      box.SetAsBox(std::max(kMinExtent, std::fabs(shape.size.x * scale.x) / 2),
                   std::max(kMinExtent, std::fabs(shape.size.y * scale.y) / 2), ToB2(offset), 0);
      def.shape = &box;
    } else {
      circle.m_p = ToB2(offset);
      circle.m_radius = std::max(
          kMinExtent, std::fabs(shape.radius) * std::max(std::fabs(scale.x), std::fabs(scale.y)));
      def.shape = &circle;
    }
    collider.fixture_ = body.CreateFixture(&def);
    ++record.solids;
  }

  void DropShape(PhysicsBody& record, Collider2D& collider) {
    if (collider.fixture_) {
      record.body->DestroyFixture(collider.fixture_);
      --record.solids;
    }
    collider.fixture_ = nullptr;
    if (collider.trigger_ && collider.trigger_->proxy >= 0) {
      triggers[collider.trigger_->tree].DestroyProxy(collider.trigger_->proxy);
      collider.trigger_->proxy = -1;
      collider.trigger_->parked = false;
    }
  }

  // Fits the triggers' tree boxes to where the body is now.
  void PlaceTriggers(PhysicsBody& record) {
    const b2Transform xf = Placed(record);
    for (Collider2D* c : record.colliders) {
      TriggerShape* t = c->trigger_.get();
      if (!t || t->proxy < 0 || SameTransform(t->placed, xf)) continue;
      t->Shape().ComputeAABB(&t->bounds, xf, 0);
      triggers[t->tree].MoveProxy(t->proxy, t->bounds, xf.p - t->placed.p);
      t->placed = xf;
    }
  }

  void RebuildShapes(PhysicsBody& record) {
    const Vector3 scale = record.object->GetTransform().LossyScale();
    for (Collider2D* c : record.colliders) {
      DropShape(record, *c);
      BuildFixture(record, *c, scale);
    }
    record.syncedScale = scale;
    record.syncedLayer = record.object->Layer();
    record.shapesDirty = false;
    ApplyMass(record);
  }

  // The body's mass is the Rigidbody2D's, whatever the shapes' areas.
  static void ApplyMass(PhysicsBody& record) {
    if (record.rigidbody) record.rigidbody->SetMass(record.rigidbody->Mass());
  }
};

// --- service ----------------------------------------------------------------------------

Physics2D::Physics2D() : impl_(std::make_unique<Impl>()) {}

Physics2D::~Physics2D() {
  for (auto& record : impl_->sleepers) impl_->bodies.push_back(std::move(record));
  for (auto& record : impl_->bodies) {
    if (!record) continue;
    for (const auto* list : {&record->colliders, &record->parked}) {
      for (Collider2D* c : *list) {
        c->physics_ = nullptr;
        c->body_ = nullptr;
        c->fixture_ = nullptr;
        if (c->trigger_) {
          c->trigger_->proxy = -1;
          c->trigger_->parked = false;
        }
      }
    }
    if (record->rigidbody) {
      record->rigidbody->physics_ = nullptr;
      record->rigidbody->body_ = nullptr;
    }
  }
  if (current == this) current = nullptr;
}

Physics2D& Physics2D::Current() {
  if (!current) throw NullReference("Physics2D::Current: no physics service is running");
  return *current;
}
Physics2D* Physics2D::CurrentOrNull() {
  return current;
}
void Physics2D::SetCurrent(Physics2D* physics) {
  current = physics;
}

Vector2 Physics2D::Gravity() const {
  return FromB2(impl_->world.GetGravity());
}
void Physics2D::SetGravity(Vector2 gravity) {
  impl_->world.SetGravity(ToB2(gravity));
}

bool Physics2D::LayersCollide(int a, int b) const {
  return (impl_->masks[LayerIndex(a)] >> LayerIndex(b)) & 1u;
}

void Physics2D::SetLayersCollide(int a, int b, bool collide) {
  const int x = LayerIndex(a);
  const int y = LayerIndex(b);
  if (collide) {
    impl_->masks[x] |= 1u << y;
    impl_->masks[y] |= 1u << x;
  } else {
    impl_->masks[x] &= ~(1u << y);
    impl_->masks[y] &= ~(1u << x);
  }
  for (auto* list : {&impl_->bodies, &impl_->sleepers}) {
    for (auto& record : *list) {
      if (record) record->shapesDirty = true;
    }
  }
}

std::size_t Physics2D::ColliderCount() const {
  return impl_->colliderCount;
}
std::size_t Physics2D::TriggerPairCount() const {
  return impl_->pairs.size();
}

void Physics2D::Add(Collider2D& collider) {
  if (collider.physics_) {
    if (collider.physics_ == this && collider.trigger_ && collider.trigger_->parked) Wake(collider);
    return;
  }
  PhysicsBody& record = impl_->BodyFor(collider.GetGameObject());
  record.colliders.push_back(&collider);
  collider.physics_ = this;
  collider.body_ = &record;
  ++impl_->colliderCount;
  // Build at once so that a query made right after sees the new collider.
  const Vector3 scale = record.object->GetTransform().LossyScale();
  impl_->BuildFixture(record, collider, scale);
  if (ScaleChanged(scale, record.syncedScale)) record.shapesDirty = true;
  Impl::ApplyMass(record);
}

void Physics2D::Wake(Collider2D& collider) {
  PhysicsBody& record = *collider.body_;
  impl_->WakeRecord(record);
  std::erase(record.parked, &collider);
  const Transform& t = record.object->GetTransform();
  if (record.colliders.empty() && !record.rigidbody) {
    // Alone on its body: placed at the transform, as a new body would be.
    Impl::PlaceRecord(record);
    if (record.body) record.body->SetTransform(record.syncedPosition, record.syncedAngle);
  }
  record.colliders.push_back(&collider);
  ++impl_->colliderCount;
  const Vector3 scale = t.LossyScale();
  // The shape is fitted anew (cheap); the proxy is kept unless it changes tree or kind.
  if (!collider.IsTrigger()) impl_->DropShape(record, collider);
  impl_->BuildFixture(record, collider, scale);
  if (ScaleChanged(scale, record.syncedScale)) record.shapesDirty = true;
  Impl::ApplyMass(record);
}

void Physics2D::Remove(Collider2D& collider, bool sendExits) {
  PhysicsBody* record = collider.body_;
  if (!record) return;
  TriggerShape* trigger = collider.trigger_.get();
  if (trigger && trigger->parked) {  // out for good
    impl_->DropShape(*record, collider);
    collider.physics_ = nullptr;
    collider.body_ = nullptr;
    std::erase(record->parked, &collider);
    impl_->DropIfEmpty(*record);
    return;
  }
  // A trigger disabled on an object that stays is parked, to be woken as it was.
  const bool park = sendExits && trigger && trigger->proxy >= 0 && !collider.IsDestroying() &&
                    !collider.GetGameObject().IsDestroying();
  if (park) {
    impl_->triggers[trigger->tree].MoveProxy(trigger->proxy, kParkingBox, b2Vec2_zero);
    trigger->parked = true;
    record->parked.push_back(&collider);
  } else {
    impl_->DropShape(*record, collider);
    collider.physics_ = nullptr;
    collider.body_ = nullptr;
  }
  std::erase(record->colliders, &collider);
  --impl_->colliderCount;
  std::vector<Delivery> ended;
  const uint64_t id = collider.InstanceId();
  std::erase_if(impl_->pairs, [&](const Pair& p) {
    if (p.key.a != id && p.key.b != id) return false;
    ended.push_back({Contact::Exit, p.key, Ref<Collider2D>(p.first), Ref<Collider2D>(p.second)});
    return true;
  });
  if (record->colliders.empty() && !record->rigidbody) {
    if (!impl_->DropIfEmpty(*record)) impl_->SleepIfParked(*record);
  } else {
    Impl::ApplyMass(*record);
  }
  if (!sendExits) return;
  for (const Delivery& p : ended) {
    Collider2D* a = p.first.Get();
    Collider2D* b = p.second.Get();
    if (!a || !b) continue;
    // The leaving side hears it only while its object stays (a disabled collider).
    Ref<Collider2D> other(a == &collider ? b : a);
    Ref<Collider2D> leaving(collider);
    Send(Contact::Exit, *other, collider, other->body_);
    if (other && leaving && collider.GetGameObject().ActiveInHierarchy() &&
        !collider.GetGameObject().IsDestroying()) {
      Send(Contact::Exit, collider, *other, collider.body_);
    }
  }
}

void Physics2D::Attach(Rigidbody2D& body) {
  if (body.physics_) return;
  PhysicsBody& record = impl_->BodyFor(body.GetGameObject());
  b2Body& made = impl_->BodyOf(record);
  if (!Impl::Simulated(record)) made.SetTransform(record.syncedPosition, record.syncedAngle);
  record.rigidbody = &body;
  body.physics_ = this;
  body.body_ = &record;
  body.Apply();
}

void Physics2D::Detach(Rigidbody2D& body) {
  PhysicsBody* record = body.body_;
  if (!record) return;
  body.velocity_ = FromB2(record->body->GetLinearVelocity());
  body.angularVelocity_ = record->body->GetAngularVelocity() * kRadToDeg;
  body.physics_ = nullptr;
  body.body_ = nullptr;
  record->rigidbody = nullptr;
  if (impl_->DropIfEmpty(*record)) return;
  record->body->SetType(b2_staticBody);
  record->SetEnabled(true);
  impl_->SleepIfParked(*record);
}

void Physics2D::SyncTransforms() {
  for (auto& owned : impl_->bodies) {
    if (!owned) continue;
    PhysicsBody& record = *owned;
    const Transform& t = record.object->GetTransform();
    // Untouched since the last sync: nothing to look at.
    if (!record.shapesDirty && record.object->Layer() == record.syncedLayer &&
        t.WorldStamp() <= record.syncedStamp) {
      continue;
    }
    record.syncedStamp = Transform::LatestStamp();
    if (record.shapesDirty || ScaleChanged(t.LossyScale(), record.syncedScale)) {
      impl_->RebuildShapes(record);
    } else if (record.object->Layer() != record.syncedLayer) {
      const bool triggers = std::any_of(record.colliders.begin(), record.colliders.end(),
                                        [](const Collider2D* c) { return c->trigger_ != nullptr; });
      if (triggers) {
        impl_->RebuildShapes(record);  // into the new layer's tree
      } else {
        record.syncedLayer = record.object->Layer();
        for (Collider2D* c : record.colliders) {
          if (c->fixture_) c->fixture_->SetFilterData(impl_->FilterFor(record.syncedLayer, false));
        }
      }
    }
    const Vector3 p = t.Position();
    const float angle = t.EulerAngles().z * kDegToRad;
    if (std::fabs(p.x - record.syncedPosition.x) > kMoved ||
        std::fabs(p.y - record.syncedPosition.y) > kMoved ||
        std::fabs(angle - record.syncedAngle) > kMoved) {
      if (angle != record.syncedAngle) record.syncedRot.Set(angle);
      record.syncedPosition = b2Vec2(p.x, p.y);
      record.syncedAngle = angle;
      if (Impl::Simulated(record)) record.body->SetTransform(record.syncedPosition, angle);
    }
    impl_->PlaceTriggers(record);
  }
}

void Physics2D::Step(float seconds) {
  Impl& impl = *impl_;
  // No game code runs before the messages, so the walks below meet no holes.
  impl.CloseHoles();
  SyncTransforms();
  if (seconds > 0) impl.world.Step(seconds, 8, 3);

  // Bodies the world moved write back to their transforms (z stays the transform's).
  for (auto& owned : impl.bodies) {
    PhysicsBody& record = *owned;
    if (!record.rigidbody) continue;  // static
    b2Body& body = *record.body;
    if (body.GetType() == b2_staticBody || !body.IsEnabled()) continue;
    const b2Vec2 p = body.GetPosition();
    const float angle = body.GetAngle();
    if (p == record.syncedPosition && angle == record.syncedAngle) continue;
    Transform& t = record.object->GetTransform();
    t.SetPosition({p.x, p.y, t.Position().z});
    if (angle != record.syncedAngle) {
      Vector3 euler = t.EulerAngles();
      euler.z = angle * kRadToDeg;
      t.SetEulerAngles(euler);
    }
    record.syncedPosition = p;
    record.syncedAngle = angle;
    record.syncedRot = body.GetTransform().q;
    impl.PlaceTriggers(record);
  }

  // Trigger overlaps: triggers ask the trees around them, then test exactly. A pair of
  // triggers is asked for from one side only: for two layers, the one with fewer
  // triggers asks (the lower layer when even); on one layer, the older trigger.
  int triggerCount[32] = {};
  uint32_t solidLayers = 0;
  for (auto& owned : impl.bodies) {
    PhysicsBody& record = *owned;
    const bool enabled = record.enabled;
    const int layer = LayerIndex(record.syncedLayer);
    record.listens = Listens(record);
    if (record.solids && enabled) solidLayers |= 1u << layer;
    for (Collider2D* c : record.colliders) {
      if (c->trigger_) {
        c->trigger_->bodyEnabled = enabled;
        if (enabled && c->trigger_->proxy >= 0) ++triggerCount[layer];
      }
    }
  }
  uint32_t asks[32] = {};  // trigger layers whose triggers a layer's triggers look for
  for (int a = 0; a < 32; ++a) {
    if (!triggerCount[a]) continue;
    for (int b = 0; b < 32; ++b) {
      if (!triggerCount[b] || !((impl.masks[a] >> b) & 1u)) continue;
      if (a == b || triggerCount[a] < triggerCount[b] ||
          (triggerCount[a] == triggerCount[b] && a < b)) {
        asks[a] |= 1u << b;
      }
    }
  }
  std::vector<Pair>& found = impl.found;
  found.clear();
  // The older collider hears of a contact first.
  auto add = [&](Collider2D& trigger, uint64_t triggerId, Collider2D& other, uint64_t otherId) {
    if (triggerId < otherId) {
      found.push_back({{triggerId, otherId}, &trigger, &other});
    } else {
      found.push_back({{otherId, triggerId}, &other, &trigger});
    }
  };
  for (auto& owned : impl.bodies) {
    PhysicsBody& record = *owned;
    const int layer = LayerIndex(record.syncedLayer);
    const uint32_t triggerMask = asks[layer];
    const uint32_t solidMask = impl.masks[layer] & solidLayers;
    if (!triggerMask && !solidMask) continue;
    for (Collider2D* trigger : record.colliders) {
      const TriggerShape* t = trigger->trigger_.get();
      if (!t || t->proxy < 0 || !t->bodyEnabled) continue;
      for (uint32_t mask = triggerMask; mask; mask &= mask - 1) {
        const int tree = std::countr_zero(mask);
        const bool sameLayer = tree == layer;
        ForEachTriggerInBox(impl.triggers[tree], t->bounds, [&](const TriggerShape* o) {
          if (o->record == &record || (sameLayer && o->id < t->id)) return;
          if (o->parked || !o->bodyEnabled) return;
          if (b2TestOverlap(&t->Shape(), 0, &o->Shape(), 0, t->placed, o->placed))
            add(*trigger, t->id, *o->collider, o->id);
        });
      }
      if (solidMask) {
        ForEachInBox(impl.world, t->bounds, [&](b2Fixture* fixture) {
          Collider2D* other = ColliderOf(fixture);
          if (other->body_ == &record ||
              !((solidMask >> LayerIndex(other->body_->syncedLayer)) & 1u)) {
            return;
          }
          if (b2TestOverlap(&t->Shape(), 0, fixture->GetShape(), 0, t->placed,
                            fixture->GetBody()->GetTransform())) {
            add(*trigger, t->id, *other, other->InstanceId());
          }
        });
      }
    }
  }
  impl.SortByKey(found);
  found.erase(std::unique(found.begin(), found.end(),
                          [](const Pair& x, const Pair& y) { return x.key == y.key; }),
              found.end());

  // Entered and left pairs, each in key order; the pairs that stayed are the rest of
  // the new list.
  std::vector<Pair>& entered = impl.entered;
  std::vector<Pair>& left = impl.left;
  entered.clear();
  left.clear();
  std::size_t i = 0, j = 0;
  const std::vector<Pair>& before = impl.pairs;
  while (i < found.size() || j < before.size()) {
    if (j == before.size() || (i < found.size() && found[i].key < before[j].key)) {
      entered.push_back(found[i++]);
    } else if (i == found.size() || before[j].key < found[i].key) {
      left.push_back(before[j++]);
    } else {
      ++i, ++j;
    }
  }
  std::swap(impl.pairs, found);

  // Until a message is sent no game code runs: every collider of the lists is alive and
  // pairs that no behaviour of either object hears are passed over. From the first
  // message on, the rest are held by weak references (a message may destroy colliders).
  // Delivered in order: entered, stayed, left.
  std::vector<Delivery> deliveries;
  auto consider = [&](Contact kind, const Pair& p) {
    const unsigned bit = 1u << static_cast<int>(kind);
    auto listened = [bit](const PhysicsBody* r) { return !r || (r->listens & bit); };
    if (deliveries.empty() && !listened(p.first->body_) && !listened(p.second->body_)) return;
    deliveries.push_back({kind, p.key, Ref<Collider2D>(p.first), Ref<Collider2D>(p.second)});
  };
  for (const Pair& p : entered) consider(Contact::Enter, p);
  std::size_t next = 0;  // in `entered`
  for (const Pair& p : impl.pairs) {
    if (next < entered.size() && entered[next].key == p.key) {
      ++next;
    } else {
      consider(Contact::Stay, p);
    }
  }
  for (const Pair& p : left) consider(Contact::Exit, p);
  // Deliver after the step: a message may end a contact delivered later in the list.
  for (const Delivery& e : deliveries) {
    if (e.kind != Contact::Exit && !std::binary_search(impl.pairs.begin(), impl.pairs.end(),
                                                       Pair{e.key, nullptr, nullptr}, KeyLess)) {
      continue;
    }
    Collider2D* a = e.first.Get();
    Collider2D* b = e.second.Get();
    if (!a || !b) continue;
    Send(e.kind, *a, *b, a->body_);
    a = e.first.Get();
    b = e.second.Get();
    if (a && b) Send(e.kind, *b, *a, b->body_);
  }
}

// --- queries ----------------------------------------------------------------------------

std::vector<Collider2D*> Physics2D::Query(Vector2 center, float radius, Vector2 size,
                                          float angleDegrees, uint32_t layerMask) {
  SyncTransforms();
  b2CircleShape circle;
  b2PolygonShape box;
  const b2Shape* shape = nullptr;
  if (radius > 0) {
    circle.m_p = ToB2(center);
    circle.m_radius = radius;
    shape = &circle;
  } else {
    box.SetAsBox(std::max(kMinExtent, std::fabs(size.x) / 2),
                 std::max(kMinExtent, std::fabs(size.y) / 2), ToB2(center),
                 angleDegrees * kDegToRad);
    shape = &box;
  }
  b2Transform identity;
  identity.SetIdentity();
  b2AABB bounds;
  shape->ComputeAABB(&bounds, identity, 0);
  std::vector<Collider2D*> found;
  ForEachInBox(impl_->world, bounds, [&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!((layerMask >> LayerIndex(c->GetGameObject().Layer())) & 1u)) return;
    if (b2TestOverlap(shape, 0, fixture->GetShape(), 0, identity,
                      fixture->GetBody()->GetTransform())) {
      found.push_back(c);
    }
  });
  for (uint32_t mask = layerMask; mask; mask &= mask - 1) {
    ForEachTriggerInBox(impl_->triggers[std::countr_zero(mask)], bounds,
                        [&](const TriggerShape* t) {
                          if (t->parked || !t->record->enabled) return;
                          if (b2TestOverlap(shape, 0, &t->Shape(), 0, identity, t->placed)) {
                            found.push_back(t->collider);
                          }
                        });
  }
  return found;
}

std::vector<Collider2D*> Physics2D::OverlapPointAll(Vector2 point, uint32_t layerMask) {
  Physics2D& self = Current();
  self.SyncTransforms();
  b2AABB bounds;
  bounds.lowerBound = b2Vec2(point.x - kMoved, point.y - kMoved);
  bounds.upperBound = b2Vec2(point.x + kMoved, point.y + kMoved);
  std::vector<Collider2D*> found;
  ForEachInBox(self.impl_->world, bounds, [&](b2Fixture* fixture) {
    Collider2D* c = ColliderOf(fixture);
    if (!((layerMask >> LayerIndex(c->GetGameObject().Layer())) & 1u)) return;
    if (fixture->TestPoint(ToB2(point))) found.push_back(c);
  });
  for (uint32_t mask = layerMask; mask; mask &= mask - 1) {
    ForEachTriggerInBox(self.impl_->triggers[std::countr_zero(mask)], bounds,
                        [&](const TriggerShape* t) {
                          if (t->parked || !t->record->enabled) return;
                          if (t->Shape().TestPoint(t->placed, ToB2(point))) {
                            found.push_back(t->collider);
                          }
                        });
  }
  return found;
}

Collider2D* Physics2D::OverlapPoint(Vector2 point, uint32_t layerMask) {
  const auto found = OverlapPointAll(point, layerMask);
  return FrontMost(found);
}

std::vector<Collider2D*> Physics2D::OverlapCircleAll(Vector2 center, float radius,
                                                     uint32_t layerMask) {
  if (!(radius > 0)) return OverlapPointAll(center, layerMask);
  return Current().Query(center, radius, {}, 0, layerMask);
}

Collider2D* Physics2D::OverlapCircle(Vector2 center, float radius, uint32_t layerMask) {
  return FrontMost(OverlapCircleAll(center, radius, layerMask));
}

int Physics2D::OverlapCircle(Vector2 center, float radius, std::span<Collider2D*> results,
                             uint32_t layerMask) {
  const auto found = OverlapCircleAll(center, radius, layerMask);
  const std::size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}

std::vector<Collider2D*> Physics2D::OverlapBoxAll(Vector2 center, Vector2 size, float angleDegrees,
                                                  uint32_t layerMask) {
  return Current().Query(center, 0, size, angleDegrees, layerMask);
}

Collider2D* Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                                  uint32_t layerMask) {
  return FrontMost(OverlapBoxAll(center, size, angleDegrees, layerMask));
}

int Physics2D::OverlapBox(Vector2 center, Vector2 size, float angleDegrees,
                          std::span<Collider2D*> results, uint32_t layerMask) {
  const auto found = OverlapBoxAll(center, size, angleDegrees, layerMask);
  const std::size_t n = std::min(found.size(), results.size());
  std::copy_n(found.begin(), n, results.begin());
  return static_cast<int>(n);
}

Collider2D* Physics2D::FrontMost(std::span<Collider2D* const> colliders) {
  Collider2D* best = nullptr;
  float bestZ = 0;
  for (Collider2D* c : colliders) {
    const float z = c->GetTransform().Position().z;
    if (!best || z < bestZ || (z == bestZ && c->InstanceId() > best->InstanceId())) {
      best = c;
      bestZ = z;
    }
  }
  return best;
}

}  // namespace engine
