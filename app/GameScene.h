#pragma once
// The game's scene: the objects that exist before any code runs (the camera, the main
// canvas, the light) and the start-up component that builds everything else.
namespace engine {
class Application;
}

namespace skymerge {

void BuildGameScene(engine::Application& app);

/// Ends the game before the engine goes: the battle managers, start-up's state
/// machines, the hub and every singleton, newest first. Static destruction would run
/// them after the engine's own statics they still use.
void ShutdownGame();

}  // namespace skymerge
