// Start-up cost of the fourteen balance tables with their check, and the number texts
// the HUDs and the top banner rebuild every time an amount changes.
#include <benchmark/benchmark.h>

#include "engine/base/Log.h"
#include "game/core/ConfigCheck.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"

namespace {

void BM_LoadTablesAndCheck(benchmark::State& state) {
  engine::Log::SetEcho(false);
  for (auto _ : state) {
    GameGlobalData::Load();
    benchmark::DoNotOptimize(GameGlobalData::levelJson.data());
  }
}
BENCHMARK(BM_LoadTablesAndCheck)->Unit(benchmark::kMillisecond);

void BM_TableCheckOnly(benchmark::State& state) {
  GameGlobalData::Load();
  for (auto _ : state) benchmark::DoNotOptimize(ConfigCheck::Run());
}
BENCHMARK(BM_TableCheckOnly)->Unit(benchmark::kMicrosecond);

void BM_DoubleToUnit3(benchmark::State& state) {
  double amount = 1234.5;
  for (auto _ : state) {
    benchmark::DoNotOptimize(GameUtils::DoubleToUnit3(amount));
    amount = amount < 1e28 ? amount * 1.7 : 1234.5;
  }
}
BENCHMARK(BM_DoubleToUnit3);

void BM_UnitToFloat(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(GameUtils::UnitToFloat("12.3M"));
}
BENCHMARK(BM_UnitToFloat);

}  // namespace

BENCHMARK_MAIN();
