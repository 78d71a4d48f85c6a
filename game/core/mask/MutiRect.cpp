/*
 * Turns the lists of cut-outs into a mesh and into a touch test. The mesh scales the fractions by
 * the graphic's own rectangle, the touch test by the whole screen, so the holes seen and the holes
 * touched coincide when the graphic covers the screen. A separate conversion turns world
 * rectangles into such fractions.
 */
#include "game/core/mask/MutiRect.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

void MutiRect::PopulateMesh(engine::UIMesh& mesh) const {
  mesh.Clear();
  const engine::Rect r = GetRectTransform().GetRect();
  const engine::Color color = GetColor();
  auto at = [&](float fx, float fy) {
    return engine::Vector2(r.x + r.width * fx, r.y + r.height * fy);
  };
  for (const engine::Rect& cut : m_RectList) {
    // The first index is kept because the mesh may already hold earlier shapes; both triangles
    // count from it.
    const uint32_t i = mesh.AddVertex({at(cut.x, cut.y), color, {0, 0}});
    mesh.AddVertex({at(cut.x, cut.y + cut.height), color, {0, 1}});
    mesh.AddVertex({at(cut.x + cut.width, cut.y + cut.height), color, {1, 1}});
    mesh.AddVertex({at(cut.x + cut.width, cut.y), color, {1, 0}});
    mesh.AddTriangle(i, i + 1, i + 2);
    mesh.AddTriangle(i + 2, i + 3, i);
  }
  for (const engine::Vector3& circle : m_CircleList) {
    const engine::Vector2 centre = at(circle.x, circle.y);
    const float radius = circle.z * r.height;
    const uint32_t c = mesh.AddVertex({centre, color, {0, 0}});
    for (int k = 0; k < 36; ++k) {
      const float a = static_cast<float>(k * 10) * engine::kDegToRad;
      mesh.AddVertex({centre + engine::Vector2(std::cos(a), std::sin(a)) * radius, color, {0, 0}});
    }
    // The rim vertices are c + 1 to c + 36. This loop joins neighbours up to c + 35 and c + 36;
    // the triangle after it closes the ring back to c + 1.
    for (uint32_t k = 0; k < 35; ++k) mesh.AddTriangle(c, c + k + 2, c + k + 1);
    mesh.AddTriangle(c, c + 1, c + 36);
  }
}

bool MutiRect::IsRaycastLocationValid(engine::Vector2 screen) const {
  const engine::Vector2 size = engine::Canvas::ScreenSize();
  // Without a screen size the divisions below have no meaning, so the touch is blocked.
  if (size.x <= 0 || size.y <= 0) return true;
  // Cut-outs are measured from the bottom left; screen points from the top left.
  const engine::Vector2 p(screen.x / size.x, 1 - screen.y / size.y);
  for (const engine::Rect& cut : m_RectList) {
    if (cut.Contains(p)) return false;
  }
  // Circles are tested in pixels because the radius is a fraction of the height alone: 0.1 on a
  // screen 1000 high is 100 pixels both across and up.
  const engine::Vector2 pixel(screen.x, size.y - screen.y);
  for (const engine::Vector3& circle : m_CircleList) {
    const engine::Vector2 centre(circle.x * size.x, circle.y * size.y);
    if (engine::Distance(pixel, centre) < circle.z * size.y) return false;
  }
  return true;
}

engine::Rect MutiRect::WorldSpaceRectToMaskRelateveSpace(engine::Rect rect) {
  engine::Camera* camera = engine::Camera::Main();
  if (!camera) return rect;
  // The orthographic size is half the visible height. Size 5 on 1000 by 2000 pixels shows 10 units
  // by 5.
  const float hw = 2 * camera->OrthographicSize();
  const float ww =
      hw * static_cast<float>(camera->PixelWidth()) / static_cast<float>(camera->PixelHeight());
  const engine::Vector3 p = camera->GetTransform().Position();
  return engine::Rect{(rect.x - (p.x - ww / 2)) / ww, (rect.y - (p.y - hw / 2)) / hw,
                      rect.width / ww, rect.height / hw};
}
