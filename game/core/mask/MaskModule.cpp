/*
 * Registers the mask and gradient components with the layout system. Each registration pairs a
 * type name with a reader that copies layout properties into the component, and the module record
 * carries the registering function to the game.
 */
#include "game/core/mask/MaskModule.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/mask/Gradient.h"
#include "game/core/mask/MutiRect.h"
#include "game/core/mask/RevertMask.h"

namespace {

using namespace layout_types;

void RegisterMaskTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<MutiRect>(
      registry, "MutiRect", [](auto& c, const json& props, LayoutContext&) {
        // The component's present colour is the fallback, so a layout without "color" keeps what
        // the component was built with.
        c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<RevertMask>(
      registry, "RevertMask", [](auto& c, const json& props, LayoutContext&) {
        c.SetSprite(engine::ReadString(props, "sprite"));
        c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<EmptyImage>(
      registry, "EmptyImage", [](auto& c, const json& props, LayoutContext&) {
        // The only property read here, since this graphic draws nothing that a sprite or colour
        // could change.
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<Gradient>(
      registry, "Gradient", [](auto& c, const json& props, LayoutContext&) {
        // Both ends fall back to the component's own defaults, white at the top and black at the
        // bottom.
        c.topColor = engine::ReadColor(props, "topColor", c.topColor);
        c.bottomColor = engine::ReadColor(props, "bottomColor", c.bottomColor);
      });
}

}  // namespace

const GameModule& CoreMaskModule() {
  static const GameModule module{.folder = "game/core/mask", .layoutTypes = &RegisterMaskTypes};
  return module;
}
