// Cost of the frame loop over scenes of trivial behaviours, and of adding components.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"

namespace {

// Overrides Update alone and does one addition there, so the measured time is nearly all the
// engine's own cost of reaching each behaviour.
class Spinner : public engine::Behaviour {
 public:
  float angle = 0;

 protected:
  void Update() override { angle += 1.0f; }
};

void BM_FrameOverObjects(benchmark::State& state) {
  engine::testing::TestApp app;
  engine::Log::SetEcho(false);
  for (int i = 0; i < state.range(0); ++i) {
    app.GetScene().CreateObject("o").AddComponent<Spinner>();
  }
  app.Step(2);  // Start, and drop from the lists of messages Spinner lacks
  for (auto _ : state) app.Step();
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FrameOverObjects)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_AddComponentsInOneFrame(benchmark::State& state) {
  engine::testing::TestApp app;
  engine::Log::SetEcho(false);
  std::vector<engine::GameObject*> objects;
  for (int i = 0; i < 10000; ++i) objects.push_back(&app.GetScene().CreateObject("o"));
  for (auto _ : state) {
    for (engine::GameObject* go : objects) go->AddComponent<Spinner>();
    // Timed together with the additions: this frame brings the new components into the loop.
    app.Step();
    state.PauseTiming();
    // With the clock stopped, the components come off again and a frame runs to finish their
    // removal. Without this, each iteration would leave one more Spinner on each of the 10000
    // objects and later ones would measure a heavier scene.
    for (engine::GameObject* go : objects) app.GetScene().Destroy(*go->GetComponent<Spinner>());
    app.Step();
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_AddComponentsInOneFrame)->Unit(benchmark::kMillisecond);

// N root objects, or N children of one parent, created and destroyed in one frame:
// linear in N.
void CreateAndDestroy(benchmark::State& state, bool children) {
  engine::testing::TestApp app;
  const int n = static_cast<int>(state.range(0));
  engine::GameObject& parent = app.GetScene().CreateObject("parent");
  // A null parent makes root objects. The parent object is created in both cases, so the two
  // scenes differ only in where the new objects hang.
  engine::Transform* under = children ? &parent.GetTransform() : nullptr;
  std::vector<engine::GameObject*> objects;
  objects.reserve(static_cast<std::size_t>(n));
  for (auto _ : state) {
    // Drops the pointers to objects destroyed in the iteration before. The capacity reserved above
    // stays, so the vector does not allocate inside the timed loop.
    objects.clear();
    for (int i = 0; i < n; ++i) objects.push_back(&app.GetScene().CreateObject("o", under));
    for (engine::GameObject* go : objects) app.GetScene().Destroy(*go);
    // Part of the measured cost, as the frame is where the destroyed objects are cleared away.
    app.Step();
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.SetComplexityN(n);
}

void BM_CreateAndDestroyObjects(benchmark::State& state) {
  CreateAndDestroy(state, false);
}
// Without an argument, Complexity() lets the library choose the curve that fits the three sizes
// best, so growth worse than linear shows in the report.
BENCHMARK(BM_CreateAndDestroyObjects)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_CreateAndDestroyChildren(benchmark::State& state) {
  CreateAndDestroy(state, true);
}
BENCHMARK(BM_CreateAndDestroyChildren)
    ->Arg(10000)
    ->Arg(50000)
    ->Arg(100000)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
