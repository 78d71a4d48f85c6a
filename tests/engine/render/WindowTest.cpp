/*
 * Checks how SDL events become the engine's pointer, background and quit events, and how the main
 * loop passes them on. Tests push made-up events into SDL's queue and read the outcome from the
 * next Poll. Since the queue may already hold events from opening the window, each test that uses
 * one polls once before it pushes its own. The last test runs the whole loop, with its callbacks
 * pushing the next events, so that one run plays out a complete session.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "engine/render/RenderWorld.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"

namespace engine::test {
namespace {

// Runs under SDL's dummy video driver (set by the test runner).
class WindowTest : public ::testing::Test {
 protected:
  // A skip in SetUp also keeps the test body from running, so the tests can use the window without
  // checking it.
  void SetUp() override {
    window_ = Window::Open();
    if (!window_) GTEST_SKIP() << "no video driver";
  }
  // SDL_Event is a union: motion and button events keep their position in different members, so
  // the type decides which one to fill.
  static void PushMouse(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  static void PushWindow(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    SDL_PushEvent(&e);
  }
  std::unique_ptr<Window> window_;
};

// Four events go in and three come out, as the first move has no press behind it. Positions double
// from window to design pixels: (270, 480) becomes (540, 960) and (300, 500) becomes (600, 1000).
TEST_F(WindowTest, MouseBecomesFingerInDesignPixels) {
  window_->Poll();
  PushMouse(SDL_MOUSEMOTION, 5, 5);  // not pressed: ignored
  PushMouse(SDL_MOUSEBUTTONDOWN, 270, 480);
  PushMouse(SDL_MOUSEMOTION, 300, 500);
  PushMouse(SDL_MOUSEBUTTONUP, 310, 510);
  WindowEvents events = window_->Poll();
  ASSERT_EQ(events.pointer.size(), 3u);
  EXPECT_EQ(events.pointer[0].phase, PointerPhase::Down);
  EXPECT_EQ(events.pointer[0].screen, Vector2(540, 960));  // 540x960 window: half scale
  EXPECT_EQ(events.pointer[1].phase, PointerPhase::Move);
  EXPECT_EQ(events.pointer[1].screen, Vector2(600, 1000));
  EXPECT_EQ(events.pointer[2].phase, PointerPhase::Up);
  EXPECT_FALSE(events.quitRequested);
}

// The background value is set only when the state changes and is empty otherwise, so callers must
// tell "no news" from "false", which means back in front.
TEST_F(WindowTest, FocusAndCloseBecomeBackgroundAndQuit) {
  window_->Poll();
  PushMouse(SDL_MOUSEBUTTONDOWN, 100, 100);
  PushWindow(SDL_WINDOWEVENT_FOCUS_LOST);
  WindowEvents lost = window_->Poll();
  ASSERT_TRUE(lost.background.has_value());
  EXPECT_TRUE(*lost.background);
  // Losing focus adds an Up that was never pushed, so a finger can't stay down while the game is
  // away.
  ASSERT_EQ(lost.pointer.size(), 2u);  // the cut-off press ends
  EXPECT_EQ(lost.pointer[1].phase, PointerPhase::Up);
  EXPECT_FALSE(window_->Poll().background.has_value());  // no change, no report
  PushWindow(SDL_WINDOWEVENT_FOCUS_GAINED);
  WindowEvents back = window_->Poll();
  ASSERT_TRUE(back.background.has_value());
  EXPECT_FALSE(*back.background);
  PushWindow(SDL_WINDOWEVENT_CLOSE);
  EXPECT_TRUE(window_->Poll().quitRequested);
}

// If both changes were merged, the game would never learn that it had been away. The first poll
// therefore reports leaving, the return waits for the second, and the third has nothing left to
// tell.
TEST_F(WindowTest, HiddenAndShownWithinOnePollIsStillATripToTheBackground) {
  window_->Poll();
  for (Uint8 away : {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_MINIMIZED,
                     SDL_WINDOWEVENT_FOCUS_LOST}) {
    // The cast makes the trace print a number; a Uint8 would be printed as a character.
    SCOPED_TRACE(int(away));
    PushWindow(away);
    // Each way of leaving is paired with a way back: lost focus with gained focus, hidden and
    // minimised with shown.
    PushWindow(away == SDL_WINDOWEVENT_FOCUS_LOST ? SDL_WINDOWEVENT_FOCUS_GAINED
                                                  : SDL_WINDOWEVENT_SHOWN);
    WindowEvents gone = window_->Poll();
    ASSERT_TRUE(gone.background.has_value());
    EXPECT_TRUE(*gone.background);
    WindowEvents back = window_->Poll();
    ASSERT_TRUE(back.background.has_value());
    EXPECT_FALSE(*back.background);
    EXPECT_FALSE(window_->Poll().background.has_value());
  }
}

TEST(WindowOpen, NoDisplayGivesNoWindow) {
  // As on a server: no X or Wayland display, no driver asked for.
  std::map<std::string, std::string> saved;
  for (const char* name : {"SDL_VIDEODRIVER", "DISPLAY", "WAYLAND_DISPLAY"}) {
    // The value is copied into a string before unsetenv, since the pointer from getenv may not
    // outlive the change. Names that weren't set are not saved, so they stay unset afterwards.
    if (const char* value = std::getenv(name)) saved[name] = value;
    ::unsetenv(name);
  }
  std::unique_ptr<Window> window = Window::Open();
  // Restored before the check, so the environment is whole again for later tests whatever the
  // result.
  for (const auto& [name, value] : saved) ::setenv(name.c_str(), value.c_str(), 1);
  EXPECT_EQ(window, nullptr);
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

TEST_F(WindowTest, LoopForwardsEventsAndPausesInTheBackground) {
  RenderWorld world;
  int frames = 0;
  std::vector<std::string> calls;
  WindowLoopCalls loop;
  loop.frame = [&](float dt) {
    EXPECT_FLOAT_EQ(dt, 1 / 60.0f);
    ++frames;
    calls.push_back("frame");
    // What the player does between frames.
    if (frames == 1) PushMouse(SDL_MOUSEBUTTONDOWN, 54, 96);
    // Events pushed during a frame are picked up by the loop's next poll, so what they cause is
    // listed before the following frame.
    if (frames == 2) PushWindow(SDL_WINDOWEVENT_MINIMIZED);
    if (frames == 3) PushWindow(SDL_WINDOWEVENT_CLOSE);
  };
  // The phase isn't recorded, so the press and the release that minimising adds both read "pointer
  // 108,192", twice the pushed (54, 96).
  loop.pointer = [&](const PointerEvent& e) {
    calls.push_back("pointer " + std::to_string(int(e.screen.x)) + "," +
                    std::to_string(int(e.screen.y)));
  };
  int polls = 0;
  loop.background = [&](bool background) {
    calls.push_back(background ? "background" : "back");
    // No frames run in the background, so the event that brings the window back has to be pushed
    // from here.
    if (background) PushWindow(SDL_WINDOWEVENT_RESTORED);
  };
  loop.quit = [&] { calls.push_back("quit"); };
  // A limit for a loop that misses the close event: the twentieth call returns false, so the test
  // fails instead of hanging.
  loop.keepRunning = [&] { return ++polls < 20; };
  window_->Poll();
  // Three frames are expected: the close pushed in the third ends the loop before a fourth, and
  // the pause adds none.
  int ran = RunWindowLoop(*window_, world, loop, {1 / 60.0f, false}).frames;
  EXPECT_EQ(ran, 3);
  // The press cut off by minimising ends where it was, before the game pauses.
  EXPECT_EQ(calls, (std::vector<std::string>{"frame", "pointer 108,192", "frame", "pointer 108,192",
                                             "background", "back", "frame", "quit"}));
}

}  // namespace
}  // namespace engine::test
