#pragma once
/// ParticleSystemMask: clips particle effects shown inside a scrolling UI area to the
/// world rectangle of `_maskRectTran`, taken when the component starts. The renderer
/// has no per-material floats, so the rectangle ("_MinX", "_MinY", "_MaxX", "_MaxY")
/// is kept here for each listed system (ClipRect) for the draw pass to honour.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class ParticleSystem;
class RectTransform;
}  // namespace engine

class ParticleSystemMask : public engine::Behaviour {
 public:
  engine::Ref<engine::RectTransform> _maskRectTran;
  std::vector<engine::Ref<engine::ParticleSystem>> _particlesSystems;

  /// The clip rectangle in world units (min corner, size), valid after Start.
  engine::Rect ClipRect() const { return _clip; }
  /// Recomputes the rectangle now (Start calls it).
  void Apply();

 protected:
  void Start() override { Apply(); }

 private:
  engine::Rect _clip;
};
