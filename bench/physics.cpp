// The physics step of a full battle through the engine (BM_BattleStep) beside bare Box2D
// programs that build the same scene and find the same trigger pairs, with the same
// argument: bullets in flight. BM_BattleStepRaw puts every sensor in one world and asks
// its broad phase around each; BM_BattleStepRawTrees does what the engine does, one
// dynamic tree per layer, moved proxies, the smaller of two layers asking. Both: 100 blocks
// falling in five lanes, 30 pickups under gravity, the aircraft with its magnet, walls
// at the sides; bullets fly up and wrap; layers as the battle sets them (bullets meet
// only blocks). Game code moves bullets and blocks between steps, as tweens and the
// block manager do.
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

enum Layer { kCube = 8, kBullet = 9, kPlane = 10, kItem = 11, kWall = 12 };
constexpr int kBlocks = 100;
constexpr int kPickups = 30;

// Which layers meet, as the battle sets them.
bool Meet(int a, int b) {
  auto is = [&](int x, int y) { return (a == x && b == y) || (a == y && b == x); };
  return is(kBullet, kCube) || is(kPlane, kCube) || is(kPlane, kItem) || is(kItem, kWall);
}

// Where each object starts and how it moves, shared by both programs.
struct Body {
  Layer layer;
  b2Vec2 at;
  b2Vec2 size;  // box; x alone: circle radius
  bool circle;
  bool dynamic;  // falls under gravity (pickups)
  float dy;      // moved by game code per step, wrapping in [-10, 10)
};

std::vector<Body> Scenery(int bullets) {
  std::vector<Body> all;
  for (int i = 0; i < bullets; ++i) {
    all.push_back({kBullet,
                   {-2.0f + (i % 5) * 0.9f, -9.0f + (i / 5) * 0.6f},
                   {0.24f, 0.56f},
                   false,
                   false,
                   0.7f});
  }
  for (int i = 0; i < kBlocks; ++i) {
    all.push_back({kCube,
                   {-2.16f + (i % 5) * 1.08f, 0.5f + (i / 5) * 1.08f},
                   {1.08f, 1.08f},
                   false,
                   false,
                   -0.06f});
  }
  for (int i = 0; i < kPickups; ++i) {
    all.push_back({kItem, {-2.0f + (i % 5) * 0.9f, (i / 5) * 0.5f}, {0.3f, 0}, true, true, 0});
  }
  all.push_back({kPlane, {0, -6.4f}, {1.1f, 1.2f}, false, false, 0});
  all.push_back({kPlane, {0, -6.4f}, {1.0f, 0}, true, false, 0});
  all.push_back({kWall, {-2.95f, 0}, {0.5f, 40}, false, false, 0});
  all.push_back({kWall, {2.95f, 0}, {0.5f, 40}, false, false, 0});
  return all;
}

float Wrap(float y) {
  if (y > 10) return y - 20;
  if (y < -10) return y + 20;
  return y;
}

// Entered and left pairs of a step: the symmetric difference of two sorted lists.
std::size_t EnteredAndLeft(const std::vector<uint64_t>& now, const std::vector<uint64_t>& before) {
  std::size_t changes = 0, i = 0, j = 0;
  while (i < now.size() || j < before.size()) {
    if (j == before.size() || (i < now.size() && now[i] < before[j])) {
      ++changes, ++i;
    } else if (i == now.size() || before[j] < now[i]) {
      ++changes, ++j;
    } else {
      ++i, ++j;
    }
  }
  return changes;
}

