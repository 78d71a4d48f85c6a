/*
 * Connects the type names used in layouts to the block and blast classes, each with a small
 * function that fills a component from its JSON properties. BattleBlocksModule() only publishes a
 * pointer to RegisterBlockTypes(); registration happens when the holder of the module calls it
 * with a registry. Plain values are read with a fallback, while node references are bound through
 * the layout context. Three templates cover the classes that share the same properties.
 */
#include "game/battle/blocks/BlocksModule.h"

#include <nlohmann/json.hpp>
#include <string>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/battle/blocks/BombBullets.h"
#include "game/battle/blocks/BombCubes.h"
#include "game/battle/blocks/BossCube.h"
#include "game/battle/blocks/CommonCube.h"
#include "game/battle/blocks/ItemCubes.h"
#include "game/battle/blocks/MarkerCubes.h"
#include "game/battle/blocks/ObstacleCubes.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"

namespace {

using namespace layout_types;

// For blocks whose only layout property is the sprite. The generic lambda is compiled for each T,
// so T needs an accessible sprRenderer member of a type BindRef accepts.
template <class T>
void RegisterMarker(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& cube, const json& props, LayoutContext& ctx) {
    BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
  });
}

// T must have all three members named here. BindRefs takes its arguments in pairs, property name
// then target, so a new reference has to be added as a complete pair.
template <class T>
void RegisterBomb(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& cube, const json& props, LayoutContext& ctx) {
    BindRefs(ctx, props, "txtMeshPro", cube.txtMeshPro, "sprRenderer", cube.sprRenderer,
             "sprHitLight", cube.sprHitLight);
  });
}

// Blasts bind no nodes; they take only the mask that limits which colliders their box queries see.
template <class T>
void RegisterBlast(engine::LayoutRegistry& registry, const char* name) {
  RegisterLayoutComponent<T>(registry, name, [](auto& blast, const json& props, LayoutContext&) {
    // The mask passes through int because that is what ReadInt works with; the casts keep the bit
    // pattern, so -1 in a layout becomes 0xFFFFFFFF, every layer. The current value serves as the
    // fallback, so a layout without the property keeps the class's own mask.
    blast.layerMask = static_cast<uint32_t>(
        engine::ReadInt(props, "layerMask", static_cast<int>(blast.layerMask)));
  });
}

