/*
 * Registers the effect component types with the layout loader. Each reader copies plain values
 * from the JSON props or binds references to other scene objects, and the three effect types share
 * one helper for the duration. The readers only store values; OnAwake of the derived effects acts
 * on duration and order, so these must be filled in before it runs to have any effect.
 */
#include "game/core/effects/EffectsModule.h"

#include <nlohmann/json.hpp>

#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/effects/AnimatorEffectComponent.h"
#include "game/core/effects/EffectComponent.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "game/core/effects/ParticleSystemMask.h"

namespace {

using namespace layout_types;

// The component's current value is the fallback, so a layout without "duration" keeps the default
// of 1 second.
void ReadEffect(EffectComponent& effect, const json& props) {
  effect.duration = engine::ReadFloat(props, "duration", effect.duration);
}

void RegisterEffectTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<EffectComponent>(
      registry, "EffectComponent",
      [](auto& effect, const json& props, LayoutContext&) { ReadEffect(effect, props); });
  RegisterLayoutComponent<ParticleEffectComponent>(
      registry, "ParticleEffectComponent", [](auto& effect, const json& props, LayoutContext& ctx) {
        // Only the sign of the duration matters for this type and the animator one: OnAwake
        // replaces any value from 0 up with a measured length.
        ReadEffect(effect, props);
        effect.order = engine::ReadInt(props, "order", 0);
        BindRefs(ctx, props, "particleRenderers", effect.particleRenderers, "changeColorParticles",
                 effect.changeColorParticles);
      });
  RegisterLayoutComponent<AnimatorEffectComponent>(
      registry, "AnimatorEffectComponent", [](auto& effect, const json& props, LayoutContext&) {
        ReadEffect(effect, props);
        effect.order = engine::ReadInt(props, "order", 0);
        effect.isParticleOrder = engine::ReadBool(props, "isParticleOrder", false);
      });
  // The mask works on these two bindings alone; with no rectangle bound, its Apply returns without
  // touching a system.
  RegisterLayoutComponent<ParticleSystemMask>(
      registry, "ParticleSystemMask", [](auto& mask, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "_maskRectTran", mask._maskRectTran, "_particlesSystems",
                 mask._particlesSystems);
      });
}

}  // namespace

const GameModule& CoreEffectsModule() {
  static const GameModule module{.folder = "game/core/effects",
                                 .layoutTypes = &RegisterEffectTypes};
  return module;
}
