// Cost of SqliteStore::Save (one durable transaction) for a few or many changed keys:
// the game saves on every board change, so this is a main-thread stall.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/store/SqliteStore.h"

namespace {

void BM_SaveChangedKeys(benchmark::State& state) {
  engine::Log::SetEcho(false);
  char pattern[] = "/tmp/skymerge-bench-store-XXXXXX";
  const std::filesystem::path folder = mkdtemp(pattern);
  {
    auto store = engine::SqliteStore::Open(folder);
    for (int i = 0; i < 500; ++i) store->SetString("Key" + std::to_string(i), std::string(40, 'x'));
    store->Save();
    int round = 0;
    for (auto _ : state) {
      ++round;
      for (int k = 0; k < state.range(0); ++k) store->SetInt("Key" + std::to_string(k), round);
      store->Save();
    }
  }
  std::filesystem::remove_all(folder);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SaveChangedKeys)->Arg(1)->Arg(20)->Arg(500)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
