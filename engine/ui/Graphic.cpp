/*
 * Gives a drawn UI element its defaults: a hit test that accepts the whole rectangle and a mesh of
 * one quad in its colour. The constructor ensures a RectTransform, which the unchecked cast in
 * GetRectTransform relies on.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Graphic::Graphic() {
  RectTransform::Ensure(GetGameObject());
}
Graphic::~Graphic() = default;

RectTransform& Graphic::GetRectTransform() const {
  return static_cast<RectTransform&>(GetTransform());
}

Canvas* Graphic::GetCanvas() const {
  return Canvas::Of(GetGameObject());
}

bool Graphic::IsRaycastLocationValid(Vector2 /*screen*/) const {
  return true;
}

void Graphic::PopulateMesh(UIMesh& mesh) const {
  AddQuad(mesh, GetRectTransform().GetRect(), color_);
}

void AddQuad(UIMesh& mesh, Rect rect, Color color, Rect uv) {
  const uint32_t first = mesh.AddVertex({{rect.x, rect.y}, color, {uv.x, uv.y}});
  mesh.AddVertex({{rect.x, rect.YMax()}, color, {uv.x, uv.YMax()}});
  mesh.AddVertex({{rect.XMax(), rect.YMax()}, color, {uv.XMax(), uv.YMax()}});
  mesh.AddVertex({{rect.XMax(), rect.y}, color, {uv.XMax(), uv.y}});
  // Indices count from `first`, so the quad can join a mesh that already holds vertices; both
  // triangles wind clockwise with y up.
  mesh.AddTriangle(first, first + 1, first + 2);
  mesh.AddTriangle(first + 2, first + 3, first);
}

}  // namespace engine
