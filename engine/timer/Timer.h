#pragma once
/// Timer: the caller's handle to one timer of the Timers service.
///
/// A handle is a small value: copy it into fields, lists and records freely; every copy
/// sees the same timer. A default-constructed handle holds no timer, and every call on it
/// is harmless, so `_timer.Cancel()` needs no null test. Calls on a timer that has
/// already ended (completed, cancelled, or its owner destroyed) do nothing.
///
/// The handle shares a small state block with the service, the way a future shares its
/// result: the service drops its share when the timer ends, and the caller's copies keep
/// the outcome readable (IsDone, IsCancelled) after that. The callbacks are released
/// when the timer ends, so what they capture does not live on in the handles.
///
/// Main thread only.
#include <memory>

namespace engine {

namespace detail {
struct TimerState;
}

class Timer {
 public:
  Timer() = default;

  /// Whether this handle refers to a timer (running, paused or ended).
  explicit operator bool() const { return state_ != nullptr; }

  /// Stops the timer for good: no more updates, no completion. A one-shot timer that has
  /// already fired is not cancelled by this (IsCancelled stays false).
  void Cancel();
  /// Freezes the timer: its time stops counting and its per-tick callback is not called.
  void Pause();
  /// Continues a paused timer from where it stood; no effect on a running one.
  void Resume();

  /// False for an empty handle.
  bool IsPaused() const;
  /// Whether Cancel ended this timer. False for an empty handle.
  bool IsCancelled() const;
  /// Whether the timer will never fire again: completed (one-shot), cancelled, or its
  /// owner destroyed. True for an empty handle.
  bool IsDone() const;
  /// Whether it ended because its owner was destroyed.
  bool IsOwnerGone() const;
  bool IsLooped() const;

  /// The period of a looping timer or the delay of a one-shot timer, seconds.
  float DurationSeconds() const;
  /// Scaled seconds counted in the current period, at most DurationSeconds().
  float ElapsedSeconds() const;
  /// DurationSeconds() - ElapsedSeconds(); 0 once done.
  float RemainingSeconds() const;

  bool operator==(const Timer&) const = default;

 private:
  friend class Timers;
  explicit Timer(std::shared_ptr<detail::TimerState> state) : state_(std::move(state)) {}

  std::shared_ptr<detail::TimerState> state_;
};

}  // namespace engine
