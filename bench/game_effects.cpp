// Effects and floating rewards under load: a frame in which blocks break and spawn debris
// effects into full pools, and coin bursts flying across the screen.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "game/core/float/FloatGold.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "tests/game/FolderLayoutTypes.h"

namespace {

// Each case calls this as its last statement, while its local TestApp is still alive. FloatItemMgr
// goes before UIViewManager, because it was initialised with a pointer to one of that manager's
// layers.
void Reset() {
  EffectHelper::ResetForTests();
  FloatItemMgr::ResetForTests();
  BehviourObjectPoolMgr::ResetForTests();
  AudioManager::ResetForTests();
  UIViewManager::ResetForTests();
  ApplicationFacade::ResetForTests();
}

void BM_EffectFrame(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::testing::TestApp app;
  InstallLayoutTypes({&RegisterCoreLayoutComponents});
  const int spawnsPerFrame = static_cast<int>(state.range(0));
  for (auto _ : state) {
    for (int i = 0; i < spawnsPerFrame; ++i) {
      // A spawn that yields no effect is skipped. Nothing here stops an effect, so a frame may
      // also carry ones started in earlier iterations.
      if (auto* effect = EffectHelper::Instance().SpawnEffect<ParticleEffectComponent>(
              "Effect/eff_cube_chip")) {
        effect->OnPlay();
      }
    }
    app.Step();
  }
  Reset();
}
BENCHMARK(BM_EffectFrame)->Arg(1)->Arg(10)->Unit(benchmark::kMicrosecond);

void BM_CoinBurstFlight(benchmark::State& state) {
  engine::Log::SetEcho(false);
  engine::testing::TestApp app;
  InstallLayoutTypes({&RegisterCoreLayoutComponents});
  // The layer comes first, as its transform is handed to FloatItemMgr two lines on.
  UIViewManager::Instance().SpawnLayer(120, 120, UIViewManager::Type::Sprite);
  AudioManager::Instance().Init({"Sound/getcoins"});
  FloatItemMgr::Instance().Init(&UIViewManager::Instance().GetLayerTran(120));
  FloatItemArg arg{.start = {0, -3}, .end = {-3, 8.5f}};
  for (auto _ : state) {
    FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(5, arg);
    // One iteration is a burst and 60 frames, so the reported time has to be divided by 60 for the
    // cost of a frame. Stepping through the flight also keeps one burst from piling onto the next.
    app.Step(60);  // the whole flight
  }
  Reset();
}
BENCHMARK(BM_CoinBurstFlight)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
