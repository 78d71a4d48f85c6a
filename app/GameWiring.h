#pragma once
/// The wiring of the whole game: builds the scene's first objects and start-up's
/// component, and hands each folder what it needs of the folders above it (their
/// interfaces and start-up steps), once, before the first frame. Linked by the program
/// and the whole-game tests (library skymerge_wiring).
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
