/*
 * Fits a particle effect's life to its longest system and tints chosen parts of it. OnAwake
 * collects the instance's particle systems once and uses that list for both the duration and the
 * sorting shift, while the two colour methods work on the separately bound lists.
 */
#include "game/core/effects/ParticleEffectComponent.h"

#include <algorithm>

#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

void ParticleEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  auto systems = GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true);
  if (duration >= 0) {
    // Systems of 0.5, 2 and 1.2 seconds give 2; an instance without systems gets 0 and ends at its
    // first Update.
    float longest = 0;
    for (engine::ParticleSystem* system : systems) longest = std::max(longest, system->Duration());
    duration = longest;
  }
  for (engine::ParticleSystem* system : systems) {
    system->SetSortingOrder(system->SortingOrder() + order);
  }
}

void ParticleEffectComponent::SetColorRenderer(engine::Color color) {
  // Each renderer has a material of its own, so tinting one leaves the others alone.
  for (const auto& ref : particleRenderers) {
    if (engine::Renderer* renderer = ref.Get()) renderer->SetMaterialColor(color);
  }
}

void ParticleEffectComponent::SetColorParticles(engine::Color color) {
  for (const auto& ref : changeColorParticles) {
    if (engine::ParticleSystem* system = ref.Get()) {
      system->SetStartColor(color);
      system->SetColorOverLifetime(color);
    }
  }
}
