#pragma once
/// Letterbox: where the 1080x1920 design area sits in an output (a window, an image)
/// of another size: scaled uniformly to fit, centred, bars on the long sides.
#include "engine/base/Math.h"

namespace engine {

struct Letterbox {
  float scale = 1;  // output pixels per design pixel
  Vector2 offset;   // output pixel of the design area's top left corner

  /// The fit of the design area into an output of `width` x `height` pixels.
  static Letterbox Fit(int width, int height);
  Vector2 ToOutput(Vector2 design) const { return offset + design * scale; }
  Vector2 ToDesign(Vector2 output) const { return (output - offset) / scale; }
  /// The design area in output pixels.
  Rect Area() const;
};

}  // namespace engine
