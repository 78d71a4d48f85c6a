/*
 * Adds the component types of the merge board, gifts, earning tips, home screens and popups to the
 * layout registry. RegisterEconomyLayoutComponents is the entry point and runs the groups one
 * after another; the board and gift groups are defined here, the home and popup ones are called
 * from their own headers. A registration ties a type name to a class, and an optional function
 * copies JSON properties into the component.
 */
#include "game/economy/EconomyLayoutComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Armature.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/ui/RegisterLayoutComponent.h"
#include "game/economy/MergeGift.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/PlaneMTarget.h"
#include "game/economy/earning/EarningTip.h"
#include "game/economy/gift/PlaneAdsMGift.h"
#include "game/economy/gift/PlaneCommonMGift.h"
#include "game/economy/home/HomeScreens.h"
#include "game/economy/popups/PopupLayoutComponents.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

// Adds nothing to MergePlace but a class of its own, so a layout can ask for a plain place under
// this name.
class DefaultMPlace : public MergePlace {};

void RegisterBoard(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<PlaneMPlace>(
      registry, "PlaneMPlace", [](auto& place, const json& props, LayoutContext& ctx) {
        // Property and member names match by convention only; the string is what layouts use, so
        // renaming the member must leave it alone.
        engine::BindRef(ctx, props, "tranLine", place.tranLine);
        engine::BindRef(ctx, props, "txtLevel", place.txtLevel);
        engine::BindRef(ctx, props, "txtFreeOpen", place.txtFreeOpen);
        engine::BindRef(ctx, props, "placeBoxCollider2D", place.placeBoxCollider2D);
        engine::BindRef(ctx, props, "placeLockIcon", place.placeLockIcon);
      });
  RegisterLayoutComponent<PlaneMTarget>(
      registry, "PlaneMTarget", [](auto& target, const json& props, LayoutContext& ctx) {
        engine::BindRef(ctx, props, "sprPlane", target.sprPlane);
        engine::BindRef(ctx, props, "dragSprite", target.dragSprite);
      });
  // No reader is passed for these two, so a member that layouts should set needs one added here.
  RegisterLayoutComponent<DefaultMPlace>(registry, "DefaultMPlace");
  RegisterLayoutComponent<DefaultMergeGift>(registry, "DefaultMergeGift");
}

void RegisterGiftsAndTips(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<PlaneCommonMGift>(
      registry, "PlaneCommonMGift", [](auto& box, const json& props, LayoutContext& ctx) {
        engine::BindRef(ctx, props, "armature", box.armature);
        // A missing animName, or one that is not a string, such as 3, leaves the box's own value
        // in place. Without the type check, get<std::string>() would throw on the 3.
        if (auto it = props.find("animName"); it != props.end() && it->is_string()) {
          box.animName = it->get<std::string>();
        }
      });
  RegisterLayoutComponent<PlaneAdsMGift>(registry, "PlaneAdsMGift");
  RegisterLayoutComponent<PlaneEarningTip>(
      registry, "PlaneEarningTip", [](auto& tip, const json& props, LayoutContext& ctx) {
        engine::BindRef(ctx, props, "txtContent", tip.txtContent);
        engine::BindRef(ctx, props, "canvasGroup", tip.canvasGroup);
      });
  RegisterLayoutComponent<DefaultEarningTip>(registry, "DefaultEarningTip");
}

}  // namespace

void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterBoard(registry);
  RegisterGiftsAndTips(registry);
  RegisterHomeScreenLayoutComponents(registry);
  RegisterPopupLayoutComponents(registry);
}
