/*
 * Makes the two gift box components available to layouts; the module sets no start, save or state
 * hooks.
 */
#include "game/economy/gift/GiftModule.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/Armature.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/economy/gift/PlaneAdsMGift.h"
#include "game/economy/gift/PlaneCommonMGift.h"

namespace {

using namespace layout_types;

void RegisterGiftTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<PlaneCommonMGift>(
      registry, "PlaneCommonMGift", [](auto& box, const json& props, LayoutContext& ctx) {
        engine::BindRef(ctx, props, "armature", box.armature);
        // A missing or non-string "animName" leaves the box's default, "open", in place.
        if (auto it = props.find("animName"); it != props.end() && it->is_string()) {
          box.animName = it->get<std::string>();
        }
      });
  // Registered without a binder, so no props are read for the crate here.
  RegisterLayoutComponent<PlaneAdsMGift>(registry, "PlaneAdsMGift");
}

}  // namespace

const GameModule& EconomyGiftModule() {
  static const GameModule module{.folder = "game/economy/gift", .layoutTypes = &RegisterGiftTypes};
  return module;
}
