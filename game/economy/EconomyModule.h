#pragma once
/// The merge board's part of the game (GameModule): the layout types
///   PlaneMPlace       tranLine, txtLevel, txtFreeOpen, placeBoxCollider2D,
///                     placeLockIcon (node paths)
///   PlaneMTarget      sprPlane, dragSprite (node paths of sprite renderers)
///   DefaultMPlace     -
///   DefaultMergeGift  -
struct GameModule;

const GameModule& EconomyModule();
