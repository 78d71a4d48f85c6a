// Many live timers stepped per frame: the board tick, gift boxes, pickups, power-ups and
// blast steps of a busy battle all sit in one Timers service.
#include "engine/timer/Timers.h"

#include <benchmark/benchmark.h>

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// Looping timers with a per-tick callback (the pickup and bullet managers' kind), with
// periods spread so that some fire on every frame.
void StepLoopingTimers(benchmark::State& state) {
  engine::Timers timers;
  const int count = static_cast<int>(state.range(0));
  int fired = 0;
  float seen = 0;
  for (int i = 0; i < count; ++i) {
    float period = 0.016f + 0.001f * static_cast<float>(i % 1000);
    timers.Add(period, [&] { ++fired; },
               {.loop = true, .onUpdate = [&](float elapsed) { seen += elapsed; }});
  }
  for (auto _ : state) {
    timers.Step(kFrame);
    benchmark::DoNotOptimize(seen);
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(StepLoopingTimers)->Arg(1000)->Arg(10000);

// Short one-shot timers started and finished continuously (blast steps, merge delays):
// each frame adds as many as expire, so the live count stays near the argument.
void ChurnOneShotTimers(benchmark::State& state) {
  engine::Timers timers;
  const int count = static_cast<int>(state.range(0));
  const int perFrame = count / 30;  // each lives about half a second
  int fired = 0;
  for (int i = 0; i < count; ++i)
    timers.After(0.5f * static_cast<float>(i) / count, [&] { ++fired; });
  for (auto _ : state) {
    for (int i = 0; i < perFrame; ++i) timers.After(0.5f, [&] { ++fired; });
    timers.Step(kFrame);
  }
  benchmark::DoNotOptimize(fired);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(ChurnOneShotTimers)->Arg(1000)->Arg(10000);

// Paused timers cost a flag test each (the board's gift boxes during a battle).
void StepPausedTimers(benchmark::State& state) {
  engine::Timers timers;
  const int count = static_cast<int>(state.range(0));
  for (int i = 0; i < count; ++i) timers.Every(1.0f, nullptr).Pause();
  for (auto _ : state) timers.Step(kFrame);
  state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(StepPausedTimers)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
