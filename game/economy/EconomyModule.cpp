/*
 * Registers the board's layout types under the class names that layouts use, and hands them to the
 * core as one module record. The core calls RegisterBoard through that record's function pointer.
 * Each registration may carry a binder, which connects node paths in the layout's properties to
 * the new component's reference fields.
 */
#include "game/economy/EconomyModule.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/economy/MergeGift.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/PlaneMTarget.h"

namespace {

using namespace layout_types;

// Adds nothing to MergePlace; being local to this file, it can be created elsewhere only through
// its layout name.
class DefaultMPlace : public MergePlace {};

void RegisterBoard(engine::LayoutRegistry& registry) {
  // Each string is a property key paired with the field after it, so renaming a key breaks the
  // layouts that use it.
  RegisterLayoutComponent<PlaneMPlace>(
      registry, "PlaneMPlace", [](auto& place, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "tranLine", place.tranLine, "txtLevel", place.txtLevel, "txtFreeOpen",
                 place.txtFreeOpen, "placeBoxCollider2D", place.placeBoxCollider2D, "placeLockIcon",
                 place.placeLockIcon);
      });
  RegisterLayoutComponent<PlaneMTarget>(
      registry, "PlaneMTarget", [](auto& target, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "sprPlane", target.sprPlane, "dragSprite", target.dragSprite);
      });
  RegisterLayoutComponent<DefaultMPlace>(registry, "DefaultMPlace");
  RegisterLayoutComponent<DefaultMergeGift>(registry, "DefaultMergeGift");
}

}  // namespace

const GameModule& EconomyModule() {
  static const GameModule module{.folder = "game/economy", .layoutTypes = &RegisterBoard};
  return module;
}
