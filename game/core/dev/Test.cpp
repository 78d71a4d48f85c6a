/*
 * Logs the non-empty tile names of the map once at start; without a map it does nothing.
 */
#include "game/core/dev/Test.h"

#include <string>

#include "engine/base/Log.h"

void Test::Start() {
  if (!tilemap) return;
  for (const std::string& name : tilemap->GetTilesBlock(tilemap->GetCellBounds())) {
    if (!name.empty()) engine::Log::Message(name);
  }
}
