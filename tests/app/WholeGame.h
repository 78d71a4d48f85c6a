#pragma once
// The whole game as the desktop program builds it, on a TestApp; ended as the program
// ends it, before the engine goes, with every singleton reset so that the next boot in
// the process starts afresh.
#include "app/GameWiring.h"
#include "engine/testing/TestApp.h"
#include "game/core/Singleton.h"

/// Ends a booted game (or none) as the program does, then resets what the program leaves
/// to the process's end.
inline void EndWholeGame() {
  skymerge::ShutdownGame();
  Singletons::ResetAll();
}

struct WholeGame {
  explicit WholeGame(engine::testing::TestAppOptions options = {}) : app(options) {}
  engine::testing::TestApp app;
  void Build() { skymerge::BuildGameScene(app.App()); }
  ~WholeGame() { EndWholeGame(); }
};
