#pragma once
/// The wiring of the whole game, its composition root: WiredGame builds the scene's first
/// objects and start-up's component and owns what each folder implements for the folders
/// below it (their ports, and GameManager's GameParts), handed over before the first
/// frame. Linked by the program and the whole-game tests (library skymerge_wiring).
#include <memory>

#include "game/core/startup/GameModules.h"

namespace engine {
class Application;
}
class UIViewManager;

namespace skymerge {

/// The game on an application, from its first objects to its end. One at a time.
class WiredGame {
 public:
  /// Builds the game and checks the wiring (RequireWired): throws std::logic_error naming
  /// every port, command and proxy left without an implementation.
  explicit WiredGame(engine::Application& app);
  /// Ends the game as ShutdownGame() does.
  ~WiredGame();
  WiredGame(const WiredGame&) = delete;
  WiredGame& operator=(const WiredGame&) = delete;

 private:
  void Build(engine::Application& app);

  struct Parts;
  std::unique_ptr<Parts> parts_;
};

/// Throws std::logic_error naming every port with nothing handed over and every command
/// name and proxy of the hub left unbound, all in one message.
void RequireWired();

/// Every folder's module (GameModule.h), core first: their layout types, screens, hub
/// installs, start-up steps, saves and snapshot sections.
const GameModules& GameFolders();

/// Every screen of the game, constructed and registered in the game's order (the top
/// banner first, which also becomes the wallet's coin counters). Start-up's screen step;
/// tests that need the list of screens take it from here.
void RegisterScreens(UIViewManager& views);

/// Ends the game before the engine goes: the battle managers, start-up's state
/// machines, the hub and every singleton, newest first. Static destruction would run
/// them after the engine's own statics they still use. Safe with no game built.
void ShutdownGame();

}  // namespace skymerge
