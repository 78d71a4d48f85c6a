/*
 * Takes the effect's life from its animator and shifts its draw order, once at creation.
 */
#include "game/core/effects/AnimatorEffectComponent.h"

#include "engine/render/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"

void AnimatorEffectComponent::OnAwake() {
  EffectComponent::OnAwake();
  // A negative duration stays as it is, meaning no limit. Any other value is replaced, and without
  // an animator it becomes 0, so the first Update ends the effect.
  if (duration >= 0) {
    auto* animator = GetGameObject().GetComponent<engine::Animator>();
    duration = animator ? animator->CurrentStateLength() : 0;
  }
  for (auto* sprite : GetGameObject().GetComponentsInChildren<engine::SpriteRenderer>(true)) {
    sprite->SetSortingOrder(sprite->SortingOrder() + order);
  }
  if (isParticleOrder) {
    for (auto* system : GetGameObject().GetComponentsInChildren<engine::ParticleSystem>(true)) {
      system->SetSortingOrder(system->SortingOrder() + order);
    }
  }
}
