#pragma once
/// One running power-up: its end timer, an optional second timer, and what ending it
/// undoes. Kept by PlayerManager per power-up class.
#include <functional>

#include "engine/timer/Timer.h"

struct ItemEffect {
  engine::Timer timer;
  engine::Timer timerFinish;
  std::function<void()> onClear;
};
