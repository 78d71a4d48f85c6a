/*
 * Answers handle calls from the state block shared with the Timers service. Commands set flags
 * there, and the service's next step acts on them. An ended timer ignores commands, so its first
 * outcome stands.
 */
#include "engine/timer/Timer.h"

#include <algorithm>

#include "engine/timer/TimerState.h"

namespace engine {

void Timer::Cancel() {
  if (state_ && !state_->Ended()) state_->cancelled = true;
}

void Timer::Pause() {
  if (state_ && !state_->Ended()) state_->paused = true;
}

void Timer::Resume() {
  if (state_ && !state_->Ended()) state_->paused = false;
}

bool Timer::IsPaused() const {
  return state_ && !state_->Ended() && state_->paused;
}

bool Timer::IsCancelled() const {
  return state_ && state_->cancelled;
}

bool Timer::IsDone() const {
  return !state_ || state_->Ended();
}

bool Timer::IsOwnerGone() const {
  return state_ && state_->ownerGone;
}

bool Timer::IsLooped() const {
  return state_ && state_->loop;
}

float Timer::DurationSeconds() const {
  return state_ ? static_cast<float>(state_->durationSeconds) : 0.0f;
}

float Timer::ElapsedSeconds() const {
  if (!state_) return 0.0f;
  // IsDue may complete a one-shot slightly early, so elapsedSeconds can sit just under the
  // duration; report the full value.
  if (state_->completed) return static_cast<float>(state_->durationSeconds);
  return static_cast<float>(std::min(state_->elapsedSeconds, state_->durationSeconds));
}

float Timer::RemainingSeconds() const {
  if (IsDone()) return 0.0f;
  return std::max(0.0f, DurationSeconds() - ElapsedSeconds());
}

}  // namespace engine
