#pragma once
// Keeps the log off the console while it lives: the failing movers log a line per
// message. Declare it before the scene so that teardown messages stay quiet too.
#include "engine/base/Log.h"

struct QuietLog {
  QuietLog() { engine::Log::SetEcho(false); }
  ~QuietLog() { engine::Log::SetEcho(true); }
};
