#pragma once
/// The floating rewards' part of the game (GameModule): the layout types "FloatGold"
/// (sprAnim) and "FloatDiamond".
struct GameModule;

const GameModule& CoreFloatModule();
