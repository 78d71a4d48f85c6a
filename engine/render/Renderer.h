#pragma once
/// Renderer: base of every component drawn in the world (sprites, world text,
/// particles, armatures). RenderWorld draws the active, enabled ones through the main
/// camera, ordered by sorting layer, then sorting order, then distance from the camera
/// (farther first), then creation order.
#include <cstdint>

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

  /// World-space axis-aligned box of what is drawn (zero size when nothing is).
  virtual Rect Bounds() const = 0;
  /// Whether RenderWorld draws it (active object, enabled component).
  bool IsVisible() const { return IsActiveAndEnabled(); }

  /// Creation order among renderers, the last sorting tie-breaker.
  uint64_t Sequence() const { return sequence_; }

  virtual void Draw(const DrawContext& context) const = 0;

 private:
  int sortingLayer_ = 0;
  int sortingOrder_ = 0;
  uint64_t sequence_;
};

}  // namespace engine
