#pragma once
/// The timed steps of one airdrop crate's flight across the main screen: at 24 s the last
/// far swing, at 30 s the request for the next crate, at 36 s the exit. The crate's
/// mediator starts a flight when the crate appears and stops it when the crate closes
/// (tap, "AirDrop_Obj_CLOSE", or the exit); starting a flight stops the one before, so
/// the steps of an earlier crate never act on a later one. Main thread only; the steps
/// run on one-shot timers of the timer service (scaled time).
#include <array>
#include <functional>

#include "engine/timer/Timer.h"

class AirdropFlight {
 public:
  static constexpr float kSwingBackSeconds = 24;
  static constexpr float kAskNextSeconds = 30;
  static constexpr float kLeaveSeconds = 36;

  struct Steps {
    std::function<void()> swingBack;  // at 24 s
    std::function<void()> askNext;    // at 30 s
    std::function<void()> leave;      // at 36 s; the flight has ended when it runs
  };

  AirdropFlight() = default;
  ~AirdropFlight() { Stop(); }
  AirdropFlight(const AirdropFlight&) = delete;
  AirdropFlight& operator=(const AirdropFlight&) = delete;

  /// Stops a running flight, then schedules the three steps of a new one.
  void Start(Steps steps);
  /// Cancels the steps not yet run.
  void Stop();
  bool IsFlying() const;

 private:
  std::array<engine::Timer, 3> timers_;
};
