#pragma once
/// LevelModNumber: on a world text under a block module's tile map (an object named
/// mod_<number>), labels the module with its number at the map's top-left corner.
/// Run by the level editor when its settings change (OnValidate); mistakes in the
/// module's name are logged.
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Behaviour.h"

class LevelModNumber : public engine::Behaviour {
 public:
  engine::Ref<engine::Tilemap> tilemap;
  engine::Ref<engine::TextMesh> txtMesh;

  /// Finds its text and the parent's tile map, shows the number of the parent's name
  /// and places the text at the map's top-left corner.
  void OnValidate();
};
