#pragma once
/// The desktop program once its command line is read: the clock, the save folder, the
/// window or the headless run, the game, and its end (saved). main() parses and hands
/// over; the windowed tests run it as main() does, with a hook between frames.
#include <functional>

#include "engine/app/Runner.h"

namespace engine {
class Application;
class Window;
}  // namespace engine

namespace skymerge {

struct ProgramHooks {
  /// True ends the run as `quit` would (main: SIGINT / SIGTERM).
  std::function<bool()> stopRequested;
  /// Window only: after each frame is presented, before the next is polled.
  std::function<void(engine::Application&, engine::Window&)> afterFrame;
};

/// Exit status: 0 ran to the end, 1 a failed expectation or missing object (or no
/// display), 2 a malformed script.
int RunProgram(const engine::RunOptions& options, const ProgramHooks& hooks = {});

}  // namespace skymerge
