#pragma once
/// Layout types of the battle: the block kinds ("CommonCube" with type, txtMeshPro,
/// sprRenderer, sprHitLight; "ProgressCube", "BorderCube", "EmptyCube", "EndCube" with
/// sprRenderer), the aircraft ("Player" with objFire, tranShield, anim, sprPlaneRenderer,
/// colliderMagnet; "PlaneShield" with sprRenderer), the bullet ("SmallBullet") and the
/// ten pickups (by class name, with sprRenderer and rigidbodyItem). References are node
/// paths from the layout's root. With the battle screens' (BattleScreenLayoutComponents.h):
/// the battle folder's layout types.
namespace engine {
class LayoutRegistry;
}

void RegisterBattleLayoutComponents(engine::LayoutRegistry& registry);
