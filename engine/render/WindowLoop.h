#pragma once
/// The windowed runner's loop and the headless screenshot, for the runner in app/ (the
/// Application sits above render, so its calls come in as functions).
///
/// Each turn: poll the window (pointer and keyboard events, close, focus), run one frame,
/// draw it with RenderWorld into the window (through a FrameFilter: a frame that draws
/// what the last one drew is not drawn or presented again), then wait for the next frame at
/// Time::TargetFrameRate(). While the window is in the background no frames run (the
/// game is paused, as on a phone; a window shown or uncovered then shows the last frame
/// again); the first frame back is not charged the time away.
#include <cstddef>
#include <functional>
#include <string>

#include "engine/input/Pointer.h"

namespace engine {

struct KeyboardEvent;
class RenderWorld;
class Window;

struct WindowLoopCalls {
  std::function<void(float unscaledSeconds)> frame;  // Application::Frame
  std::function<void(const PointerEvent&)> pointer;  // Input::Push
  std::function<void(const KeyboardEvent&)> keyboard;  // Input::PushText / PushKey
  std::function<bool()> wantsText;                     // a text field has the focus
  std::function<void(bool background)> background;   // Application::Pause / Resume
  std::function<void()> quit;                        // Application::Quit (window closed)
  std::function<bool()> keepRunning;                 // false ends the loop
  std::function<void()> shown;                       // after each frame is presented
};

struct WindowLoopOptions {
  /// Seconds per frame; 0 measures real time (with a fake Clock, 1 / target rate).
  float fixedFrameSeconds = 0;
  /// Sleep until the next frame is due (off in tests).
  bool pace = true;
};

struct WindowLoopCounts {
  int frames = 0;          // run
  std::size_t drawn = 0;   // of them, drawn and presented (the others showed no change)
  std::size_t partial = 0;  // of those, drawn as a part of the frame before
};

/// Runs until keepRunning says false or the window is closed (after which quit has been
/// called).
WindowLoopCounts RunWindowLoop(Window& window, RenderWorld& world, const WindowLoopCalls& calls,
                  const WindowLoopOptions& options = {});

/// Draws one frame of `world` with the software renderer into memory and writes it as
/// PNG (the headless runner's --screenshot). False, logged, on failure.
bool SaveScreenshot(RenderWorld& world, const std::string& file, int width = 1080,
                    int height = 1920);
/// The same frame as a picture for the repository: WritePicture (a palette PNG, the file
/// left alone when it already holds these pixels). False, logged, on failure.
bool SavePicture(RenderWorld& world, const std::string& file, int width = 1080, int height = 1920);

}  // namespace engine
