#pragma once
/// One-shot and looping timers on scaled frame time.
///
/// Owned by Application; stepped once per frame, after routines, before tweens. Game code
/// reaches the running instance through Timers::Current(); a test owns an instance and
/// calls Step itself.
///
///   _timer = Timers::Current().After(0.26f, [this] { FinishMerge(); });
///   _tick = Timers::Current().Add(0.016f, [this] { Tick(); }, {.loop = true});
///   _countdown = Timers::Current().Add(1.0f, nullptr, {.loop = true, .onUpdate = step});
///
/// How a step runs a timer, in the order timers were added:
/// - its time grows by the step's scaled seconds (not while paused);
/// - onUpdate gets the seconds counted in the current period. On the step in which the
///   period is reached it gets at least the full period, so a callback that acts when
///   "elapsed >= period" agrees with the firing;
/// - when the period is reached, onComplete runs; a one-shot timer is then done, a
///   looping one starts its next period with the time left over.
/// A looping timer fires at most once per step, even with a period shorter than the
/// step: whole periods missed within one step are dropped, only the fraction carries.
/// Periods are reached within a few microseconds, so float frame times that sum to just
/// under the period (10 x 0.1f) still fire on the step one expects.
///
/// When a timer starts counting: from the frame it is added in, as Time::Now() tells it
/// and as routines wait. A timer added during a frame before the timer step (input,
/// FixedUpdate, Update, routines) gets nothing from that frame's step, since the frame's
/// time passed before it was added; one added after the step (tween callbacks,
/// LateUpdate) or from a timer callback counts from the next step. Outside the frame loop
/// (Time::FrameCount() not moving, as in a test that owns the service) a timer added
/// between steps counts the whole of the next step. A one-shot timer of 0 s added in
/// Update fires in the same frame.
///
/// Cancelling or pausing from a callback holds at once: a timer cancelled by an earlier
/// timer's callback does not fire later in the same step.
///
/// A timer may be bound to an owner: once the owner is destroyed, the timer ends quietly
/// (no callback) at the next step. An exception from a callback is logged and the other
/// timers still run; a one-shot timer whose callback threw is done.
///
/// Main thread only.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"

namespace engine {

// Every field has a default initializer, so designated initializers may leave any out.
struct TimerOptions {
  /// Fire every period until cancelled, instead of once.
  bool loop = false;
  /// Called on every step while running, with the seconds counted in the current period.
  std::function<void(float)> onUpdate = {};
  /// When set, the timer ends quietly once this object is destroyed. A Ref that is
  /// already unset when the timer is added counts as no owner.
  Ref<Object> owner = {};
};

class Timers {
 public:
  Timers();
  /// Timers still running are marked cancelled (their handles read IsDone).
  ~Timers();
  Timers(const Timers&) = delete;
  Timers& operator=(const Timers&) = delete;

  /// The running Application's service; throws NullReference when none is set.
  static Timers& Current();
  /// Called by the Application (nullptr when it shuts down).
  static void SetCurrent(Timers* timers);

  /// Starts a timer of `seconds` (scaled; negative counts as 0, due on the next step).
  /// onComplete may be empty. Throws OutOfRange for a NaN or infinite duration.
  Timer Add(float seconds, std::function<void()> onComplete, TimerOptions options = {});
  /// One-shot: onComplete once, `seconds` from now.
  Timer After(float seconds, std::function<void()> onComplete, Ref<Object> owner = {});
  /// Looping: onComplete every `seconds` until cancelled.
  Timer Every(float seconds, std::function<void()> onComplete, Ref<Object> owner = {});

  /// Advances every timer by `scaledDt` seconds of scaled frame time (negative or NaN
  /// counts as 0; at time scale 0 nothing counts but per-tick callbacks still run).
  /// Calling Step from inside a timer callback is a fault: it is logged and ignored.
  void Step(float scaledDt);

  /// Cancels every timer (used when a test or a scene starts over).
  void Clear();
  /// Timers not yet ended, paused ones included.
  std::size_t Count() const;

 private:
  std::vector<std::shared_ptr<detail::TimerState>> running_;
  // Added since the last step began; they join `running_` at the next step.
  std::vector<std::shared_ptr<detail::TimerState>> added_;
  bool stepping_ = false;
  uint64_t lastStepFrame_;
};

}  // namespace engine
