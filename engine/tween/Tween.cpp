/*
 * Turns handle calls into changes on tween state held by the Tweens service. Calls look the state
 * up afresh through State(), so once the tween or its service is gone, setters do nothing and
 * queries return false or 0. Most settings are plain field writes, while killing, completing,
 * restarting and binding a target go through the service. Sequence methods keep a list of items
 * sorted by time, with duration as the timeline's end and lastItemAt as the place Join uses.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

namespace engine {

namespace detail {
bool IsLiveTweens(const Tweens* tweens, uint64_t serial);
}  // namespace detail

// The service must be confirmed live before owner_ is dereferenced, so that test comes first. The
// generation must match as well as the slot, or the handle would read a different tween held
// there.
detail::TweenState* TweenHandle::State() const {
  if (!owner_ || !detail::IsLiveTweens(owner_, ownerSerial_)) return nullptr;
  const auto& slots = owner_->impl_->slots;
  if (slot_ >= slots.size()) return nullptr;
  detail::TweenState* s = slots[slot_].get();
  return s->alive && s->generation == generation_ ? s : nullptr;
}

bool TweenHandle::IsActive() const {
  return State() != nullptr;
}

bool TweenHandle::IsPlaying() const {
  const detail::TweenState* s = State();
  if (!s || s->paused || s->complete) return false;
  // A tween inside a sequence has its own flags clear while the sequence is paused, so every
  // enclosing sequence is checked too.
  for (const detail::TweenState* p = s->parent; p; p = p->parent) {
    if (p->paused || p->complete) return false;
  }
  return true;
}

bool TweenHandle::IsComplete() const {
  const detail::TweenState* s = State();
  return s && s->complete;
}

float TweenHandle::Duration() const {
  const detail::TweenState* s = State();
  return s ? s->duration : 0;
}

float TweenHandle::Elapsed() const {
  const detail::TweenState* s = State();
  return s ? static_cast<float>(s->elapsed) : 0;
}

int TweenHandle::CompletedLoops() const {
  const detail::TweenState* s = State();
  // A negative appliedLoop reads as no loops done. While running, the index equals the loops
  // finished: index 2 means loops 0 and 1 are over.
  if (!s || s->appliedLoop < 0) return 0;
  return s->complete ? s->loops : s->appliedLoop;
}

void TweenHandle::Kill(bool complete) {
  detail::TweenState* s = State();
  if (!s) return;
  if (complete) owner_->impl_->CompleteNow(*s);
  // Completing runs callbacks, which may already have killed the tween, so alive is read again.
  if (s->alive) owner_->impl_->Kill(*s);
}

void TweenHandle::Complete() {
  detail::TweenState* s = State();
  if (!s) return;
  owner_->impl_->CompleteNow(*s);
  if (s->alive && s->autoKill) owner_->impl_->Kill(*s);
}

void TweenHandle::Restart(bool includeDelay) {
  if (detail::TweenState* s = State()) owner_->impl_->Restart(*s, includeDelay);
}

void TweenHandle::DoSetEase(Ease ease) {
  if (auto* s = State()) s->ease = ease;
}
void TweenHandle::DoSetDelay(float seconds) {
  if (auto* s = State()) s->delay = std::max(0.0f, seconds);
}
void TweenHandle::DoSetLoops(int loops, LoopType type) {
  if (auto* s = State()) {
    s->loops = loops == 0 ? 1 : loops;
    s->loopType = type;
  }
}
void TweenHandle::DoSetUnscaled(bool unscaled) {
  if (auto* s = State()) s->unscaled = unscaled;
}
void TweenHandle::DoSetAutoKill(bool autoKill) {
  if (auto* s = State()) s->autoKill = autoKill;
}
void TweenHandle::DoSetRelative(bool relative) {
  if (auto* s = State()) s->relative = relative;
}
void TweenHandle::DoSetSnapping(bool snapping) {
  if (auto* s = State()) s->snapping = snapping;
}
void TweenHandle::DoSetTarget(Object& target) {
  if (auto* s = State()) owner_->impl_->SetTarget(*s, &target);
}
void TweenHandle::DoPause(bool paused) {
  if (auto* s = State()) s->paused = paused;
}

// Each event holds one function: setting it again replaces the earlier one, and an empty function
// clears it.
void TweenHandle::DoSetCallback(Callback which, std::function<void()> fn) {
  detail::TweenState* s = State();
  if (!s) return;
  switch (which) {
    case Callback::Start:
      s->onStart = std::move(fn);
      break;
    case Callback::Update:
      s->onUpdate = std::move(fn);
      break;
    case Callback::StepComplete:
      s->onStepComplete = std::move(fn);
      break;
    case Callback::Complete:
      s->onComplete = std::move(fn);
      break;
    case Callback::Kill:
      s->onKill = std::move(fn);
      break;
  }
}

// --- sequences --------------------------------------------------------------------------

namespace {

// upper_bound puts a new item behind those with the same time, so ties keep the order they were
// added in.
void InsertSorted(detail::TweenState& seq, detail::SequenceItem item) {
  auto at =
      std::upper_bound(seq.items.begin(), seq.items.end(), item.at,
                       [](float t, const detail::SequenceItem& other) { return t < other.at; });
  seq.items.insert(at, std::move(item));
}

// Moves lastItemAt along with the items, so a later Join still lines up with the same item. An
// equal shift keeps the list sorted.
void Shift(detail::TweenState& seq, float seconds) {
  for (detail::SequenceItem& item : seq.items) item.at += seconds;
  seq.duration += seconds;
  seq.lastItemAt += seconds;
}

// Takes the tween out of the service's own stepping; null when it cannot join.
detail::TweenState* Adopt(detail::TweenState* seq, detail::TweenState* child) {
  if (!seq || !child) return nullptr;
  if (child == seq || child->parent) {
    Log::Error("Sequence: a tween can be in one sequence only, once");
    return nullptr;
  }
  if (!seq->isSequence) {
    Log::Error("Sequence: the handle is not a sequence");
    return nullptr;
  }
  if (child->loops < 0) {
    Log::Warning("Sequence: an endless tween plays one loop inside a sequence");
    // Must happen before Insert and Prepend ask for Length(), so the timeline is sized from one
    // loop.
    child->loops = 1;
  }
  // From here on the parent marks the tween as taken, and a second attempt to add it is refused.
  child->parent = seq;
  return child;
}

}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  return Insert(State() ? State()->duration : 0, tween);
}

Sequence& Sequence::Join(const Tween& tween) {
  return Insert(State() ? State()->lastItemAt : 0, tween);
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
  detail::TweenState* seq = State();
  detail::TweenState* child = Adopt(seq, tween.State());
  if (!child) return *this;
  seconds = std::max(0.0f, seconds);
  InsertSorted(*seq, {seconds, child, child->generation, nullptr});
  seq->lastItemAt = seconds;
  // An insert inside the timeline leaves its end alone: with duration 2, a tween of length 0.5 at
  // 1 ends at 1.5 and the duration stays 2.
  seq->duration = std::max(seq->duration, seconds + child->Length());
  return *this;
}

Sequence& Sequence::Prepend(const Tween& tween) {
  detail::TweenState* seq = State();
  detail::TweenState* child = Adopt(seq, tween.State());
  if (!child) return *this;
  // Shift first, or the new item would be moved off 0 with the rest.
  Shift(*seq, child->Length());
  InsertSorted(*seq, {0, child, child->generation, nullptr});
  seq->lastItemAt = 0;
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (detail::TweenState* seq = State()) {
    // Taken before the duration grows, so Join starts with the interval. With duration 1 and an
    // interval of 0.5, Join lands at 1 and Append at 1.5.
    seq->lastItemAt = seq->duration;
    seq->duration += std::max(0.0f, seconds);
  }
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  if (detail::TweenState* seq = State()) {
    Shift(*seq, std::max(0.0f, seconds));
    // Replaces the value Shift just moved, since the interval at the start is now the latest item.
    seq->lastItemAt = 0;
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return InsertCallback(State() ? State()->duration : 0, std::move(fn));
}

Sequence& Sequence::InsertCallback(float seconds, std::function<void()> fn) {
  if (detail::TweenState* seq = State()) {
    seconds = std::max(0.0f, seconds);
    // A null tween marks a callback item. lastItemAt is left as it was, so Join after a callback
    // still aligns with the last tween or interval.
    InsertSorted(*seq, {seconds, nullptr, 0, std::move(fn)});
    seq->duration = std::max(seq->duration, seconds);
  }
  return *this;
}

}  // namespace engine
