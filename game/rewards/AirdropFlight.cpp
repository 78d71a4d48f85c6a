/*
 * Runs a flight as three one-shot timers, all measured from the start; the last one also tells
 * whether a flight is under way.
 */
#include "game/rewards/AirdropFlight.h"

#include "engine/timer/Timers.h"

void AirdropFlight::Start(Steps steps) {
  Stop();
  engine::Timers& timers = engine::Timers::Current();
  timers_[0] = timers.After(kSwingBackSeconds, [run = std::move(steps.swingBack)] {
    if (run) run();
  });
  timers_[1] = timers.After(kAskNextSeconds, [run = std::move(steps.askNext)] {
    if (run) run();
  });
  timers_[2] = timers.After(kLeaveSeconds, [this, run = std::move(steps.leave)] {
    // Stopping first makes IsFlying false inside the callback and spares the timers of a flight
    // the callback may start.
    Stop();
    if (run) run();
  });
}

void AirdropFlight::Stop() {
  for (engine::Timer& timer : timers_) {
    timer.Cancel();
    timer = {};
  }
}

bool AirdropFlight::IsFlying() const {
  return static_cast<bool>(timers_[2]) && !timers_[2].IsDone();
}
