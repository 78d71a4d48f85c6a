#pragma once
/// The wiring of the whole game: builds the scene's first objects and start-up's
/// component, and hands each folder what it needs of the folders above it (their
/// interfaces, and GameManager's GameParts), once, before the first frame. Linked by the
/// program and the whole-game tests (library skymerge_wiring).
namespace engine {
class Application;
}
class UIViewManager;

namespace skymerge {

void BuildGameScene(engine::Application& app);

/// Every screen of the game, constructed and registered in the game's order (the top
/// banner first, which also becomes the wallet's coin counters). Start-up's screen step;
/// tests that need the list of screens take it from here.
void RegisterScreens(UIViewManager& views);

/// Ends the game before the engine goes: the battle managers, start-up's state
/// machines, the hub and every singleton, newest first. Static destruction would run
/// them after the engine's own statics they still use.
void ShutdownGame();

}  // namespace skymerge
