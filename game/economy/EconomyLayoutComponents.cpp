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
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/economy/MergeGift.h"
#include "game/economy/PlaneMPlace.h"
#include "game/economy/PlaneMTarget.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

template <class T>
T* Resolve(LayoutContext& context, const std::string& path) {
  if constexpr (std::is_same_v<T, engine::GameObject>) {
    return context.Node(path);
  } else if constexpr (std::is_same_v<T, engine::Transform>) {
    engine::GameObject* node = context.Node(path);
    return node ? &node->GetTransform() : nullptr;
  } else {
    return context.template Find<T>(path);
  }
}

template <class T>
void Bind(LayoutContext& context, const json& props, const char* key, engine::Ref<T>& out) {
  auto it = props.find(key);
  if (it == props.end()) return;
  if (!it->is_string()) {
    throw std::invalid_argument(std::string("property '") + key + "': not a path");
  }
  std::string path = it->get<std::string>();
  engine::Ref<T>* target = &out;
  context.Defer([&context, target, path] { *target = Resolve<T>(context, path); });
}

class DefaultMPlace : public MergePlace {};

}  // namespace

void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "PlaneMPlace",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& place = object.AddComponent<PlaneMPlace>();
        Bind(ctx, props, "tranLine", place.tranLine);
        Bind(ctx, props, "txtLevel", place.txtLevel);
        Bind(ctx, props, "txtFreeOpen", place.txtFreeOpen);
        Bind(ctx, props, "placeBoxCollider2D", place.placeBoxCollider2D);
        Bind(ctx, props, "placeLockIcon", place.placeLockIcon);
        return &place;
      });
  registry.RegisterWithContext(
      "PlaneMTarget",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& target = object.AddComponent<PlaneMTarget>();
        Bind(ctx, props, "sprPlane", target.sprPlane);
        Bind(ctx, props, "dragSprite", target.dragSprite);
        return &target;
      });
  registry.Register("DefaultMPlace", [](engine::GameObject& object, const json&) {
    return static_cast<engine::Component*>(&object.AddComponent<DefaultMPlace>());
  });
  registry.Register("DefaultMergeGift", [](engine::GameObject& object, const json&) {
    return static_cast<engine::Component*>(&object.AddComponent<DefaultMergeGift>());
  });
}
