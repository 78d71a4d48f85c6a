#pragma once
/// DrawLayer: places everything under its object (world renderers, and the colliders the
/// finger presses) in the frame's one order of layers, which canvases join by their
/// sorting order: a canvas of order 20 draws under a DrawLayer of 75, one of 100 over
/// it, and the finger goes to what is drawn on top. Inside a layer world renderers keep
/// their own order (sorting layer, order, distance, creation). Objects under no
/// DrawLayer are at kUnderAll: under every canvas, as world drawing was before layers.
#include <climits>

#include "engine/scene/Component.h"

namespace engine {

class DrawLayer final : public Component {
 public:
  static constexpr int kUnderAll = INT_MIN;

  DrawLayer() = default;
  explicit DrawLayer(int order) : order_(order) {}

  int Order() const { return order_; }
  void SetOrder(int order) { order_ = order; }

  /// The order of the nearest DrawLayer on the object or above it; kUnderAll when none.
  static int Of(const GameObject& object);

 private:
  int order_ = 0;
};

}  // namespace engine
