/*
 * Teaches the layout system to build the aircraft, its shield and its bullets. BattleShotsModule
 * returns a static record pointing at RegisterShotTypes, which pairs each type name with a class
 * and, where needed, a function filling its references from JSON properties.
 */
#include "game/battle/shots/ShotsModule.h"

#include <nlohmann/json.hpp>

#include "engine/physics/CircleCollider2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/shots/Bullet.h"
#include "game/battle/shots/Player.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"

namespace {

using namespace layout_types;

void RegisterShotTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<Player>(
      registry, "Player", [](auto& player, const json& props, LayoutContext& ctx) {
        // Keys and members alternate, so each key must stay directly before the member it fills,
        // and must match the property name used in the layouts.
        BindRefs(ctx, props, "objFire", player.objFire, "tranShield", player.tranShield, "anim",
                 player.anim, "sprPlaneRenderer", player.sprPlaneRenderer, "colliderMagnet",
                 player.colliderMagnet);
      });
  RegisterLayoutComponent<PlaneShield>(registry, "PlaneShield",
                                       [](auto& shield, const json& props, LayoutContext& ctx) {
                                         BindRef(ctx, props, "sprRenderer", shield.sprRenderer);
                                       });
  RegisterLayoutComponent<SmallBullet>(registry, "SmallBullet");
}

}  // namespace

const GameModule& BattleShotsModule() {
  // Built on the first call; the reference stays valid until program exit.
  static const GameModule module{.folder = "game/battle/shots", .layoutTypes = &RegisterShotTypes};
  return module;
}
