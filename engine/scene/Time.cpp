/*
 * Keeps one process-wide clock that BeginFrame advances and the getters read. The fixed step flag
 * changes only which delta DeltaTime returns; the totals do not move with it.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine {
namespace {

struct TimeState {
  float delta = 0;
  float unscaledDelta = 0;
  float fixedDelta = 0.02f;
  float scale = 1;
  double now = 0;
  double unscaledNow = 0;
  uint64_t frames = 0;
  int targetFrameRate = 60;
  bool inFixed = false;
};

TimeState& State() {
  static TimeState state;
  return state;
}

}  // namespace

float Time::DeltaTime() {
  const TimeState& s = State();
  return s.inFixed ? s.fixedDelta : s.delta;
}
float Time::UnscaledDeltaTime() { return State().unscaledDelta; }
float Time::FixedDeltaTime() { return State().fixedDelta; }
float Time::TimeScale() { return State().scale; }
// The current frame keeps its delta; the new scale counts from the next BeginFrame.
void Time::SetTimeScale(float scale) { State().scale = std::max(0.0f, scale); }
double Time::Now() { return State().now; }
double Time::UnscaledNow() { return State().unscaledNow; }
double Time::RealtimeSinceStartup() { return State().unscaledNow; }
uint64_t Time::FrameCount() { return State().frames; }
int Time::TargetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps; }

// A negative delta counts as 0, so neither clock runs backwards. With 0.1 s at scale 0.5, Now
// gains 0.05 and UnscaledNow gains 0.1.
void Time::BeginFrame(float unscaledDelta) {
  TimeState& s = State();
  s.unscaledDelta = std::max(0.0f, unscaledDelta);
  s.delta = s.unscaledDelta * s.scale;
  s.now += s.delta;
  s.unscaledNow += s.unscaledDelta;
  ++s.frames;
}

void Time::BeginFixedStep() { State().inFixed = true; }
void Time::EndFixedStep() { State().inFixed = false; }
void Time::ResetForTests() { State() = TimeState{}; }

}  // namespace engine