void BM_BattleStep(benchmark::State& state) {
  const std::vector<Body> scenery = Scenery(static_cast<int>(state.range(0)));
  Physics2D physics;
  Physics2D::SetCurrent(&physics);
  for (int a = 0; a < 32; ++a) {
    for (int b = kCube; b <= kWall; ++b) physics.SetLayersCollide(a, b, a < kCube || Meet(a, b));
  }
  Scene scene;
  std::vector<std::pair<Transform*, float>> moving;
  for (const Body& body : scenery) {
    GameObject& o = scene.CreateObject("o");
    o.SetLayer(body.layer);
    o.GetTransform().SetPosition({body.at.x, body.at.y, 0});
    if (body.circle) {
      o.AddComponent<CircleCollider2D>(body.size.x).SetTrigger(true);
    } else {
      o.AddComponent<BoxCollider2D>(Vector2{body.size.x, body.size.y}).SetTrigger(true);
    }
    if (body.dynamic) o.AddComponent<Rigidbody2D>().SetFreezeRotation(true);
    if (body.dy != 0) moving.emplace_back(&o.GetTransform(), body.dy);
  }
  std::size_t pairs = 0;
  for (auto _ : state) {
    for (auto& [t, dy] : moving) {
      Vector3 p = t->Position();
      p.y = Wrap(p.y + dy);
      t->SetPosition(p);
    }
    physics.Step(0.02f);
    pairs += physics.TriggerPairCount();
  }
  state.counters["pairs"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
  Physics2D::SetCurrent(nullptr);
}
BENCHMARK(BM_BattleStep)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// Bare Box2D: one static body per object (dynamic for pickups), sensor fixtures kept out
// of Box2D's own contacts, and a trigger pass after each step: every sensor asks the
// broad phase around it, layers and an exact overlap test decide, and the sorted pair
// list is compared with the last step's to tell entered, stayed and left pairs.
void BM_BattleStepRaw(benchmark::State& state) {
  const std::vector<Body> scenery = Scenery(static_cast<int>(state.range(0)));
  b2World world(b2Vec2(0, -9.81f));
  world.SetAllowSleeping(false);
  struct Item {
    b2Body* body;
    b2Fixture* fixture;
    int layer;
    float dy;
  };
  std::vector<Item> items;
  for (const Body& body : scenery) {
    b2BodyDef def;
    def.type = body.dynamic ? b2_dynamicBody : b2_staticBody;
    def.position = body.at;
    def.fixedRotation = body.dynamic;
    b2Body* b = world.CreateBody(&def);
    b2PolygonShape box;
    b2CircleShape circle;
    b2FixtureDef fd;
    if (body.circle) {
      circle.m_radius = body.size.x;
      fd.shape = &circle;
    } else {
      box.SetAsBox(body.size.x / 2, body.size.y / 2);
      fd.shape = &box;
    }
    fd.isSensor = true;
    fd.filter.maskBits = 0;
    fd.userData.pointer = items.size();
    items.push_back({b, b->CreateFixture(&fd), body.layer, body.dy});
  }
  struct Query : b2QueryCallback {
    const std::vector<Item>* items;
    std::size_t self;
    std::vector<uint64_t>* found;
    bool ReportFixture(b2Fixture* other) override {
      const std::size_t index = other->GetUserData().pointer;
      if (index <= self) return true;  // each pair once, from the older sensor
      const Item& a = (*items)[self];
      const Item& b = (*items)[index];
      if (!Meet(a.layer, b.layer)) return true;
      if (b2TestOverlap(a.fixture->GetShape(), 0, other->GetShape(), 0, a.body->GetTransform(),
                        b.body->GetTransform())) {
        found->push_back(static_cast<uint64_t>(self) << 32 | index);
      }
      return true;
    }
  };
  std::vector<uint64_t> before, now;
  std::size_t pairs = 0, changes = 0;
  for (auto _ : state) {
    for (Item& item : items) {
      if (item.dy == 0) continue;
      b2Vec2 p = item.body->GetPosition();
      p.y = Wrap(p.y + item.dy);
      item.body->SetTransform(p, 0);
    }
    world.Step(0.02f, 8, 3);
    now.clear();
    Query query;
    query.items = &items;
    query.found = &now;
    for (std::size_t i = 0; i < items.size(); ++i) {
      query.self = i;
      world.QueryAABB(&query, items[i].fixture->GetAABB(0));
    }
    std::sort(now.begin(), now.end());
    changes += EnteredAndLeft(now, before);
    std::swap(before, now);
    pairs += before.size();
  }
  benchmark::DoNotOptimize(changes);
  state.counters["pairs"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleStepRaw)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

// Bare Box2D by the engine's method: the pickups fall in a world of bodies without
// fixtures; every shape is a proxy in its layer's b2DynamicTree, moved when its place
// changed; of two layers that meet, the one with fewer proxies asks the other's tree;
// the sorted pairs are compared with the last step's.
void BM_BattleStepRawTrees(benchmark::State& state) {
  const std::vector<Body> scenery = Scenery(static_cast<int>(state.range(0)));
  b2World world(b2Vec2(0, -9.81f));
  world.SetAllowSleeping(false);
  struct Item {
    b2Body* body = nullptr;  // pickups
    b2Transform placed;
    b2PolygonShape box;
    b2CircleShape circle;
    bool isCircle = false;
    int layer = 0;
    float dy = 0;
    int32 proxy = -1;
    b2AABB bounds;
    const b2Shape& Shape() const {
      return isCircle ? static_cast<const b2Shape&>(circle) : static_cast<const b2Shape&>(box);
    }
  };
  std::vector<Item> items(scenery.size());
  std::array<b2DynamicTree, 32> trees;
  int count[32] = {};
  for (std::size_t i = 0; i < scenery.size(); ++i) {
    const Body& body = scenery[i];
    Item& item = items[i];
    item.layer = body.layer;
    item.dy = body.dy;
    item.isCircle = body.circle;
    if (body.circle) {
      item.circle.m_radius = body.size.x;
    } else {
      item.box.SetAsBox(body.size.x / 2, body.size.y / 2);
    }
    item.placed.Set(body.at, 0);
    if (body.dynamic) {
      b2BodyDef def;
      def.type = b2_dynamicBody;
      def.position = body.at;
      def.fixedRotation = true;
      item.body = world.CreateBody(&def);
      // A body without fixtures has no mass, and gravity would not move it.
      const b2MassData mass{1, b2Vec2_zero, 0};
      item.body->SetMassData(&mass);
    }
    item.Shape().ComputeAABB(&item.bounds, item.placed, 0);
    item.proxy = trees[item.layer].CreateProxy(item.bounds, reinterpret_cast<void*>(i));
    ++count[item.layer];
  }
  uint32_t asks[32] = {};
  for (int a = 0; a < 32; ++a) {
    for (int b = 0; b < 32; ++b) {
      if (!count[a] || !count[b] || !Meet(a, b)) continue;
      if (a == b || count[a] < count[b] || (count[a] == count[b] && a < b)) asks[a] |= 1u << b;
    }
  }
  struct Query {
    const std::vector<Item>* items;
    const b2DynamicTree* tree;
    std::size_t self;
    std::vector<uint64_t>* found;
    bool QueryCallback(int32 proxy) {
      const auto index = reinterpret_cast<std::size_t>(tree->GetUserData(proxy));
      const Item& a = (*items)[self];
      const Item& b = (*items)[index];
      if (index == self || (a.layer == b.layer && index < self)) return true;
      if (b2TestOverlap(&a.Shape(), 0, &b.Shape(), 0, a.placed, b.placed)) {
        const uint64_t lo = std::min(self, index), hi = std::max(self, index);
        found->push_back(lo << 32 | hi);
      }
      return true;
    }
  };
  std::vector<uint64_t> before, now;
  std::size_t pairs = 0, changes = 0;
  for (auto _ : state) {
    for (Item& item : items) {
      if (item.dy == 0) continue;
      item.placed.p.y = Wrap(item.placed.p.y + item.dy);
    }
    world.Step(0.02f, 8, 3);
    for (Item& item : items) {
      b2Transform xf = item.body ? item.body->GetTransform() : item.placed;
      if (item.body) item.placed = xf;
      b2AABB box;
      item.Shape().ComputeAABB(&box, item.placed, 0);
      if (box.lowerBound == item.bounds.lowerBound && box.upperBound == item.bounds.upperBound) {
        continue;
      }
      trees[item.layer].MoveProxy(item.proxy, box, box.lowerBound - item.bounds.lowerBound);
      item.bounds = box;
    }
    now.clear();
    Query query{&items, nullptr, 0, &now};
    for (std::size_t i = 0; i < items.size(); ++i) {
      query.self = i;
      for (uint32_t mask = asks[items[i].layer]; mask; mask &= mask - 1) {
        query.tree = &trees[std::countr_zero(mask)];
        query.tree->Query(&query, items[i].bounds);
      }
    }
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end()), now.end());
    changes += EnteredAndLeft(now, before);
    std::swap(before, now);
    pairs += before.size();
  }
  benchmark::DoNotOptimize(changes);
  state.counters["pairs"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleStepRawTrees)->Arg(150)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_OverlapBox(benchmark::State& state) {
  Physics2D physics;
  Physics2D::SetCurrent(&physics);
  Scene scene;
  for (int i = 0; i < 300; ++i) {
    GameObject& o = scene.CreateObject("Cube");
    o.GetTransform().SetPosition({-2.0f + (i % 5), -9.0f + (i / 5) * 0.3f});
    o.AddComponent<BoxCollider2D>(Vector2{0.9f, 0.9f}).SetTrigger(true);
  }
  std::array<Collider2D*, 25> results{};
  for (auto _ : state) {
    benchmark::DoNotOptimize(Physics2D::OverlapBox({0, 0}, {5, 5}, 0, results));
  }
  Physics2D::SetCurrent(nullptr);
}
BENCHMARK(BM_OverlapBox)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
