#include "game/economy/EconomyLayoutComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/economy/MergeGift.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/PlaneMTarget.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

class DefaultMPlace : public MergePlace {};

}  // namespace

void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "PlaneMPlace",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& place = object.AddComponent<PlaneMPlace>();
        engine::BindRef(ctx, props, "tranLine", place.tranLine);
        engine::BindRef(ctx, props, "txtLevel", place.txtLevel);
        engine::BindRef(ctx, props, "txtFreeOpen", place.txtFreeOpen);
        engine::BindRef(ctx, props, "placeBoxCollider2D", place.placeBoxCollider2D);
        engine::BindRef(ctx, props, "placeLockIcon", place.placeLockIcon);
        return &place;
      });
  registry.RegisterWithContext(
      "PlaneMTarget",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& target = object.AddComponent<PlaneMTarget>();
        engine::BindRef(ctx, props, "sprPlane", target.sprPlane);
        engine::BindRef(ctx, props, "dragSprite", target.dragSprite);
        return &target;
      });
  registry.Register("DefaultMPlace", [](engine::GameObject& object, const json&) {
    return static_cast<engine::Component*>(&object.AddComponent<DefaultMPlace>());
  });
  registry.Register("DefaultMergeGift", [](engine::GameObject& object, const json&) {
    return static_cast<engine::Component*>(&object.AddComponent<DefaultMergeGift>());
  });
}
