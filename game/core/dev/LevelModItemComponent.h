#pragma once
/// A block module's data in the level editor: its height and its row.
#include "engine/scene/Behaviour.h"

class LevelModItemComponent : public engine::Behaviour {
 public:
  float height = 0;
  int row = 0;
};
