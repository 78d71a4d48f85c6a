#pragma once
/// An editor check of a block module's tile map: at start, logs the name of every tile
/// in the map's cell bounds.
#include "engine/base/Ref.h"
#include "engine/render/Tilemap.h"
#include "engine/scene/Behaviour.h"

class Test : public engine::Behaviour {
 public:
  float offset = 0.1f;
  float rows = 5;
  engine::Ref<engine::Tilemap> tilemap;

 protected:
  void Start() override;
};
