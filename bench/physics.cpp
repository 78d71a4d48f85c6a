// A physics step of a full battle: 300 moving trigger bullets among 50 falling blocks,
// 40 pickups under gravity, the aircraft with its magnet, walls at the sides.
#include <benchmark/benchmark.h>

#include <array>
#include <vector>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

GameObject& Trigger(Scene& scene, const char* tag, Vector2 at, Vector2 size) {
  GameObject& o = scene.CreateObject(tag);
  o.SetTag(tag);
  o.GetTransform().SetPosition(at);
  o.AddComponent<BoxCollider2D>(size).SetTrigger(true);
  return o;
}

void BM_BattleStep(benchmark::State& state) {
  const int bullets = static_cast<int>(state.range(0));
  Physics2D physics;
  Physics2D::SetCurrent(&physics);
  Scene scene;
  std::vector<Transform*> moving;
  for (int i = 0; i < bullets; ++i) {
    GameObject& b =
        Trigger(scene, "Bullet", {-2.0f + (i % 5), -9.0f + (i / 5) * 0.3f}, {0.2f, 0.4f});
    b.AddComponent<Rigidbody2D>(BodyType::Kinematic);
    moving.push_back(&b.GetTransform());
  }
  for (int i = 0; i < 50; ++i) {
    GameObject& c = Trigger(scene, "Cube", {-2.0f + (i % 5), 2.0f + (i / 5)}, {1, 1});
    moving.push_back(&c.GetTransform());
  }
  for (int i = 0; i < 40; ++i) {
    GameObject& p = Trigger(scene, "Item", {-2.0f + (i % 5) * 0.9f, (i / 5) * 0.5f}, {0.4f, 0.4f});
    p.AddComponent<Rigidbody2D>().AddForce({(i % 2 ? 1.0f : -1.0f) * 350, 50});
  }
  GameObject& plane = Trigger(scene, "Plane", {0, -7}, {1, 1});
  plane.AddComponent<Rigidbody2D>(BodyType::Kinematic);
  GameObject& magnet = scene.CreateObject("Magnet");
  magnet.SetTag("Magnet");
  magnet.GetTransform().SetParent(&plane.GetTransform(), false);
  magnet.AddComponent<CircleCollider2D>(1.0f).SetTrigger(true);
  Trigger(scene, "Wall", {-5.9f, 0}, {1, 40});
  Trigger(scene, "Wall", {5.9f, 0}, {1, 40});

  int frame = 0;
  for (auto _ : state) {
    // Bullets fly up and wrap; blocks fall, as game code moves them between steps.
    for (std::size_t i = 0; i < moving.size(); ++i) {
      Vector3 p = moving[i]->Position();
      p.y += i < static_cast<std::size_t>(bullets) ? 0.5f : -0.06f;
      if (p.y > 10) p.y -= 20;
      if (p.y < -10) p.y += 20;
      moving[i]->SetPosition(p);
    }
    physics.Step(0.02f);
    ++frame;
  }
  state.counters["pairs"] = static_cast<double>(physics.TriggerPairCount());
  Physics2D::SetCurrent(nullptr);
}
BENCHMARK(BM_BattleStep)->Arg(300)->Unit(benchmark::kMicrosecond);

void BM_OverlapBox(benchmark::State& state) {
  Physics2D physics;
  Physics2D::SetCurrent(&physics);
  Scene scene;
  for (int i = 0; i < 300; ++i) {
    Trigger(scene, "Cube", {-2.0f + (i % 5), -9.0f + (i / 5) * 0.3f}, {0.9f, 0.9f});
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
