/*
 * Runs one effect's life: OnPlay marks it in use, Update adds up unscaled time, and OnClear resets
 * the timer and frees it.
 */
#include "game/core/effects/EffectComponent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

void EffectComponent::OnAwake() {
  _tran = &GetTransform();
}

void EffectComponent::OnPlay() {
  isDirty = true;
}

void EffectComponent::OnClear() {
  isDirty = false;
  _timer = 0;
  GetGameObject().SetActive(false);
}

void EffectComponent::Update() {
  if (duration < 0) return;
  _timer += engine::Time::UnscaledDeltaTime();
  if (_timer >= duration) {
    // Called before OnClear, so the callback still sees the timer and the in-use flag untouched.
    if (_onComplete) _onComplete(GetGameObject());
    OnClear();
  }
}
