#include "engine/timer/Timers.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <string>
#include <utility>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/timer/TimerState.h"

namespace engine {
namespace {

Timers* current = nullptr;

// Float frame times rarely sum to the period exactly (ten steps of 0.1f come to just
// under 1.0f as a double), so a period counts as reached a few microseconds early.
// The slack grows a little with long periods and never reaches a millisecond.
bool IsDue(double elapsed, double duration) {
  double slack = std::min(1e-3, 1e-5 + 1e-7 * duration);
  return elapsed >= duration - slack;
}

template <class Call>
void Guard(const detail::TimerState& timer, const char* callback, Call&& call) {
  try {
    call();
  } catch (const std::exception& error) {
    std::string text = std::string("Timers: ") + callback + " threw: " + error.what();
    if (const Object* owner = timer.owner.Get()) text += " (owner '" + owner->Name() + "')";
    Log::Error(text);
  } catch (...) {
    std::string text = std::string("Timers: ") + callback + " threw a non-standard exception";
    if (const Object* owner = timer.owner.Get()) text += " (owner '" + owner->Name() + "')";
    Log::Error(text);
  }
}

bool OwnerGone(detail::TimerState& timer) {
  if (timer.hasOwner && !timer.owner) timer.ownerGone = true;
  return timer.ownerGone;
}

void Tick(detail::TimerState& timer, double dt) {
  if (timer.Ended() || OwnerGone(timer)) return;
  if (timer.skipFirstStep) {
    timer.skipFirstStep = false;
    dt = 0;
  }
  if (timer.paused) return;
  timer.elapsedSeconds += dt;
  const bool due = IsDue(timer.elapsedSeconds, timer.durationSeconds);
  if (timer.onUpdate) {
    double reported =
        due ? std::max(timer.elapsedSeconds, timer.durationSeconds) : timer.elapsedSeconds;
    Guard(timer, "onUpdate", [&] { timer.onUpdate(static_cast<float>(reported)); });
  }
  // The update may have cancelled the timer or destroyed its owner.
  if (!due || timer.Ended() || OwnerGone(timer)) return;

  if (timer.loop) {
    // At most one firing per step: whole periods beyond the first are dropped.
    double carry = timer.elapsedSeconds - timer.durationSeconds;
    if (timer.durationSeconds <= 0) {
      carry = 0;
    } else if (carry >= timer.durationSeconds) {
      carry = std::fmod(carry, timer.durationSeconds);
    }
    timer.elapsedSeconds = std::max(0.0, carry);
  } else {
    // Done before the callback runs, so the callback sees IsDone() and may start anew.
    timer.completed = true;
  }
  if (timer.onComplete) Guard(timer, "onComplete", [&] { timer.onComplete(); });
}

void Release(detail::TimerState& timer) {
  timer.onComplete = nullptr;
  timer.onUpdate = nullptr;
}

}  // namespace

Timers::Timers() : lastStepFrame_(Time::FrameCount()) {}

Timers::~Timers() {
  for (auto* list : {&running_, &added_}) {
    for (auto& timer : *list) {
      if (!timer->Ended()) timer->cancelled = true;
      Release(*timer);
    }
  }
  if (current == this) current = nullptr;
}

Timers& Timers::Current() {
  if (!current) throw NullReference("Timers::Current: no timer service is running");
  return *current;
}

void Timers::SetCurrent(Timers* timers) {
  current = timers;
}

Timer Timers::Add(float seconds, std::function<void()> onComplete, TimerOptions options) {
  if (!std::isfinite(seconds)) {
    throw OutOfRange("Timers::Add: duration " + std::to_string(seconds) + " is not finite");
  }
  auto timer = std::make_shared<detail::TimerState>();
  timer->durationSeconds = std::max(0.0f, seconds);
  timer->loop = options.loop;
  timer->hasOwner = options.owner.Get() != nullptr;
  timer->owner = options.owner;
  timer->onComplete = std::move(onComplete);
  timer->onUpdate = std::move(options.onUpdate);
  // The frame has begun (its time already counted in Time::Now) but its step has not run.
  timer->skipFirstStep = !stepping_ && Time::FrameCount() != lastStepFrame_;
  added_.push_back(timer);
  return Timer(std::move(timer));
}

Timer Timers::After(float seconds, std::function<void()> onComplete, Ref<Object> owner) {
  return Add(seconds, std::move(onComplete), {.loop = false, .onUpdate = {}, .owner = owner});
}

Timer Timers::Every(float seconds, std::function<void()> onComplete, Ref<Object> owner) {
  return Add(seconds, std::move(onComplete), {.loop = true, .onUpdate = {}, .owner = owner});
}

void Timers::Step(float scaledDt) {
  if (stepping_) {
    Log::Error("Timers::Step called from inside a timer callback; ignored");
    return;
  }
  const double dt = scaledDt > 0 ? scaledDt : 0.0;  // also maps NaN to 0
  stepping_ = true;
  lastStepFrame_ = Time::FrameCount();
  // Timers added since the last step join behind the running ones; timers added by the
  // callbacks below land in `added_` again and wait for the next step.
  running_.reserve(running_.size() + added_.size());
  for (auto& timer : added_) running_.push_back(std::move(timer));
  added_.clear();

  const std::size_t count = running_.size();
  for (std::size_t i = 0; i < count; ++i) Tick(*running_[i], dt);

  std::erase_if(running_, [](const std::shared_ptr<detail::TimerState>& timer) {
    if (!timer->Ended()) return false;
    Release(*timer);
    return true;
  });
  stepping_ = false;
}

void Timers::Clear() {
  for (auto* list : {&running_, &added_}) {
    for (auto& timer : *list) {
      if (!timer->Ended()) timer->cancelled = true;
    }
  }
  // Outside a step nothing is running a callback, so the lists can go now.
  if (!stepping_) {
    for (auto& timer : running_) Release(*timer);
    for (auto& timer : added_) Release(*timer);
    running_.clear();
    added_.clear();
  }
}

std::size_t Timers::Count() const {
  auto live = [](const std::shared_ptr<detail::TimerState>& timer) { return !timer->Ended(); };
  return static_cast<std::size_t>(std::count_if(running_.begin(), running_.end(), live) +
                                  std::count_if(added_.begin(), added_.end(), live));
}

}  // namespace engine
