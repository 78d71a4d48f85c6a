// Cost of reading a balance table (text to records) and of writing the saved board
// lists back to text, as done at start-up and on every save.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/json/JsonRecords.h"

namespace {

// Fields() ties each member to its JSON key. The members cover an int, a string, a double, a float
// and a list, and LevelTable fills them by position, so their order matters.
struct LevelRow {
  int id = 0;
  std::string name;
  double speedUpRate = 0;
  float scale = 0;
  std::vector<int> cubes;
  static auto Fields() {
    return std::tuple(engine::Field(&LevelRow::id, "id"), engine::Field(&LevelRow::name, "name"),
                      engine::Field(&LevelRow::speedUpRate, "speedUpRate"),
                      engine::Field(&LevelRow::scale, "scale"),
                      engine::Field(&LevelRow::cubes, "cubes"));
  }
};

// BM_WriteBoard also fills this by position: placeIndex first, then id.
struct PlaceVO {
  int placeIndex = 0;
  int id = 0;
  static auto Fields() {
    return std::tuple(engine::Field(&PlaceVO::placeIndex, "placeIndex"),
                      engine::Field(&PlaceVO::id, "id"));
  }
};

std::string LevelTable(int rows) {
  std::vector<LevelRow> levels(static_cast<std::size_t>(rows));
  for (int i = 0; i < rows; ++i) {
    // For i = 8 this gives id 9, "Level 9", speedUpRate 1.08, scale 0.6 (8 % 7 is 1) and cubes {1,
    // 2, 3, 8}.
    levels[static_cast<std::size_t>(i)] = {i + 1,
                                           "Level " + std::to_string(i + 1),
                                           1.0 + i * 0.01,
                                           0.5f + static_cast<float>(i % 7) * 0.1f,
                                           {1, 2, 3, i}};
  }
  return engine::WriteTable(levels);
}

void BM_ParseTable(benchmark::State& state) {
  engine::Log::SetEcho(false);
  // Built once ahead of the loop, so writing the table stays out of the parse time.
  const std::string text = LevelTable(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    // The rows are local to the iteration, so freeing them is timed along with parsing.
    auto rows = engine::ParseTable<LevelRow>(text, "Json/Level");
    benchmark::DoNotOptimize(rows.data());
  }
  // Items are rows, not tables: with argument 1000, one iteration counts as 1000.
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseTable)->Arg(100)->Arg(1000)->Unit(benchmark::kMicrosecond);

void BM_WriteBoard(benchmark::State& state) {
  std::vector<PlaceVO> places(static_cast<std::size_t>(state.range(0)));
  // With argument 12, placeIndex runs from 0 to 11 and every id is 1.
  for (std::size_t i = 0; i < places.size(); ++i) places[i] = {static_cast<int>(i), 1};
  for (auto _ : state) {
    std::string text = engine::WriteTable(places);
    benchmark::DoNotOptimize(text.data());
  }
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_WriteBoard)->Arg(12)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
