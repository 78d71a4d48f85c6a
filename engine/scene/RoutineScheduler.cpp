/*
 * Owns the frames of started routines and resumes those whose wait is over. Start runs a routine
 * to its first wait, Resume records when it ran and what it waits for next, and Run checks the
 * entries once per frame. Stopping only sets a flag; Compact, at the end of Run, destroys the
 * flagged frames, so indexes stay valid while routines start or stop others.
 */
#include "engine/scene/RoutineScheduler.h"

#include <exception>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Dispatch.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace engine {

RoutineScheduler::~RoutineScheduler() {
  Clear();
}

void RoutineScheduler::Clear() {
  for (Entry& entry : entries_) {
    if (entry.handle) entry.handle.destroy();
  }
  entries_.clear();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine) {
  // From here the scheduler owns the frame, so a refused start must destroy it. The body has not
  // run yet, since a Routine starts suspended.
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  if (!owner.GetGameObject().ActiveInHierarchy() || owner.IsDestroying()) {
    Log::Error(ClassName(owner) + ".StartRoutine: object '" + owner.GetGameObject().Name() +
               "' is inactive");
    handle.destroy();
    return {};
  }
  const uint64_t id = nextId_++;
  entries_.push_back(
      Entry{id, Ref<Behaviour>(owner), handle, 0, false, Time::FrameCount(), false, false});
  if (!Resume(entries_.size() - 1)) {
    // Finished (or threw) before its first wait.
    entries_.back().stopped = true;
  }
  return RoutineHandle{id};
}

// Returns true if the routine suspended at another wait, false if it finished or threw.
bool RoutineScheduler::Resume(std::size_t index) {
  Routine::Handle handle = entries_[index].handle;
  entries_[index].running = true;
  handle.resume();
  // The body may have started routines: re-read the entry by index.
  Entry& entry = entries_[index];
  entry.running = false;
  entry.lastRunFrame = Time::FrameCount();
  // Checked before done(), which is also true after an exception. The error is logged only while
  // the owner lives, since the report needs its class name.
  if (handle.promise().error) {
    std::exception_ptr error = handle.promise().error;
    handle.promise().error = nullptr;
    Behaviour* owner = entry.owner.Get();
    try {
      std::rethrow_exception(error);
    } catch (const std::exception& e) {
      if (owner) detail::Dispatch::Report(*owner, "Routine", e.what());
    } catch (...) {
      if (owner) detail::Dispatch::Report(*owner, "Routine", "unknown exception");
    }
    return false;
  }
  if (handle.done()) return false;
  ReadWait(index);
  return true;
}

void RoutineScheduler::ReadWait(std::size_t index) {
  Entry& entry = entries_[index];
  const RoutineWait& wait = entry.handle.promise().wait;
  entry.unscaled = wait.kind == RoutineWait::Kind::SecondsUnscaled;
  switch (wait.kind) {
    case RoutineWait::Kind::Seconds:
      // Counted from the resume, not from the previous due time: WaitSeconds(0.5) reached at 2.0
      // is due at 2.5, and if a frame at 2.6 resumes it, the next such wait is due at 3.1.
      entry.resumeAt = Time::Now() + wait.seconds;
      break;
    case RoutineWait::Kind::SecondsUnscaled:
      entry.resumeAt = Time::UnscaledNow() + wait.seconds;
      break;
    default:
      entry.resumeAt = 0;
      break;
  }
}

void RoutineScheduler::Run() {
  const uint64_t frame = Time::FrameCount();
  const double now = Time::Now();
  const double unscaledNow = Time::UnscaledNow();
  // Routines started during this pass are appended beyond count and are first considered in the
  // next one.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = entries_[i];
    if (entry.stopped) continue;
    if (!entry.owner) {
      entry.stopped = true;
      continue;
    }
    if (entry.lastRunFrame >= frame) continue;  // runs at most once a frame
    const RoutineWait& wait = entry.handle.promise().wait;
    bool due = true;
    switch (wait.kind) {
      case RoutineWait::Kind::NextFrame:
        break;
      case RoutineWait::Kind::Seconds:
        due = now >= entry.resumeAt;
        break;
      case RoutineWait::Kind::SecondsUnscaled:
        due = unscaledNow >= entry.resumeAt;
        break;
      case RoutineWait::Kind::Until: {
        Behaviour& owner = *entry.owner;
        bool ready = false;
        // An empty predicate counts as true. One that throws is logged and leaves ready false, so
        // it is asked again next frame.
        detail::Dispatch::Guard(owner, "Routine", [&] { ready = !wait.until || wait.until(); });
        due = ready;
        break;
      }
    }
    if (!due) continue;
    if (!Resume(i)) entries_[i].stopped = true;
  }
  Compact();
}

void RoutineScheduler::Compact() {
  std::size_t out = 0;
  for (std::size_t i = 0; i < entries_.size(); ++i) {
    Entry& entry = entries_[i];
    // A running entry is kept even when stopped, because destroying a coroutine while it executes
    // is undefined behaviour.
    if (entry.stopped && !entry.running) {
      entry.handle.destroy();
      continue;
    }
    // Survivors keep their order: with A, stopped B and C, C moves to slot 1 and the list shrinks
    // to two.
    if (out != i) entries_[out] = std::move(entry);
    ++out;
  }
  entries_.resize(out);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
  for (Entry& entry : entries_) {
    // Only flagged, so a routine can stop itself from within its own body.
    if (entry.id == handle.id) entry.stopped = true;
  }
}

void RoutineScheduler::StopOwnedBy(const Behaviour& owner) {
  for (Entry& entry : entries_) {
    if (entry.owner.Get() == &owner) entry.stopped = true;
  }
}

void RoutineScheduler::StopOn(const GameObject& object) {
  for (Entry& entry : entries_) {
    Behaviour* owner = entry.owner.Get();
    // Matches owners on this very object, not on its children.
    if (owner && &owner->GetGameObject() == &object) entry.stopped = true;
  }
}

}  // namespace engine
