/*
 * Runs an Application on a fake clock and an in-memory shared store, with the network offline, and
 * advances it only when a test steps it. The constructor replaces process-wide state before
 * building the app, and the destructor restores it afterwards. Tap and Drag step a frame after
 * each pointer event; Down, Move and Up leave stepping to the caller.
 */
#include "engine/testing/TestApp.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/base/Clock.h"
#include "engine/dispatch/MainQueue.h"
#include "engine/input/Input.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"

namespace engine::testing {

TestApp::TestApp(TestAppOptions options) : options_(std::move(options)) {
  Clock::UseFake(options_.unixSeconds, options_.utcOffsetSeconds);
  MainQueue::ResetForTests();
  auto store = std::make_unique<MemoryStore>();
  // Not owning: valid until the shared store is next replaced.
  store_ = store.get();
  KeyValueStore::SetShared(std::move(store));
  ApplicationOptions appOptions;
  appOptions.seed = options_.seed;
  appOptions.language = options_.language;
  appOptions.networkOffline = true;
  appOptions.settleAsyncEachFrame = options_.settleAsyncEachFrame;
  app_ = std::make_unique<Application>(appOptions);
}

TestApp::~TestApp() {
  // The app goes first, while the store, queue and clock it ran on are still in place.
  app_.reset();
  AudioClip::ClearCache();
  Resources::ResetForTests();
  KeyValueStore::SetShared(nullptr);
  MainQueue::ResetForTests();
  Clock::UseReal();
}

Scene& TestApp::GetScene() { return app_->GetScene(); }

void TestApp::Step(int frames) {
  for (int i = 0; i < frames; ++i) app_->Frame(options_.frameSeconds);
}

void TestApp::StepSeconds(float seconds) {
  // The small subtraction absorbs float rounding: a quotient of 30.000002 gives 30 frames, not 31.
  const int frames = static_cast<int>(std::ceil(seconds / options_.frameSeconds - 1e-4f));
  Step(std::max(frames, 0));
}

void TestApp::Down(Vector2 screen) { app_->GetInput().Push({PointerPhase::Down, screen, 0}); }
void TestApp::Move(Vector2 screen) { app_->GetInput().Push({PointerPhase::Move, screen, 0}); }
void TestApp::Up(Vector2 screen) { app_->GetInput().Push({PointerPhase::Up, screen, 0}); }

void TestApp::Tap(Vector2 screen) {
  Down(screen);
  Step();
  Up(screen);
  Step();
}

void TestApp::Drag(Vector2 from, Vector2 to, float seconds) {
  Down(from);
  Step();
  // At least one move, so zero seconds jumps straight to the end and never divides by zero.
  const int frames = std::max(1, static_cast<int>(std::ceil(seconds / options_.frameSeconds)));
  for (int i = 1; i <= frames; ++i) {
    Move(Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
    Step();
  }
  Up(to);
  Step();
}

}  // namespace engine::testing
