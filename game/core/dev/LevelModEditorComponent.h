#pragma once
/// The level-module editor's list of module numbers, as numbers and as "3,7,12" text.
/// (LevelModNumber labels the modules' tile maps; the running game uses neither.)
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"

class LevelModEditorComponent : public engine::Behaviour {
 public:
  int levelSelete = 0;
  std::string levelModName;
  std::vector<int> levelMods;

  /// levelModName = levelMods joined by ",".
  void SetLevelModName();
  /// levelMods = the whole numbers of levelModName split at ","; a piece that is not a
  /// number is logged and skipped.
  void SetLevelMods();
};
