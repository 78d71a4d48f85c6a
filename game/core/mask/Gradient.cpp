/*
 * Tints a mesh by height in two passes: the first finds the lowest and highest vertex, the second
 * blends the colours between them. With heights from 10 to 30, a vertex at 15 gets t = 0.25.
 */
#include "game/core/mask/Gradient.h"

#include <algorithm>

void Gradient::ModifyMesh(engine::UIMesh& mesh) const {
  if (!Enabled() || mesh.vertices.empty()) return;
  float lowest = mesh.vertices.front().position.y;
  float highest = lowest;
  for (const engine::UIVertex& v : mesh.vertices) {
    lowest = std::min(lowest, v.position.y);
    highest = std::max(highest, v.position.y);
  }
  const float range = highest - lowest;
  for (engine::UIVertex& v : mesh.vertices) {
    // A flat mesh would give 0 / 0 here.
    const float t = range > 0 ? (v.position.y - lowest) / range : 0.0f;
    v.color = engine::Lerp(bottomColor, topColor, t);
  }
}
