/*
 * Passes the mask's world rectangle to the material of each listed particle system. The values are
 * a snapshot, so Apply must run again after the rectangle moves or changes size.
 */
#include "game/core/effects/ParticleSystemMask.h"

#include "engine/render/ParticleSystem.h"
#include "engine/ui/RectTransform.h"

void ParticleSystemMask::Apply() {
  engine::RectTransform* rect = _maskRectTran.Get();
  if (!rect) return;
  const auto corners = rect->WorldCorners();
  // Two opposite corners serve as minimum and maximum, which fits a rectangle that is not rotated.
  const engine::Vector3 min = corners[0];
  const engine::Vector3 max = corners[2];
  _clip = engine::Rect{min.x, min.y, max.x - min.x, max.y - min.y};
  for (const auto& ref : _particlesSystems) {
    engine::ParticleSystem* system = ref.Get();
    if (!system) continue;
    system->SetMaterialFloat("_MinX", min.x);
    system->SetMaterialFloat("_MinY", min.y);
    system->SetMaterialFloat("_MaxX", max.x);
    system->SetMaterialFloat("_MaxY", max.y);
  }
}
