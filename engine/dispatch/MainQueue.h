#pragma once
/// The main-thread queue: work posted from any thread (SDK callbacks, HTTP replies) runs
/// on the main thread at the start of the next frame. Work posted while the queue is
/// being drained runs in the next drain, so a callback that posts again cannot starve
/// the frame.
#include <cstddef>
#include <functional>

namespace engine {

class MainQueue {
 public:
  /// Thread-safe.
  static void Post(std::function<void()> work);
  /// Runs what was queued before the call, in posting order; returns how many ran.
  /// An exception from one item is logged and the rest still run. Main thread only.
  static std::size_t Drain();
  static std::size_t Pending();
  static void ResetForTests();
};

}  // namespace engine
