#pragma once
/// TestApp: an Application for tests and benchmarks. Boots with an in-memory store, a
/// fake wall clock and a seeded random source, steps frames at a fixed dt, captures
/// the log, and sends the finger at screen points (design pixels, origin top left).
/// Restores the clock and the shared store when it goes.
#include <cstdint>
#include <memory>

#include "engine/app/Application.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/store/MemoryStore.h"

namespace engine {
class Scene;
}

namespace engine::testing {

struct TestAppOptions {
  uint64_t seed = 1;
  /// 2026-01-01 00:00:00 UTC.
  double unixSeconds = 1767225600.0;
  int utcOffsetSeconds = 0;
  float frameSeconds = 1.0f / 60.0f;
  std::string language = "en";
  /// Wait for the platform threads before each frame, as headless runs do, so ad and
  /// host callbacks land on the same frame however busy the machine is. Off for tests
  /// that step those threads by hand.
  bool settleAsyncEachFrame = true;
};

class TestApp {
 public:
  explicit TestApp(TestAppOptions options = {});
  ~TestApp();
  TestApp(const TestApp&) = delete;
  TestApp& operator=(const TestApp&) = delete;

  Application& App() { return *app_; }
  Scene& GetScene();
  MemoryStore& Store() { return *store_; }
  LogCapture& Log() { return log_; }

  /// Runs frames of the fixed dt.
  void Step(int frames = 1);
  /// Runs whole frames until at least `seconds` of unscaled time passed.
  void StepSeconds(float seconds);

  void Down(Vector2 screen);
  void Move(Vector2 screen);
  void Up(Vector2 screen);
  /// Down, one frame, up, one frame.
  void Tap(Vector2 screen);
  /// Down at `from`, moves over `seconds` to `to` (one move a frame), up, one frame.
  void Drag(Vector2 from, Vector2 to, float seconds);

 private:
  TestAppOptions options_;
  LogCapture log_;
  MemoryStore* store_ = nullptr;
  std::unique_ptr<Application> app_;
};

}  // namespace engine::testing
