// The configuration tables: any text as three of the game's tables.
#include <cstdint>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/json/JsonRecords.h"
#include "game/core/ConfigStructs.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  engine::Log::SetEcho(false);
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  engine::ParseTable<MergeTargetStruct>(text, "Json/MergeTarget");
  engine::ParseTable<LevelStruct>(text, "Json/Level");
  engine::ParseTable<CubeStruct>(text, "Json/Cube");
  return 0;
}
