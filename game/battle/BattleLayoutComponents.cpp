/*
 * Ties the component names used in battle layouts to their C++ types, with functions that copy
 * JSON properties into the members. References go through BindRef, while enums and numbers are
 * read with a fallback. Four templates serve families whose types share the same properties, and
 * the remaining types have their own reader or none. Property names are strings matched at run
 * time, but the members they fill are checked by the compiler.
 */
#include "game/battle/BattleLayoutComponents.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/BombBullets.h"
#include "game/battle/BombCubes.h"
#include "game/battle/BossCube.h"
#include "game/battle/Bullet.h"
#include "game/battle/CommonCube.h"
#include "game/battle/ItemCubes.h"
#include "game/battle/MarkerCubes.h"
#include "game/battle/ObstacleCubes.h"
#include "game/battle/Pickups.h"
#include "game/battle/Player.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/RegisterLayoutComponent.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

using engine::BindRef;

// For cubes whose only layout property is their sprite renderer. The reader is a generic lambda,
// so T needs no common base, only a member called sprRenderer; a type without it fails to compile.
template <class T>
void RegisterMarker(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& cube, const json& props, LayoutContext& ctx) {
    BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
  });
}

// For bomb cubes, which share three references: a text, a sprite and a hit light. T must have all
// three members under these names.
template <class T>
void RegisterBomb(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& cube, const json& props, LayoutContext& ctx) {
    BindRef(ctx, props, "txtMeshPro", cube.txtMeshPro);
    BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
    BindRef(ctx, props, "sprHitLight", cube.sprHitLight);
  });
}

// For blasts, which take a single number and no references, so the layout context is left unnamed.
template <class T>
void RegisterBlast(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& blast, const json& props, LayoutContext&) {
    // The mask is unsigned but ReadInt works with int, so it is cast on the way in and back on the
    // way out. The bits survive: 0xFFFFFFFF goes in as -1 and returns as 0xFFFFFFFF. The fallback
    // is the blast's current mask, so the class's own default holds when the layout gives none.
    blast.layerMask = static_cast<uint32_t>(
        engine::ReadInt(props, "layerMask", static_cast<int>(blast.layerMask)));
  });
}

// For pickups, which need a sprite, a rigid body and two motion numbers.
template <class T>
void RegisterPickup(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& item, const json& props, LayoutContext& ctx) {
    BindRef(ctx, props, "sprRenderer", item.sprRenderer);
    BindRef(ctx, props, "rigidbodyItem", item.rigidbodyItem);
    // Each number falls back to the member's current value. A layout that sets velocity to 3 and
    // leaves out angle changes the velocity and keeps the angle the class starts with.
    item.angle = engine::ReadFloat(props, "angle", item.angle);
    item.velocity = engine::ReadFloat(props, "velocity", item.velocity);
  });
}

}  // namespace