// The strings here are the contract with the layout data: type names, property names and enum
// names must match it exactly, so renaming a C++ class or member is harmless but changing a string
// is not.
void RegisterBlockTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<CommonCube>(
      registry, "CommonCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        // The names repeat the enumerators letter for letter, "DrakBlue" included; correcting the
        // spelling here alone would make layouts that use it fall back to Common.
        static constexpr std::pair<std::string_view, CommonCubeType> kTypes[] = {
            {"Common", CommonCubeType::Common},
            {"Green", CommonCubeType::Green},
            {"LightBlue", CommonCubeType::LightBlue},
            {"DrakBlue", CommonCubeType::DrakBlue},
            {"Red", CommonCubeType::Red},
            {"RedMax", CommonCubeType::RedMax},
            {"Boss", CommonCubeType::Boss},
            {"Gold", CommonCubeType::Gold}};
        // "cubeType": "Gold" gives CommonCubeType::Gold (7).
        cube.type = engine::ReadEnum(props, "cubeType", kTypes, CommonCubeType::Common);
        BindRefs(ctx, props, "txtMeshPro", cube.txtMeshPro, "sprRenderer", cube.sprRenderer,
                 "sprHitLight", cube.sprHitLight);
      });
  // Binds the same three nodes as CommonCube but reads no cubeType, so a colour type set in the
  // layout has no effect here.
  RegisterLayoutComponent<ItemCube>(
      registry, "ItemCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "txtMeshPro", cube.txtMeshPro, "sprRenderer", cube.sprRenderer,
                 "sprHitLight", cube.sprHitLight);
      });
  RegisterLayoutComponent<ItemPickupCube>(
      registry, "ItemPickupCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        using K = ItemPickupCube::Kind;
        static constexpr std::pair<std::string_view, K> kKinds[] = {
            {"Diamond", K::Diamond}, {"Gold", K::Gold},     {"DoubleAtk", K::DoubleAtk},
            {"Magnet", K::Magnet},   {"Shield", K::Shield}, {"Super", K::Super}};
        // One class serves six pickup kinds and this property alone tells them apart; the fallback
        // is Gold.
        cube.kind = engine::ReadEnum(props, "kind", kKinds, K::Gold);
        BindRef(ctx, props, "sprRenderer", cube.sprRenderer);
      });
  // Each bomb block has a blast of matching name registered below; the block and its blast are
  // separate layout types with separate properties.
  RegisterBomb<BombAllCube>(registry, "BombAllCube");
  RegisterBomb<BombColumnCube>(registry, "BombColumnCube");
  RegisterBomb<BombRowCube>(registry, "BombRowCube");
  RegisterBlast<BombAllBullet>(registry, "BombAllBullet");
  RegisterBlast<BombColumnBullet>(registry, "BombColumnBullet");
  RegisterBlast<BombRowBullet>(registry, "BombRowBullet");
  RegisterLayoutComponent<MissileCube>(
      registry, "MissileCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        static constexpr std::pair<std::string_view, MissileType> kTypes[] = {
            {"Fixed", MissileType::Fixed}, {"Move", MissileType::Move}};
        cube.type = engine::ReadEnum(props, "missileType", kTypes, MissileType::Fixed);
        // Passing the member itself as the fallback leaves the class's default in force when the
        // layout gives no number; the same goes for moveSpeed.
        cube.waitTime = engine::ReadFloat(props, "waitTime", cube.waitTime);
        cube.moveSpeed = engine::ReadFloat(props, "moveSpeed", cube.moveSpeed);
        BindRefs(ctx, props, "sprRenderer", cube.sprRenderer, "sprMissile", cube.sprMissile);
      });
  RegisterLayoutComponent<MoveCube>(
      registry, "MoveCube", [](auto& cube, const json& props, LayoutContext& ctx) {
        static constexpr std::pair<std::string_view, MoveCubeDir> kDirs[] = {
            {"Random", MoveCubeDir::Random},
            {"Left", MoveCubeDir::Left},
            {"Right", MoveCubeDir::Right}};
        // Random is the fallback, so a fixed direction has to be asked for by name.
        cube.dir = engine::ReadEnum(props, "dir", kDirs, MoveCubeDir::Random);
        BindRefs(ctx, props, "sprRenderer", cube.sprRenderer, "tranArrow", cube.tranArrow);
      });
  RegisterMarker<FixedCube>(registry, "FixedCube");
  RegisterLayoutComponent<BossCube>(
      registry, "BossCube", [](auto& boss, const json& props, LayoutContext& ctx) {
        // Set in code and not read from the layout: a cubeType property on a boss is ignored.
        boss.type = CommonCubeType::Boss;
        BindRefs(ctx, props, "txtMeshPro", boss.txtMeshPro, "sprRenderer", boss.sprRenderer,
                 "sprHitLight", boss.sprHitLight, "ErrorRender", boss.ErrorRender, "HitParent",
                 boss.HitParent);
      });
  RegisterMarker<ProgressCube>(registry, "ProgressCube");
  RegisterMarker<BorderCube>(registry, "BorderCube");
  RegisterMarker<EmptyCube>(registry, "EmptyCube");
  RegisterMarker<EndCube>(registry, "EndCube");
}

}  // namespace

const GameModule& BattleBlocksModule() {
  // A function-local static is built once, on the first call, and lives until the program ends, so
  // callers may keep the reference. Fields not named here keep their defaults.
  static const GameModule module{.folder = "game/battle/blocks",
                                 .layoutTypes = &RegisterBlockTypes};
  return module;
}
