/*
 * Applies bulk commands to the current service, and throws through Current when there is none.
 * Each call first collects the matching states from TopLevel, then works through that list.
 * Completing one tween can end another in the list, so alive is checked again before completing.
 * The returned counts are the matches found at the start, whether or not each one changed.
 */
#include "engine/tween/TweenState.h"
#include "engine/tween/Tweens.h"

// Kill, pause, play and complete every top-level tween of a target.
namespace engine {

using detail::TweenState;

int Tweens::Kill(const Object& target, bool complete) {
  Impl& impl = *Current().impl_;
  const auto found = impl.TopLevel(&target);
  for (TweenState* s : found) {
    if (complete && s->alive) impl.CompleteNow(*s);
    impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

int Tweens::KillAll(bool complete) {
  Impl& impl = *Current().impl_;
  // A null target matches every top-level tween.
  const auto found = impl.TopLevel(nullptr);
  for (TweenState* s : found) {
    if (complete && s->alive) impl.CompleteNow(*s);
    impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

int Tweens::Pause(const Object& target) {
  const auto found = Current().impl_->TopLevel(&target);
  for (TweenState* s : found) s->paused = true;
  return static_cast<int>(found.size());
}

int Tweens::Play(const Object& target) {
  const auto found = Current().impl_->TopLevel(&target);
  for (TweenState* s : found) s->paused = false;
  return static_cast<int>(found.size());
}

int Tweens::Complete(const Object& target) {
  Impl& impl = *Current().impl_;
  const auto found = impl.TopLevel(&target);
  for (TweenState* s : found) {
    if (!s->alive) continue;
    impl.CompleteNow(*s);
    // A tween without auto-kill stays held as complete.
    if (s->alive && s->autoKill) impl.Kill(*s);
  }
  return static_cast<int>(found.size());
}

bool Tweens::IsTweening(const Object& target) {
  for (TweenState* s : Current().impl_->TopLevel(&target)) {
    // Complete tweens that are still held do not count.
    if (!s->paused && !s->complete) return true;
  }
  return false;
}

}  // namespace engine
