#pragma once
/// The flip-books' part of the game (GameModule): the layout types "SpriteAnimation"
/// and "SpriteUpdateAnimation" (framerate, ignoreTimeScale, loop, frameIndex, frames).
struct GameModule;

const GameModule& CoreSpritesModule();
