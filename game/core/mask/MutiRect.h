#pragma once
/// MutiRect: a graphic drawing cut-out shapes (rectangles and circles, in fractions of
/// its rectangle; a circle's radius is a fraction of the height) that lets touches
/// through inside them and blocks them elsewhere. As the graphic of a Mask it marks
/// where an inverted image below (RevertMask) leaves holes: the tutorial's spotlight.
/// Nothing redraws by itself: the owner rebuilds (switches it off and on) after edits.
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Graphic.h"

class MutiRect : public engine::Graphic {
 public:
  std::vector<engine::Rect> m_RectList;
  /// x, y: the centre; z: the radius.
  std::vector<engine::Vector3> m_CircleList;

  void Clear() {
    m_RectList.clear();
    m_CircleList.clear();
  }
  void AddRect(engine::Rect rect) { m_RectList.push_back(rect); }
  void AddCircle(engine::Vector2 center, float radius) {
    m_CircleList.emplace_back(center.x, center.y, radius);
  }

  /// A world rectangle in fractions of what the main camera shows.
  static engine::Rect WorldSpaceRectToMaskRelateveSpace(engine::Rect worldSpaceRect);

  /// Four vertices and two triangles per rectangle, then a centre and 36 rim vertices
  /// (every 10 degrees) and 36 triangles per circle.
  void PopulateMesh(engine::UIMesh& mesh) const override;
  /// False (touch passes) inside any cut-out, true elsewhere.
  bool IsRaycastLocationValid(engine::Vector2 screen) const override;
};