// Fills the registry with the battle screens' components first, through their own function, then
// the cubes and blasts, the player with its shield and bullet, and the pickups. A new type whose
// properties match a family needs one line with that family's template; other properties need a
// reader of their own.
void RegisterBattleLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterBattleScreenLayoutComponents(registry);
  RegisterLayoutComponent<CommonCube>(
      registry, "CommonCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        // The strings belong to the layout data and the enumerators to the code. An enumerator can
        // be renamed freely, but changing a string cuts off the layouts that use it. A new cube
        // type needs a row here before a layout can name it.
        static constexpr std::pair<std::string_view, CommonCubeType> kTypes[] = {
            {"Common", CommonCubeType::Common},
            {"Green", CommonCubeType::Green},
            {"LightBlue", CommonCubeType::LightBlue},
            {"DrakBlue", CommonCubeType::DrakBlue},
            {"Red", CommonCubeType::Red},
            {"RedMax", CommonCubeType::RedMax},
            {"Boss", CommonCubeType::Boss},
            {"Gold", CommonCubeType::Gold}};
        // The property is called cubeType although the member is type. Common is used when the
        // layout gives no type.
        cube.type = engine::ReadEnum(props, "cubeType", kTypes, CommonCubeType::Common);
        BindRef(ctx, props, "txtMeshPro", cube.txtMeshPro);
        BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
        BindRef(ctx, props, "sprHitLight", cube.sprHitLight);
      });
  // Takes the same three references as CommonCube but reads no type from the layout.
  RegisterLayoutComponent<ItemCube>(registry, "ItemCube",
                                    [](auto& cube, const json& props, LayoutContext& ctx) {
                                      BindRef(ctx, props, "txtMeshPro", cube.txtMeshPro);
                                      BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
                                      BindRef(ctx, props, "sprHitLight", cube.sprHitLight);
                                    });
  RegisterLayoutComponent<ItemPickupCube>(
      registry, "ItemPickupCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        using K = ItemPickupCube::Kind;
        // One class covers these pickup cubes, and the kind tells them apart: "Magnet" in the
        // layout gives K::Magnet, and a cube without a kind becomes Gold.
        static constexpr std::pair<std::string_view, K> kKinds[] = {
            {"Diamond", K::Diamond}, {"Gold", K::Gold},     {"DoubleAtk", K::DoubleAtk},
            {"Magnet", K::Magnet},   {"Shield", K::Shield}, {"Super", K::Super}};
        cube.kind = engine::ReadEnum(props, "kind", kKinds, K::Gold);
        BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
      });
  RegisterBomb<BombAllCube>(registry, "BombAllCube");
  RegisterBomb<BombColumnCube>(registry, "BombColumnCube");
  RegisterBomb<BombRowCube>(registry, "BombRowCube");
  // The blasts are registered apart from the bomb cubes above because they are separate components
  // with a different property.
  RegisterBlast<BombAllBullet>(registry, "BombAllBullet");
  RegisterBlast<BombColumnBullet>(registry, "BombColumnBullet");
  RegisterBlast<BombRowBullet>(registry, "BombRowBullet");
  RegisterLayoutComponent<MissileCube>(
      registry, "MissileCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        static constexpr std::pair<std::string_view, MissileType> kTypes[] = {
            {"Fixed", MissileType::Fixed}, {"Move", MissileType::Move}};
        // The type falls back to Fixed whatever the member held before, while waitTime and
        // moveSpeed fall back to the values the class already has.
        cube.type = engine::ReadEnum(props, "missileType", kTypes, MissileType::Fixed);
        cube.waitTime = engine::ReadFloat(props, "waitTime", cube.waitTime);
        cube.moveSpeed = engine::ReadFloat(props, "moveSpeed", cube.moveSpeed);
        BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
        BindRef(ctx, props, "sprMissile", cube.sprMissile);
      });
  RegisterLayoutComponent<MoveCube>(
      registry, "MoveCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        static constexpr std::pair<std::string_view, MoveCubeDir> kDirs[] = {
            {"Random", MoveCubeDir::Random},
            {"Left", MoveCubeDir::Left},
            {"Right", MoveCubeDir::Right}};
        // A cube whose layout gives no direction gets Random, so Left and Right have to be asked
        // for.
        cube.dir = engine::ReadEnum(props, "dir", kDirs, MoveCubeDir::Random);
        BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
        BindRef(ctx, props, "tranArrow", cube.tranArrow);
      });
  RegisterMarker<FixedCube>(registry, "FixedCube");
  RegisterLayoutComponent<BossCube>(registry, "BossCube",
                                    [](auto& boss, const json& props, LayoutContext& ctx) {
                                      // The type is set here and not read, so a cubeType property
                                      // on a boss has no effect in this reader.
                                      boss.type = CommonCubeType::Boss;
                                      BindRef(ctx, props, "txtMeshPro", boss.txtMeshPro);
                                      BindRef(ctx, props, "sprRenderer", boss.sprRenderer);
                                      BindRef(ctx, props, "sprHitLight", boss.sprHitLight);
                                      // JSON keys are case sensitive, so these two must keep their
                                      // capital letters in the layout, unlike the keys above.
                                      BindRef(ctx, props, "ErrorRender", boss.ErrorRender);
                                      BindRef(ctx, props, "HitParent", boss.HitParent);
                                    });
  RegisterMarker<ProgressCube>(registry, "ProgressCube");
  RegisterMarker<BorderCube>(registry, "BorderCube");
  RegisterMarker<EmptyCube>(registry, "EmptyCube");
  RegisterMarker<EndCube>(registry, "EndCube");

  // Only references are bound here; no speeds or other numbers of the player are read from its
  // layout properties.
  RegisterLayoutComponent<Player>(
      registry, "Player", [](auto& player, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "objFire", player.objFire);
        BindRef(ctx, props, "tranShield", player.tranShield);
        BindRef(ctx, props, "anim", player.anim);
        BindRef(ctx, props, "sprPlaneRenderer", player.sprPlaneRenderer);
        BindRef(ctx, props, "colliderMagnet", player.colliderMagnet);
      });
  RegisterLayoutComponent<PlaneShield>(registry, "PlaneShield",
                                       [](auto& shield, const json& props, LayoutContext& ctx) {
                                         BindRef(ctx, props, "sprRenderer", shield.sprRenderer);
                                       });
  // Registered without a reader, so no properties are copied into the bullet here.
  RegisterLayoutComponent<SmallBullet>(registry, "SmallBullet");

  // These types differ in class only as far as the layout is concerned. A property added to
  // RegisterPickup is read for all of them, so each class must then have the matching member.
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
