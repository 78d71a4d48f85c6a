#pragma once
/// The masks' part of the game (GameModule): the layout types "MutiRect",
/// "RevertMask", "EmptyImage" and "Gradient".
struct GameModule;

const GameModule& CoreMaskModule();
