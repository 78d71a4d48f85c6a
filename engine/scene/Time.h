#pragma once
/// Frame time as behaviours read it. The Application advances it once per frame
/// (BeginFrame) and switches it into the fixed step around FixedUpdate, so DeltaTime()
/// gives the fixed step there and the frame's scaled delta everywhere else.
#include <cstdint>

namespace engine {

class Time {
 public:
  /// Scaled seconds of this frame (or of the fixed step inside FixedUpdate).
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static float FixedDeltaTime();
  static float TimeScale();
  /// Clamped to >= 0; 0 freezes scaled time (timers, tweens on scaled time, routines
  /// waiting scaled seconds).
  static void SetTimeScale(float scale);
  /// Scaled seconds since start-up, at the start of this frame.
  static double Now();
  static double UnscaledNow();
  /// Unscaled seconds since start-up, including the current frame.
  static double RealtimeSinceStartup();
  static uint64_t FrameCount();
  /// The frame rate the windowed runner aims at (60 by default).
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);

  // Called by the Application's frame loop.
  static void BeginFrame(float unscaledDelta);
  static void BeginFixedStep();
  static void EndFixedStep();
  static void ResetForTests();
};

}  // namespace engine
