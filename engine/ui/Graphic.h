#pragma once
/// Graphic: base of every UI element that draws (Image, RawImage, Text, custom meshes).
/// Holds the colour (alpha fades it), the raycast-target flag and the hooks a derived
/// graphic overrides: its mesh (PopulateMesh) and its hit test (IsRaycastLocationValid).
/// Drawing happens in the render pass from the draw list (DrawList.h); the event system
/// raycasts graphics (EventSystem.h). Adding a graphic gives the object a RectTransform.
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Canvas;
class RectTransform;

/// A vertex of a UI mesh: position in the graphic's local rectangle coordinates (origin
/// at the pivot, y up), texture coordinate (0, 0 bottom left of the sprite or texture).
struct UIVertex {
  Vector2 position;
  Color color = Color::White();
  Vector2 uv;
};

/// Vertices and triangles (index triples) of a graphic.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  uint32_t AddVertex(UIVertex vertex) {
    vertices.push_back(vertex);
    return static_cast<uint32_t>(vertices.size() - 1);
  }
  void AddTriangle(uint32_t a, uint32_t b, uint32_t c) { indices.insert(indices.end(), {a, b, c}); }
  std::size_t TriangleCount() const { return indices.size() / 3; }
};

class Graphic : public Behaviour {
 public:
  Graphic();
  ~Graphic() override;

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  /// The colour's alpha, for fades.
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  /// Multiplied onto the colour when drawn: set by buttons' press and disabled looks,
  /// so that the game's own colour survives them.
  Color Tint() const { return tint_; }
  void SetTint(Color tint) { tint_ = tint; }

  /// Whether touches stop at this graphic (true by default).
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool value) { raycastTarget_ = value; }

  /// Inside a Mask: draw only where the mask's graphic did not draw (an inverted mask,
  /// for overlays with holes).
  bool MaskInverted() const { return maskInverted_; }
  void SetMaskInverted(bool value) { maskInverted_ = value; }

  RectTransform& GetRectTransform() const;
  Canvas* GetCanvas() const;

  /// The hit test after the rectangle test: a screen point (design pixels, origin top
  /// left) that lies in the rectangle hits unless this says false. Cut-out graphics
  /// return false in their holes so touches pass to what lies below.
  virtual bool IsRaycastLocationValid(Vector2 screen) const;

  /// The mesh drawn for graphics without a built-in look (plain Graphic subclasses, and
  /// any graphic with a MeshEffect): by default one quad over the rectangle in the
  /// colour. Overrides add their own shapes; an empty mesh draws nothing.
  virtual void PopulateMesh(UIMesh& mesh) const;
  /// Built-in looks (image, raw image, text) draw natively unless a MeshEffect asks for
  /// a mesh.
  virtual bool HasBuiltInLook() const { return false; }

 private:
  Color color_ = Color::White();
  Color tint_ = Color::White();
  bool raycastTarget_ = true;
  bool maskInverted_ = false;
};

/// A component that reshapes the mesh of the graphic on its object (a gradient, an
/// outline); applied in order of the components, when the draw list is built.
class MeshEffect : public Behaviour {
 public:
  virtual void ModifyMesh(UIMesh& mesh) const = 0;
};

/// The quad over a rectangle (bottom-left, top-left, top-right, bottom-right) in a colour.
void AddQuad(UIMesh& mesh, Rect rect, Color color, Rect uv = {0, 0, 1, 1});

}  // namespace engine
