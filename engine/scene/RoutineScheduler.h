#pragma once
/// RoutineScheduler: the routines (C++20 coroutines) a scene's behaviours started, and
/// when each resumes. Owned by Scene; run once a frame after Update, by engine::Time's
/// clock of that frame. A routine whose owner is destroyed or deactivated stops quietly;
/// one that throws is logged as "<Class>.Routine: what" and stops.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Routine.h"

namespace engine {

class Behaviour;
class GameObject;

class RoutineScheduler {
 public:
  RoutineScheduler() = default;
  /// Destroys the coroutine frames still held.
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  /// Runs the routine to its first wait now; an empty handle when the owner is inactive
  /// (logged) or the routine ended before waiting.
  RoutineHandle Start(Behaviour& owner, Routine routine);
  /// Stops take effect at once; the frames go at the end of the next Run.
  void Stop(RoutineHandle handle);
  void StopOwnedBy(const Behaviour& owner);
  void StopOn(const GameObject& object);
  /// Resumes every routine that is due, each at most once a frame.
  void Run();
  /// Drops every routine at once (scene teardown).
  void Clear();
  std::size_t Count() const { return entries_.size(); }

 private:
  struct Entry {
    uint64_t id;
    Ref<Behaviour> owner;
    Routine::Handle handle;
    double resumeAt;
    bool unscaled;
    uint64_t lastRunFrame;
    bool stopped;
    bool running;
  };

  // Runs the routine to its next wait; false once it finished (or threw).
  bool Resume(std::size_t index);
  void ReadWait(std::size_t index);
  void Compact();

  std::vector<Entry> entries_;
  uint64_t nextId_ = 1;
};

}  // namespace engine
