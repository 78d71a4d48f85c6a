#pragma once
// The whole game as the desktop program builds it, on a TestApp; ended as the program
// ends it, before the engine goes.
#include "app/GameWiring.h"
#include "engine/testing/TestApp.h"

struct WholeGame {
  engine::testing::TestApp app;
  void Build() { skymerge::BuildGameScene(app.App()); }
  ~WholeGame() { skymerge::ShutdownGame(); }
};
