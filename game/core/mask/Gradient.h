#pragma once
/// Gradient: colours the graphic on its object from bottomColor at its lowest vertex to
/// topColor at its highest. A flat mesh (all vertices at one height) has no range to
/// spread over and takes bottomColor throughout.
#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

class Gradient : public engine::MeshEffect {
 public:
  engine::Color topColor = engine::Color::White();
  engine::Color bottomColor = engine::Color::Black();

  void ModifyMesh(engine::UIMesh& mesh) const override;
};
