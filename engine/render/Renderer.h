#pragma once
/// Renderer: base of every component drawn in the world (sprites, world text,
/// particles, armatures). RenderWorld draws the active, enabled ones through the main
/// camera, ordered by sorting layer, then sorting order, then distance from the camera
/// (farther first), then creation order.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class Camera;
class Graphics;

/// What a renderer draws with: the back-end and the world-to-screen mapping.
struct DrawContext {
  Graphics& graphics;
  const Camera& camera;
  /// World point to design pixels.
  Vector2 ToScreen(Vector3 world) const;
  /// World units to design pixels.
  float PixelsPerUnit() const;
};

class Renderer : public Behaviour {
 public:
  Renderer();
  ~Renderer() override;

  /// Lower layers draw first; within a layer, lower orders draw first.
  int SortingLayer() const { return sortingLayer_; }
  void SetSortingLayer(int layer) { sortingLayer_ = layer; }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  /// The material's colour, multiplied into everything this renderer draws (white).
  Color MaterialColor() const { return materialColor_; }
  void SetMaterialColor(Color color) { materialColor_ = color; }
  /// Named material values. Particle systems clip to the world box given by "_MinX",
  /// "_MinY", "_MaxX" and "_MaxY" when all four are set (masking inside scroll views).
  float MaterialFloat(std::string_view name, float fallback = 0) const;
  bool HasMaterialFloat(std::string_view name) const {
    return materialFloats_.find(name) != materialFloats_.end();
  }
  void SetMaterialFloat(std::string name, float value) { materialFloats_[std::move(name)] = value; }

  /// World-space axis-aligned box of what is drawn (zero size when nothing is).
  virtual Rect Bounds() const = 0;
  /// Whether RenderWorld draws it (active object, enabled component).
  bool IsVisible() const { return IsActiveAndEnabled(); }

  /// Creation order among renderers, the last sorting tie-breaker.
  uint64_t Sequence() const { return sequence_; }

  virtual void Draw(const DrawContext& context) const = 0;
  /// False when Draw would draw nothing this frame (a sprite unset or faded out): the
  /// frame's draw list leaves it out.
  virtual bool DrawsSomething() const { return true; }

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  Color materialColor_ = Color::White();
  std::map<std::string, float, std::less<>> materialFloats_;
  uint64_t sequence_;
};

}  // namespace engine
