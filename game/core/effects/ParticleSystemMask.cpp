#include "game/core/effects/ParticleSystemMask.h"

#include "engine/ui/RectTransform.h"

void ParticleSystemMask::Apply() {
  engine::RectTransform* rect = _maskRectTran.Get();
  if (!rect) return;
  const auto corners = rect->WorldCorners();
  const engine::Vector3 min = corners[0];
  const engine::Vector3 max = corners[2];
  _clip = engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
}
