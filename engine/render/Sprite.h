#pragma once
/// Sprite: a named rectangle of a sheet image, as sprite sets list them. A plain value:
/// the image is named by its file path and loaded (once) by the graphics back-end.
/// An unset sprite (empty texture) draws nothing.
#include <string>

#include "engine/base/Math.h"

namespace engine {

struct Sprite {
  std::string name;
  std::string texture;        // file path of the sheet image
  Rect rect;                  // pixels in the sheet, origin top left
  Vector2 pivot{0.5f, 0.5f};  // normalized, origin bottom left (0.5, 0.5 is the centre)
  float pixelsPerUnit = 100;
  /// Nine-slice borders in sheet pixels (left, bottom, right, top); all 0: not sliced.
  float border[4] = {0, 0, 0, 0};
  /// Every pixel is solid (the set says "opaque": true): nothing under it shows through.
  bool opaque = false;

  bool IsSet() const { return !texture.empty(); }
  /// Size in world units at scale 1.
  Vector2 WorldSize() const { return rect.Size() / pixelsPerUnit; }
};

}  // namespace engine
