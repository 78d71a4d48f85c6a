/*
 * Moves tweens through time. Advance spends the delay, starts the tween and adds to its elapsed
 * time; Goto turns that time into a loop and eased progress, then applies the plugin or the
 * sequence's items, which call Goto again on their own local time. CompleteNow and Restart reach
 * their positions through Goto as well. Callbacks can kill the tween that is running, so alive is
 * tested again after them. Kill just marks the record and queues its slot, so references still
 * held on the call stack stay valid.
 */
#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "engine/base/Log.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

// The timeline: where a tween or sequence stands, and how it moves, completes, loops
// and dies.
namespace engine {
namespace {

using detail::TweenState;

// Frame times summed in floats drift by a few ulps: a tween of 0.2 s x 15 loops must end
// on the frame that reaches 3 s, not one later.
constexpr double kEpsilon = 1e-5;

// Callbacks are game code: an exception is logged and the tween goes on. The function
// is copied first because it may replace itself (OnComplete setting a new OnComplete).
void Call(const std::function<void()>& fn, const char* what) {
  if (!fn) return;
  std::function<void()> copy = fn;
  try {
    copy();
  } catch (const std::exception& e) {
    Log::Error(std::string("Tween ") + what + ": " + e.what());
  } catch (...) {
    Log::Error(std::string("Tween ") + what + ": unknown exception");
  }
}

// Slots are reused, so the pointer may lead to a later tween; the generation tells whether it is
// still the one that was added.
bool ChildValid(const detail::SequenceItem& item) {
  return item.child && item.child->alive && item.child->generation == item.childGeneration;
}

}  // namespace

TweenState& Tweens::Impl::Create(Object* target, float seconds, Ease ease) {
  uint32_t slot;
  if (!freeSlots.empty()) {
    slot = freeSlots.back();
    freeSlots.pop_back();
    // The generation survives the reset, so handles to the slot's previous tween keep failing to
    // match.
    const uint32_t generation = slots[slot]->generation;
    *slots[slot] = TweenState{};
    slots[slot]->generation = generation;
  } else {
    slot = static_cast<uint32_t>(slots.size());
    slots.push_back(std::make_unique<TweenState>());
  }
  TweenState& s = *slots[slot];
  s.slot = slot;
  s.alive = true;
  s.created = ++created;
  // Negative, infinite and NaN lengths become 0, which completes on the first step.
  s.duration = std::isfinite(seconds) ? std::max(0.0f, seconds) : 0.0f;
  s.ease = ease;
  SetTarget(s, target);
  order.push_back(&s);
  ++aliveCount;
  return s;
}

void Tweens::Impl::SetTarget(TweenState& s, Object* target) {
  // Takes s out of its old list by moving the last entry into its place, so the lists lose
  // creation order and TopLevel has to sort. indexedBy is a plain address, so the entry can be
  // found even after the object has died.
  if (s.indexedBy) {
    auto it = byTarget.find(s.indexedBy);
    std::vector<TweenState*>& on = it->second;
    *std::find(on.begin(), on.end(), &s) = on.back();
    on.pop_back();
    if (on.empty()) byTarget.erase(it);
    s.indexedBy = nullptr;
  }
  if (!target) return;
  s.target.Reset(target);
  s.hasTarget = true;
  s.indexedBy = target;
  byTarget[target].push_back(&s);
}

void Tweens::Impl::Start(TweenState& s) {
  // Set before OnStart runs, so a callback that completes the tween does not start it a second
  // time.
  s.started = true;
  if (s.duration <= 0 && s.loops < 0) s.loops = 1;  // an endless zero-length loop never ends
  if (s.plugin) s.plugin->Capture(s.relative);
  Call(s.onStart, "OnStart");
}

void Tweens::Impl::Goto(TweenState& s, double time, bool quiet) {
  const bool endless = s.loops < 0;
  const double full =
      endless ? std::numeric_limits<double>::infinity() : static_cast<double>(s.duration) * s.loops;
  // The tolerance lets a tween finish on a frame that falls a rounding error short. A finished
  // tween stays at the end of its last loop instead of entering a next one: 2 s with 3 loops at
  // time 6 is loop 2, local 2.
  const bool done = !endless && time + kEpsilon >= full;
  int loop = 0;
  double local = 0;
  if (done) {
    loop = s.loops - 1;
    local = s.duration;
  } else if (s.duration > 0) {
    loop = static_cast<int>(std::floor((time + kEpsilon) / s.duration));
    // The tolerance may have moved the loop on slightly early, which would make the local time
    // negative.
    local = std::max(0.0, time - static_cast<double>(loop) * s.duration);
  }
  const int previous = s.appliedLoop;
  if (!quiet) {
    // Runs once for each loop passed, so a long frame that goes from loop 1 to loop 4 reports
    // three. The final loop is reported further down.
    for (int k = std::max(previous, 0); k < loop && s.alive; ++k) {
      Call(s.onStepComplete, "OnStepComplete");
    }
    if (!s.alive) return;
  }
  const bool backwards = s.loopType == LoopType::Yoyo && loop % 2 == 1;
  float progress = s.duration > 0 ? static_cast<float>(local / s.duration) : 1.0f;
  if (backwards) progress = 1 - progress;
  const float eased = Evaluate(s.ease, progress);
  if (s.isSequence) {
    if (previous >= 0 && loop > previous) {
      // Finish the loop it was in first, so the callbacks at its end run.
      const bool previousBackwards = s.loopType == LoopType::Yoyo && previous % 2 == 1;
      ApplySequence(s, previousBackwards ? 0.0f : s.duration, false, quiet);
      if (!s.alive) return;
    }
    // Restarting loops put the children back to their start first; a Yoyo loop plays back from
    // where they stand.
    const bool rewind = previous >= 0 && loop != previous && s.loopType != LoopType::Yoyo;
    ApplySequence(s, std::clamp(eased * s.duration, 0.0f, s.duration), rewind, quiet);
    if (!s.alive) return;
  } else if (s.plugin) {
    s.plugin->Apply(eased, s.loopType == LoopType::Incremental ? loop : 0, s.snapping);
  }
  s.appliedLoop = loop;
  if (quiet) return;
  Call(s.onUpdate, "OnUpdate");
  if (!s.alive) return;
  // complete guards against running the end callbacks twice, and moving back before the end clears
  // it.
  if (done && !s.complete) {
    s.complete = true;
    Call(s.onStepComplete, "OnStepComplete");
    if (s.alive) Call(s.onComplete, "OnComplete");
  } else if (!done) {
    s.complete = false;
  }
}

void Tweens::Impl::Rewind(TweenState& seq) {
  // Goes backwards so that the earliest child writes last: for moves 0 to 5 and 5 to 9, it writes
  // 5, then 0. Children that have not started have no captured values to return to.
  for (auto it = seq.items.rbegin(); it != seq.items.rend(); ++it) {
    if (!ChildValid(*it) || !it->child->started) continue;
    TweenState& child = *it->child;
    if (child.isSequence) Rewind(child);
    Goto(child, 0, true);
    // A quiet Goto leaves this flag alone, so it is cleared here to let the child complete again.
    child.complete = false;
  }
  seq.lastTime = -1;
}

void Tweens::Impl::ApplySequence(TweenState& seq, float time, bool rewind, bool quiet) {
  if (rewind) Rewind(seq);
  // When playing back, items are visited in reverse, so an earlier child overrides a later one on
  // the same property.
  const bool forward = time >= seq.lastTime;
  const std::size_t count = seq.items.size();
  for (std::size_t n = 0; n < count; ++n) {
    const std::size_t i = forward ? n : count - 1 - n;
    detail::SequenceItem& item = seq.items[i];
    if (!item.child) {
      // The half-open range runs a callback once: one at 1 s runs on the step from 0.9 to 1.1 and
      // not on the next. The initial lastTime of -1 lets one at 0 run.
      if (!quiet && forward && item.at > seq.lastTime && item.at <= time) {
        Call(item.callback, "sequence callback");
        if (!seq.alive) return;
      }
      continue;
    }
    if (!ChildValid(item)) continue;
    TweenState& child = *item.child;
    const double local = static_cast<double>(time) - item.at;
    if (!child.started) {
      // Starting is put off until the child's turn, so it captures the values that earlier
      // children have left behind.
      if (local < child.delay) continue;
      // One destroyed target ends the whole sequence, without OnKill callbacks.
      if (!TargetsAlive(child)) {
        Kill(seq, true);
        return;
      }
      Start(child);
      if (!seq.alive) return;
    }
    if (!TargetsAlive(child)) {
      Kill(seq, true);
      return;
    }
    const double length = static_cast<double>(child.duration) * child.loops;
    // Holds the child at its start or end when the timeline is outside its span. An item at 2 with
    // delay 0.5 stands at 0.5 when the sequence is at 3.
    Goto(child, std::clamp(local - child.delay, 0.0, length), quiet);
    if (!seq.alive) return;
  }
  seq.lastTime = time;
}

void Tweens::Impl::Advance(TweenState& s, float seconds) {
  if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
  if (s.delayElapsed < s.delay || !s.started) {
    s.delayElapsed += seconds;
    if (s.delayElapsed + kEpsilon < s.delay) return;
    // Time beyond the delay goes into the tween: delay 0.5, 0.4 already spent and a step of 0.25
    // leave 0.15.
    seconds = std::max(0.0f, s.delayElapsed - s.delay);
    s.delayElapsed = s.delay;
    if (!s.started) {
      Start(s);
      if (!s.alive) return;
    }
  }
  s.elapsed += seconds;
  Goto(s, s.elapsed);
  if (s.alive && s.complete && s.autoKill) Kill(s);
}

void Tweens::Impl::CompleteNow(TweenState& s) {
  if (!TargetsAlive(s)) {
    Kill(s, true);
    return;
  }
  s.delayElapsed = s.delay;
  if (!s.started) {
    Start(s);
    if (!s.alive) return;
  }
  // An endless tween has no end to jump to, so it gets one: in loop 4, loops becomes 5.
  if (s.loops < 0) s.loops = std::max(0, s.appliedLoop) + 1;  // end of the current loop
  s.elapsed = static_cast<double>(s.duration) * s.loops;
  if (!s.complete) Goto(s, s.elapsed);
}

// started stays set, so the first captured start values are kept and OnStart does not run again.
void Tweens::Impl::Restart(TweenState& s, bool includeDelay) {
  if (s.started) {
    if (s.isSequence) Rewind(s);
    Goto(s, 0, true);
  }
  // These resets must follow the Goto above, which itself sets appliedLoop and, for a sequence,
  // lastTime.
  s.elapsed = 0;
  s.appliedLoop = -1;
  s.complete = false;
  s.lastTime = -1;
  s.paused = false;
  s.delayElapsed = includeDelay ? 0 : s.delay;
}

void Tweens::Impl::Kill(TweenState& s, bool silently) {
  if (!s.alive) return;
  // Cleared first, so that a Kill made from a callback returns at once.
  s.alive = false;
  ++s.generation;
  --aliveCount;
  // The slot is not reusable yet, because order still points to the record.
  dying.push_back(s.slot);
  if (s.indexedBy) SetTarget(s, nullptr);
  for (detail::SequenceItem& item : s.items) {
    if (ChildValid(item)) Kill(*item.child, silently);
  }
  if (!silently) Call(s.onKill, "OnKill");
}

bool Tweens::Impl::TargetsAlive(const TweenState& s) {
  // hasTarget tells a tween made without a target from one whose target has been destroyed.
  if (s.hasTarget && !s.target) return false;
  for (const detail::SequenceItem& item : s.items) {
    if (ChildValid(item) && !TargetsAlive(*item.child)) return false;
  }
  return true;
}

std::vector<TweenState*> Tweens::Impl::TopLevel(const Object* target) const {
  std::vector<TweenState*> found;
  if (!target) {
    for (TweenState* s : order) {
      if (s->alive && !s->parent) found.push_back(s);
    }
    return found;
  }
  auto it = byTarget.find(target);
  if (it == byTarget.end()) return found;
  for (TweenState* s : it->second) {
    // An entry whose target died is a new object at the old address: not this one.
    if (s->target.Get() != target) continue;
    TweenState* top = s;
    while (top->parent) top = top->parent;
    if (top->alive) found.push_back(top);
  }
  // Two children of one sequence lead to the same top-level record. Sorting by creation number
  // puts such repeats side by side, which unique needs.
  std::sort(found.begin(), found.end(),
            [](const TweenState* x, const TweenState* y) { return x->created < y->created; });
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

}  // namespace engine
