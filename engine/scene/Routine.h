#pragma once
/// Routines: C++20 coroutines owned by a Behaviour, resumed once per frame in the
/// routine phase. Write them as
///   Routine Fire() { for (;;) { Shoot(); co_await WaitSeconds(interval); } }
/// and start them with StartRoutine(Fire()).
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>

namespace engine {

/// What a suspended routine waits for.
struct RoutineWait {
  enum class Kind { NextFrame, Seconds, SecondsUnscaled, Until };
  Kind kind = Kind::NextFrame;
  float seconds = 0;
  std::function<bool()> until;
};

class Routine {
 public:
  struct promise_type {
    RoutineWait wait;
    std::exception_ptr error;

    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(other.handle_) { other.handle_ = {}; }
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  /// Gives up ownership of the coroutine frame (to the scheduler).
  Handle Release() {
    Handle h = handle_;
    handle_ = {};
    return h;
  }

 private:
  Handle handle_;
};

/// Awaitable that stores its wait in the routine's promise.
struct RoutineAwait {
  RoutineWait wait;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle handle) { handle.promise().wait = std::move(wait); }
  void await_resume() const noexcept {}
};

/// Resume in the next frame's routine phase.
inline RoutineAwait NextFrame() { return {{RoutineWait::Kind::NextFrame, 0, {}}}; }
/// Resume once this much scaled time has passed (at least one frame later).
inline RoutineAwait WaitSeconds(float seconds) {
  return {{RoutineWait::Kind::Seconds, seconds, {}}};
}
/// Resume once this much unscaled time has passed; runs at time scale 0.
inline RoutineAwait WaitSecondsUnscaled(float seconds) {
  return {{RoutineWait::Kind::SecondsUnscaled, seconds, {}}};
}
/// Resume in the first routine phase in which the predicate holds (e.g. a request is done).
inline RoutineAwait WaitUntil(std::function<bool()> predicate) {
  return {{RoutineWait::Kind::Until, 0, std::move(predicate)}};
}

/// Identifies a started routine for StopRoutine; 0 is never a valid handle.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  bool operator==(const RoutineHandle&) const = default;
};

}  // namespace engine
