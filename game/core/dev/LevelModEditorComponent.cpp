/*
 * Converts the module list between numbers and comma-separated text. Each direction clears and
 * rebuilds its target from the other field, so the two agree only after a call.
 */
#include "game/core/dev/LevelModEditorComponent.h"

#include <charconv>

#include "engine/base/Log.h"

void LevelModEditorComponent::SetLevelModName() {
  levelModName.clear();
  for (std::size_t i = 0; i < levelMods.size(); ++i) {
    if (i) levelModName += ",";
    levelModName += std::to_string(levelMods[i]);
  }
}

void LevelModEditorComponent::SetLevelMods() {
  levelMods.clear();
  std::size_t begin = 0;
  // `<=` lets a last empty piece through: "3," yields "3", then "" at begin 2, which is logged.
  while (begin <= levelModName.size()) {
    std::size_t end = levelModName.find(',', begin);
    if (end == std::string::npos) end = levelModName.size();
    const std::string piece = levelModName.substr(begin, end - begin);
    int value = 0;
    auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // The pointer check refuses a number with text after it, such as "7a", instead of taking the
    // 7.
    if (ec == std::errc() && ptr == piece.data() + piece.size()) {
      levelMods.push_back(value);
    } else {
      engine::Log::Error("LevelModEditorComponent: \"" + piece + "\" is not a module number");
    }
    begin = end + 1;
  }
}
