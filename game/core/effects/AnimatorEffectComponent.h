#pragma once
/// An effect played by an animator: its duration is the length of the animator's
/// current state (unless it has no limit); `order` is added once to the sorting order of
/// its sprite renderers and, with isParticleOrder, of its particle systems.
#include "game/core/effects/EffectComponent.h"

class AnimatorEffectComponent : public EffectComponent {
 public:
  int order = 0;
  bool isParticleOrder = false;

 protected:
  void OnAwake() override;
};
