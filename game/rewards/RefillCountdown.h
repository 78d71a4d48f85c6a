#pragma once
/// A count that refills by one every period up to a cap, kept in fields of the shared
/// state: the count, the wall-clock anchor (whole Unix seconds at which the running
/// period began, 0 for none) and the seconds left of the running period. The gold-level
/// tickets and the lucky wheel's free spins use it.
///
/// Play() catches up first: every whole period since the anchor is credited and the
/// anchor moves on by whole periods, so the part period already served is kept. A
/// countdown then runs on a looping one-second timer of the timer service, ticking the
/// seconds left down and crediting one at each period end. Reaching the cap stops the
/// countdown and clears the anchor, so the next spend starts a full period from the
/// spend. An anchor in the future (the clock was set back) counts as no time passed and
/// re-anchors at now. Main thread only.
#include <functional>

#include "engine/timer/Timer.h"

class RefillCountdown {
 public:
  struct Fields {
    int* count = nullptr;
    double* anchor = nullptr;
    double* secondsLeft = nullptr;
  };

  /// isDue: whether a refill is due now (the count below the cap, and any gate).
  RefillCountdown(int cap, int periodSeconds, Fields fields, std::function<bool()> isDue);
  ~RefillCountdown();
  RefillCountdown(const RefillCountdown&) = delete;
  RefillCountdown& operator=(const RefillCountdown&) = delete;

  /// Credits the periods since the anchor and starts the countdown when one is due and
  /// none is held; harmless to repeat.
  void Play();
  /// Cancels and forgets the held countdown; returns whether one was held.
  bool Reset();
  /// Pauses the held countdown (no effect without one).
  void Pause();
  bool IsCounting() const { return static_cast<bool>(timer_) && !timer_.IsDone(); }

  int Cap() const { return cap_; }
  int PeriodSeconds() const { return period_; }

  /// Told the seconds left on every tick.
  std::function<void(double)> onUpdate;
  /// Told the new count at each credit by the countdown.
  std::function<void(int)> onCredit;
  /// After each period end of the countdown.
  std::function<void()> onPeriodEnd;

 private:
  void Tick();
  /// At the cap the anchor means nothing: clear it so a spend starts a full period.
  void SettleAtCap();

  int cap_;
  int period_;
  Fields f_;
  std::function<bool()> isDue_;
  engine::Timer timer_;
};
