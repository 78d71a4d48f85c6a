#pragma once
/// The aircraft's part of the game (GameModule): the layout types "Player" (objFire,
/// tranShield, anim, sprPlaneRenderer, colliderMagnet), "PlaneShield" (sprRenderer) and
/// "SmallBullet". References are node paths from the layout's root.
struct GameModule;

const GameModule& BattleShotsModule();
