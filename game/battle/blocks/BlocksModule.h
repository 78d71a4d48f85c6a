#pragma once
/// The blocks' part of the game (GameModule): the layout types of the block kinds
/// ("CommonCube" with cubeType, txtMeshPro, sprRenderer, sprHitLight; "ItemCube",
/// "ItemPickupCube" with kind; the bombs and their blasts; "MissileCube", "MoveCube";
/// "BossCube"; the markers "FixedCube", "ProgressCube", "BorderCube", "EmptyCube",
/// "EndCube" with sprRenderer). References are node paths from the layout's root.
struct GameModule;

const GameModule& BattleBlocksModule();
