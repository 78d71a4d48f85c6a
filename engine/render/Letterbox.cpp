/*
 * Scales the design area evenly to fit an output and centres it there.
 */
#include "engine/render/Letterbox.h"

#include <algorithm>

#include "engine/render/Camera.h"

namespace engine {

Letterbox Letterbox::Fit(int width, int height) {
  // Scale 1 keeps ToDesign from dividing by zero.
  if (width <= 0 || height <= 0) return {1, {0, 0}};
  // A 540x1200 output gives min(0.5, 0.625) = 0.5 and offset (0, 120).
  float scale = std::min(float(width) / kDesignWidth, float(height) / kDesignHeight);
  Vector2 offset{(width - kDesignWidth * scale) / 2, (height - kDesignHeight * scale) / 2};
  return {scale, offset};
}

Rect Letterbox::Area() const {
  return {offset.x, offset.y, kDesignWidth * scale, kDesignHeight * scale};
}

}  // namespace engine
