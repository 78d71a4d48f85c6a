// Stepping many live tweens: one frame of 10,000 looping moves on their own transforms.
#include "engine/tween/Tweens.h"

#include <benchmark/benchmark.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace {

using namespace engine;

void BM_StepLiveTweens(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene;
  Tweens tweens;
  // LocalMove takes no Tweens argument, so this instance must be current before the first tween is
  // created.
  Tweens::SetCurrent(&tweens);
  for (int i = 0; i < count; ++i) {
    Transform& t = scene.CreateObject("t").GetTransform();
    // Targets and durations vary so the tweens don't all turn round together: i = 250 moves to x =
    // 50 over 1.5 seconds, and durations run from 1.0 to 1.6.
    Tweens::LocalMove(t, {static_cast<float>(i % 100), 5, 0}, 1.0f + (i % 7) * 0.1f)
        .SetEase(Ease::OutBack)
        .SetLoops(-1, LoopType::Yoyo);
  }
  for (auto _ : state) tweens.Step(1.0f / 60, 1.0f / 60);
  state.SetItemsProcessed(state.iterations() * count);
  // Clears the current pointer before the local service is destroyed, so it isn't left dangling.
  Tweens::SetCurrent(nullptr);
}
BENCHMARK(BM_StepLiveTweens)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

void BM_StepSequences(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  Scene scene;
  Tweens tweens;
  Tweens::SetCurrent(&tweens);
  for (int i = 0; i < count; ++i) {
    Transform& t = scene.CreateObject("t").GetTransform();
    // One pass is 1 + 0.3 + 0.3 = 1.6 seconds, about 96 steps of 1/60.
    Tweens::CreateSequence()
        .Append(Tweens::LocalMoveY(t, 0, 1).SetEase(Ease::InQuint))
        .Append(Tweens::ScaleY(t, 0.8f, 0.3f))
        .Append(Tweens::ScaleY(t, 1, 0.3f))
        .SetEase(Ease::OutBack)
        .SetLoops(-1);
  }
  for (auto _ : state) tweens.Step(1.0f / 60, 1.0f / 60);
  // Counts a sequence as one item, though it holds three tweens.
  state.SetItemsProcessed(state.iterations() * count);
  Tweens::SetCurrent(nullptr);
}
BENCHMARK(BM_StepSequences)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
