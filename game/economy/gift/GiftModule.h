#pragma once
/// The gift boxes' part of the game (GameModule): the layout types
/// "PlaneCommonMGift" (armature, animName) and "PlaneAdsMGift".
struct GameModule;

const GameModule& EconomyGiftModule();
