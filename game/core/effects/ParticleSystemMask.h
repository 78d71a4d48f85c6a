#pragma once
/// ParticleSystemMask: clips particle effects shown inside a scrolling UI area to the
/// world rectangle of `_maskRectTran`, taken when the component starts: each listed
/// system's material gets the floats "_MinX", "_MinY", "_MaxX" and "_MaxY", which the
/// particle renderer clips to.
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
