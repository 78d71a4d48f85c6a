#pragma once
// The whole game as the desktop program builds it, on a TestApp; ended as the program
// ends it, before the engine goes, with every singleton reset so that the next boot in
// the process starts afresh.
#include <memory>

#include "app/GameWiring.h"
#include "engine/testing/TestApp.h"
#include "game/core/Singleton.h"

/// Ends a booted game (or none) as the program does, then resets what the program leaves
/// to the process's end.
inline void EndWholeGame(std::unique_ptr<skymerge::WiredGame>& game) {
  if (game) {
    game.reset();
  } else {
    skymerge::ShutdownGame();
  }
  Singletons::ResetAll();
}

struct WholeGame {
  explicit WholeGame(engine::testing::TestAppOptions options = {}) : app(options) {}
  engine::testing::TestApp app;
  std::unique_ptr<skymerge::WiredGame> game;
  void Build() { game = std::make_unique<skymerge::WiredGame>(app.App()); }
  ~WholeGame() { EndWholeGame(game); }
};
