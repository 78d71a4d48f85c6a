/*
 * Credits a capped count from two sources: the wall clock when Play is called, and a one-second
 * timer afterwards. Both work through pointers into the shared state, which must outlive this
 * object. While a countdown is held Play does no catch-up, so after a pause in running the owner
 * calls Reset first.
 */
#include "game/rewards/RefillCountdown.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/timer/Timers.h"
#include "game/core/MergeUtils.h"

RefillCountdown::RefillCountdown(int cap, int periodSeconds, Fields fields,
                                 std::function<bool()> isDue)
    : cap_(cap), period_(periodSeconds), f_(fields), isDue_(std::move(isDue)) {}

RefillCountdown::~RefillCountdown() {
  // The timer's callback holds this object's address and must not fire after it is gone.
  timer_.Cancel();
}

void RefillCountdown::SettleAtCap() {
  if (*f_.count >= cap_) *f_.anchor = 0;
}

void RefillCountdown::Play() {
  if (IsCounting()) return;
  if (!isDue_()) {
    SettleAtCap();
    return;
  }
  const double now = MergeUtils::GetCurrentTimeStamp();
  const double period = period_;
  if (*f_.anchor <= 0) {
    *f_.anchor = now;
    *f_.secondsLeft = period;
  } else {
    const double elapsed = now - *f_.anchor;
    if (elapsed < 0) {
      engine::Log::Warning("RefillCountdown: anchor lies ahead of the clock; counting from now");
      *f_.anchor = now;
      *f_.secondsLeft = period;
    } else {
      // With a period of 28800 and 70000 s elapsed, 2 periods are credited, the anchor moves on by
      // 57600 and 16400 s are left.
      const double periods = std::floor(elapsed / period);
      if (periods >= 1) {
        // Compared with the cap as a double, so a huge gap can't overflow the int.
        const double credited = *f_.count + periods;
        *f_.count = credited >= cap_ ? cap_ : static_cast<int>(credited);
        *f_.anchor += periods * period;
      }
      *f_.secondsLeft = *f_.anchor + period - now;
    }
  }
  // Asked again because the catch-up may just have filled the count.
  if (!isDue_()) {
    SettleAtCap();
    return;
  }
  timer_ = engine::Timers::Current().Every(1.0f, [this] { Tick(); });
}

bool RefillCountdown::Reset() {
  if (!timer_) return false;
  timer_.Cancel();
  timer_ = {};
  return true;
}

void RefillCountdown::Pause() {
  if (IsCounting()) timer_.Pause();
}

void RefillCountdown::Tick() {
  *f_.secondsLeft -= 1;
  if (onUpdate) onUpdate(*f_.secondsLeft);
  // A cleared anchor ends the period at once, whatever time is left.
  if (*f_.anchor > 0 && *f_.secondsLeft >= 0) return;

  if (isDue_()) {
    *f_.count += 1;
    // Whole periods: the anchor moves by one, not to now.
    *f_.anchor = *f_.anchor > 0 ? *f_.anchor + period_ : MergeUtils::GetCurrentTimeStamp();
    *f_.secondsLeft = period_;
    if (onCredit) onCredit(*f_.count);
  }
  if (!isDue_()) {
    Reset();
    SettleAtCap();
  }
  // Comes last, so the listener sees the settled count and anchor; it is told even when nothing
  // was credited.
  if (onPeriodEnd) onPeriodEnd();
}
