/*
 * Tells the layout system how to build the two floating reward components, and offers that
 * registration to the game as one module record.
 */
#include "game/core/float/FloatModule.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/sprites/SpriteAnimation.h"

namespace {

using namespace layout_types;

void RegisterFloatTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<FloatGold>(registry, "FloatGold",
                                     [](auto& gold, const json& props, LayoutContext& ctx) {
                                       BindRef(ctx, props, "sprAnim", gold.sprAnim);
                                     });
  // No property reader is passed: this type takes nothing of its own from the layout.
  RegisterLayoutComponent<FloatDiamond>(registry, "FloatDiamond");
}

}  // namespace

const GameModule& CoreFloatModule() {
  // Built on the first call; later calls return the same object.
  static const GameModule module{.folder = "game/core/float", .layoutTypes = &RegisterFloatTypes};
  return module;
}
