/*
 * Looks a class entry up by exact name; the first match wins.
 */
#include "game/filler/FillerRegistry.h"

namespace filler {

const ClassEntry* FindClass(std::string_view name) {
  for (const ClassEntry& entry : Classes()) {
    if (name == entry.name) return &entry;
  }
  return nullptr;
}

}  // namespace filler
