// Cost of the filler family where it is heavy: attaching a class to an active object
// (its created and enabled messages cascade through the family until movers fail), one
// message run without a cascade, and a mover's steps.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/Scene.h"
#include "game/filler/AeroplaneSpawnerBullet.h"
#include "game/filler/FillerKinds.h"
#include "game/filler/FillerRegistry.h"

namespace {

// Adds the class to a fresh active object: the whole created / enabled cascade.
void BM_AttachCascade(benchmark::State& state, const char* name) {
  engine::Log::SetEcho(false);  // the failing movers log one line per message
  engine::LogCapture quiet;
  const filler::ClassEntry* entry = filler::FindClass(name);
  std::size_t components = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto scene = std::make_unique<engine::Scene>();
    // Under a parent: root lookups then search the parent, not the thousands of
    // components the cascade puts on the holder (GetComponent is a linear scan).
    engine::GameObject& grand = scene->CreateObject("grand");
    engine::GameObject& o = scene->CreateObject("holder", &grand.GetTransform());
    o.SetActive(false);
    entry->add(o);
    state.ResumeTiming();
    o.SetActive(true);
    components = o.ComponentCount();
    state.PauseTiming();
    o.SetActive(false);  // teardown without its own cascade
    scene.reset();
    quiet.Clear();
    state.ResumeTiming();
  }
  state.counters["components"] = double(components);
}
BENCHMARK_CAPTURE(BM_AttachCascade, EntityTrackerAeroplane, "EntityTrackerAeroplane")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_AttachCascade, AeroplaneSpawnerBullet, "AeroplaneSpawnerBullet")
    ->Unit(benchmark::kMillisecond);

// One frame message on an inactive object: three additions and their calls.
void BM_FrameMessage(benchmark::State& state) {
  engine::Scene scene;
  engine::GameObject& o = scene.CreateObject("holder");
  o.SetActive(false);
  auto& c = o.AddComponent<codenamespace::AeroplaneSpawnerBullet>();
  for (auto _ : state) engine::detail::Dispatch::Update(c);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_FrameMessage);

// The worked mover on a fresh component: child lookup, L W R P, A? and two more moves.
void BM_Mover(benchmark::State& state) {
  engine::Scene scene;
  engine::GameObject& grand = scene.CreateObject("grand");
  engine::GameObject& holder = scene.CreateObject("holder", &grand.GetTransform());
  for (int i = 0; i < 19; ++i) scene.CreateObject("child", &holder.GetTransform());
  holder.SetActive(false);
  holder.AddComponent<engine::Image>();
  holder.ChildObject(18).AddComponent<engine::Image>();
  for (auto _ : state) {
    state.PauseTiming();
    auto& c = codenamespace::AeroplaneSpawnerBullet::AddTo(holder);
    state.ResumeTiming();
    benchmark::DoNotOptimize(c.data_levelAeroplane());
  }
}
BENCHMARK(BM_Mover);

}  // namespace

BENCHMARK_MAIN();
