/*
 * Drives the game one turn at a time and renders single frames to image files. Each turn passes on
 * the input, then handles a background change, a redraw and quitting in that order, and only then
 * runs and draws a frame. One FrameFilter wraps the window's Graphics for the whole loop, so it
 * must be invalidated whenever the window may have lost its picture.
 */
#include "engine/render/WindowLoop.h"

#include <SDL.h>

#include <algorithm>

#include "engine/base/Clock.h"
#include "engine/render/FrameFilter.h"
#include "engine/render/PalettePng.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/Window.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
void Call(const std::function<void()>& f) {
  if (f) f();
}
}  // namespace

WindowLoopCounts RunWindowLoop(Window& window, RenderWorld& world, const WindowLoopCalls& calls,
                               const WindowLoopOptions& options) {
  int frames = 0;
  bool background = false;
  double last = Clock::MonotonicSeconds();
  FrameFilter filter(window.GetGraphics());
  while (!calls.keepRunning || calls.keepRunning()) {
    // Read again each turn, so a new target rate applies at once; max() keeps a rate of 0 from
    // dividing by zero.
    double frameSeconds = 1.0 / std::max(1, Time::TargetFrameRate());
    WindowEvents events = window.Poll();
    for (const PointerEvent& event : events.pointer) {
      // `background` still holds the last turn's state here, so the Up that Poll adds when the
      // window goes away is delivered.
      if (calls.pointer && !background) calls.pointer(event);
    }
    for (const KeyboardEvent& event : events.keyboard) {
      if (calls.keyboard && !background) calls.keyboard(event);
    }
    if (events.background && *events.background != background) {
      background = *events.background;
      if (calls.background) calls.background(background);
      last = Clock::MonotonicSeconds();  // the time away is not a frame's time
      filter.Invalidate();
    }
    if (events.redraw) filter.Invalidate();
    if (events.quitRequested) {
      Call(calls.quit);
      break;
    }
    if (background) {
      // Shown again or uncovered while paused (no focus yet): the last frame, not black.
      if (events.redraw) world.Draw(filter);
      if (options.pace) SDL_Delay(50);
      continue;
    }
    double now = Clock::MonotonicSeconds();
    float dt = options.fixedFrameSeconds > 0 ? options.fixedFrameSeconds
               : Clock::IsFake()             ? float(frameSeconds)
                                             : float(now - last);
    last = now;
    if (calls.frame) calls.frame(dt);
    // Asked after the frame, so a focus change made in it takes effect this turn.
    window.SetTextInput(calls.wantsText && calls.wantsText());
    world.Draw(filter);
    ++frames;
    Call(calls.shown);
    if (options.pace && !Clock::IsFake()) {
      double spent = Clock::MonotonicSeconds() - now;
      // At 60 frames a second with 10 ms spent, 6.67 ms remain and the cast sleeps 6.
      if (spent < frameSeconds) SDL_Delay(Uint32((frameSeconds - spent) * 1000));
    } else if (options.pace) {
      // A fake clock can't measure the time spent, so the whole frame time is slept.
      SDL_Delay(Uint32(frameSeconds * 1000));
    }
  }
  return {frames, filter.FramesPassed(), filter.FramesPartial()};
}

bool SaveScreenshot(RenderWorld& world, const std::string& file, int width, int height) {
  auto graphics = SdlGraphics::CreateOffscreen(width, height);
  if (!graphics) return false;
  world.Draw(*graphics);
  return graphics->SavePng(file);
}

bool SavePicture(RenderWorld& world, const std::string& file, int width, int height) {
  auto graphics = SdlGraphics::CreateOffscreen(width, height);
  if (!graphics) return false;
  world.Draw(*graphics);
  // A file left untouched because it already matches counts as success.
  return WritePicture(graphics->Capture(), file) != PictureWrite::Failed;
}

}  // namespace engine
