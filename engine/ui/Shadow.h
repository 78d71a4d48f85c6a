#pragma once
/// Shadow and Outline: a copy of the graphic on the same object drawn behind it, offset
/// (Shadow) or around it (Outline), in an effect colour. Read by the draw list
/// (UiDrawItem::shadows) for texts and images; the renderer draws the copies first.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Shadow : public Behaviour {
 public:
  Color EffectColor() const { return color_; }
  void SetEffectColor(Color color) { color_ = color; }
  /// Canvas units, y up (the default puts the copy below and to the right).
  Vector2 EffectDistance() const { return distance_; }
  void SetEffectDistance(Vector2 distance) { distance_ = distance; }

 private:
  Color color_{0, 0, 0, 0.5f};
  Vector2 distance_{1, -1};
};

/// Four copies, at (±x, ±y) of the effect distance.
class Outline : public Shadow {};

}  // namespace engine
