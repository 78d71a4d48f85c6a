// The merge board's hot paths: one board tick with twelve aircraft earning, a whole
// frame of the running board, and the board's full save into the store.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/KeyValueStore.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/effects/EffectHelper.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "tests/game/FolderLayoutTypes.h"

namespace {

// Clears what the game's singletons carry over. The library may call a benchmark function several
// times to settle its iteration count, and each call builds a new FullBoard that must not find the
// board of the one before.
void ResetSingletons() {
  MergeSystem::ResetForTests();
  UIViewManager::ResetForTests();
  AudioManager::ResetForTests();
  EffectHelper::ResetForTests();
  GameDataHelper::ResetForTests();
  GamePrefsHelper::ResetForTests();
  ApplicationFacade::ResetForTests();
}

// A running application with a full board of twelve aircraft of mixed levels and no
// locked place.
class FullBoard {
 public:
  // Brings the board up as from a save. The order matters: tables and layout types come first,
  // then the store is filled, and only then do LoadGlobalData and BuildMergeBoard run, so that
  // they find the saved board.
  FullBoard() {
    engine::Log::SetEcho(false);
    ResetSingletons();
    GameGlobalData::Load();
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    std::string targets = "[";
    // Writes a JSON array with one entry per place, and a comma before each but the first. Place 0
    // gets id 1, place 5 id 6, place 6 id 1 again, so each of the six ids appears twice.
    for (int k = 0; k < 12; ++k) {
      targets += (k ? "," : "") + std::string(R"({"placeIndex":)") + std::to_string(k) +
                 R"(,"id":)" + std::to_string(k % 6 + 1) + "}";
    }
    targets += "]";
    engine::KeyValueStore& store = app.Store();
    store.SetInt("MergePlaceCount", 12);
    store.SetInt("MergeLockPlaceCount", 0);
    store.SetString("MergeTargets", targets);
    store.SetInt("GameUnLockID", 12);
    UIViewManager& views = UIViewManager::Instance();
    // The layers have to exist before GetLayerTran(70) is asked for the board's parent below.
    views.SpawnLayer(70, 70, UIViewManager::Type::Sprite);
    views.SpawnLayer(75, 75, UIViewManager::Type::Sprite);
    GamePrefsHelper::Instance().LoadGlobalData();
    BuildMergeBoard(views.GetLayerTran(70), views.screenHeightHalf(), nullptr);
    app.Step(3);
  }
  // Runs before the `app` member is destroyed, so the singletons are reset while the application
  // still exists.
  ~FullBoard() { ResetSingletons(); }

  engine::testing::TestApp app;
};

void BM_BoardTickTwelveAircraft(benchmark::State& state) {
  FullBoard board;
  MergeTargetMgr& targets = *MergeSystem::Instance().targetMgr();
  for (auto _ : state) {
    // Ticks the target manager alone, outside a frame, with a step of about one sixtieth of a
    // second. BM_FrameWithFullBoard times the same board with the rest of the frame around it.
    targets.OnUpdate(0.016f);
    benchmark::DoNotOptimize(targets.targetList.data());
  }
  // A check for the reader of the report: a value other than 12 means the board was not the
  // intended one.
  state.counters["aircraft"] = static_cast<double>(targets.GetList().size());
}
BENCHMARK(BM_BoardTickTwelveAircraft)->Unit(benchmark::kMicrosecond);

void BM_FrameWithFullBoard(benchmark::State& state) {
  FullBoard board;
  for (auto _ : state) board.app.Step();
}
BENCHMARK(BM_FrameWithFullBoard)->Unit(benchmark::kMicrosecond);

void BM_FullBoardSave(benchmark::State& state) {
  FullBoard board;
  MergeSystem& system = MergeSystem::Instance();
  // No frame runs between saves, so each iteration writes out the same board.
  for (auto _ : state) system.SaveMergePrefs();
}
BENCHMARK(BM_FullBoardSave)->Unit(benchmark::kMicrosecond);

void BM_GoldPerSecond(benchmark::State& state) {
  FullBoard board;
  MergeSystem& system = MergeSystem::Instance();
  for (auto _ : state) benchmark::DoNotOptimize(system.GetEarningDuration());
}
BENCHMARK(BM_GoldPerSecond)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
