/*
 * Registers the ten pickup classes as layout types, so that a layout can create them and fill in
 * their references and launch settings. BattlePickupsModule hands out the folder and the
 * registering function.
 */
#include "game/battle/pickups/PickupsModule.h"

#include <nlohmann/json.hpp>

#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/pickups/Pickups.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"

namespace {

using namespace layout_types;

// One template serves all kinds because the fields it fills belong to PickupBase.
template <class T>
void RegisterPickup(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& item, const json& props, LayoutContext& ctx) {
    BindRefs(ctx, props, "sprRenderer", item.sprRenderer, "rigidbodyItem", item.rigidbodyItem);
    // The current value is passed as the fallback, so a kind's own default, such as MagnetItem's
    // velocity of 200, counts when the layout gives none.
    item.angle = engine::ReadFloat(props, "angle", item.angle);
    item.velocity = engine::ReadFloat(props, "velocity", item.velocity);
  });
}

void RegisterPickupTypes(engine::LayoutRegistry& registry) {
  RegisterPickup<GoldItem>(registry, "GoldItem");
  RegisterPickup<GoldHeapItem>(registry, "GoldHeapItem");
  RegisterPickup<DiamondItem>(registry, "DiamondItem");
  RegisterPickup<PlaneItem>(registry, "PlaneItem");
  RegisterPickup<DoubleAtkItem>(registry, "DoubleAtkItem");
  RegisterPickup<MagnetItem>(registry, "MagnetItem");
  RegisterPickup<ShieldItem>(registry, "ShieldItem");
  RegisterPickup<SuperItem>(registry, "SuperItem");
  RegisterPickup<DoubleGoldItem>(registry, "DoubleGoldItem");
  RegisterPickup<TimeItem>(registry, "TimeItem");
}

}  // namespace

const GameModule& BattlePickupsModule() {
  // Built once on the first call; being static, the returned reference stays valid.
  static const GameModule module{.folder = "game/battle/pickups",
                                 .layoutTypes = &RegisterPickupTypes};
  return module;
}
