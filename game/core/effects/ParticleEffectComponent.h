#pragma once
/// An effect of particle systems: its duration is the longest main duration of the
/// systems of the instance (unless it has no limit), and `order` is added once to the
/// sorting order of each of them. Tints its renderers or particle systems on request.
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/core/effects/EffectComponent.h"

namespace engine {
class ParticleSystem;
class Renderer;
}  // namespace engine

class ParticleEffectComponent : public EffectComponent {
 public:
  int order = 0;
  std::vector<engine::Ref<engine::Renderer>> particleRenderers;
  std::vector<engine::Ref<engine::ParticleSystem>> changeColorParticles;

  /// The colour of each renderer of particleRenderers (sprites' colour, particles' start
  /// colour).
  void SetColorRenderer(engine::Color color);
  /// Start colour and constant colour over lifetime of each of changeColorParticles.
  void SetColorParticles(engine::Color color);

 protected:
  void OnAwake() override;
};
