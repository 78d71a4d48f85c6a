/*
 * Keeps one current state and the seconds played in it, and derives progress and completion from
 * those two. Play picks the state and rearms the finish report; Tick advances the time and calls
 * the callback once at the end. A finished state stays current until another Play.
 */
#include "engine/render/Animator.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {

Animator::Animator(std::vector<AnimatorState> states) {
  for (AnimatorState& state : states) AddState(std::move(state));
}

void Animator::AddState(AnimatorState state) {
  for (AnimatorState& existing : states_) {
    if (existing.name == state.name) {
      existing = std::move(state);
      return;
    }
  }
  states_.push_back(std::move(state));
  // The index is -1 only until the first state arrives, which then becomes the default.
  if (current_ < 0) current_ = 0;
}

bool Animator::HasState(std::string_view name) const {
  return std::any_of(states_.begin(), states_.end(),
                     [&](const AnimatorState& s) { return s.name == name; });
}

void Animator::Play(std::string_view name, float normalizedTime) {
  for (std::size_t i = 0; i < states_.size(); ++i) {
    if (states_[i].name == name) {
      current_ = int(i);
      // Normalized time turns into seconds: 0.5 of a 2 s state starts at 1 s. Negative values
      // start at 0.
      time_ = std::max(0.0f, normalizedTime) * states_[i].lengthSeconds;
      finishedReported_ = false;
      return;
    }
  }
  Log::Warning("Animator::Play: no state \"" + std::string(name) + "\" on " +
               GetGameObject().Name());
}

const AnimatorState* Animator::Current() const {
  return current_ >= 0 ? &states_[std::size_t(current_)] : nullptr;
}

const std::string& Animator::CurrentState() const {
  // A static empty string, because the function returns a reference that must outlive the call.
  static const std::string none;
  const AnimatorState* state = Current();
  return state ? state->name : none;
}

float Animator::CurrentStateLength() const {
  const AnimatorState* state = Current();
  return state ? state->lengthSeconds : 0;
}

float Animator::NormalizedTime() const {
  const AnimatorState* state = Current();
  if (!state) return 0;
  if (state->lengthSeconds <= 0) return 1;
  float t = time_ / state->lengthSeconds;
  return state->loop ? t : std::min(t, 1.0f);
}

bool Animator::IsFinished() const {
  const AnimatorState* state = Current();
  return state && !state->loop && time_ >= state->lengthSeconds;
}

void Animator::Tick(float dt, float unscaledDt) {
  const AnimatorState* state = Current();
  if (!state) return;
  float step = (unscaled_ ? unscaledDt : dt) * speed_;
  // A zero or negative speed holds the time; it never runs backwards.
  if (step > 0) time_ += step;
  if (IsFinished() && !finishedReported_) {
    // Set before the callback, so that a Play made inside it can clear the flag for the new state.
    finishedReported_ = true;
    if (onFinished_) {
      std::string name = state->name;  // the callback may Play another state
      onFinished_(name);
    }
  }
}

}  // namespace engine
