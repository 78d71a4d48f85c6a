#pragma once
/// Animator: a stand-in state player. States have a name and a length; Play starts a
/// state from its beginning (or a normalized time) and RenderWorld::Step advances it.
/// The first state added is the default one and plays from the start.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Ticking.h"
#include "engine/scene/Behaviour.h"

namespace engine {

struct AnimatorState {
  std::string name;
  float lengthSeconds = 1;
  bool loop = false;
};

class Animator : public Behaviour, public detail::Ticking {
 public:
  Animator() = default;
  explicit Animator(std::vector<AnimatorState> states);

  /// Adds a state, or replaces the one of that name.
  void AddState(AnimatorState state);
  bool HasState(std::string_view name) const;

  /// Starts the named state at `normalizedTime` (0 = start). An unknown name is logged
  /// and changes nothing.
  void Play(std::string_view name, float normalizedTime = 0);
  /// The current state's name ("" when there are no states).
  const std::string& CurrentState() const;
  bool IsInState(std::string_view name) const { return CurrentState() == name; }
  float CurrentStateLength() const;
  /// Seconds played over the length; grows past 1 for looping states.
  float NormalizedTime() const;
  /// A non-looping state that has reached its end.
  bool IsFinished() const;

  float Speed() const { return speed_; }
  void SetSpeed(float speed) { speed_ = speed; }
  bool UsesUnscaledTime() const { return unscaled_; }
  void SetUnscaledTime(bool unscaled) { unscaled_ = unscaled; }

  /// Called once when a non-looping state reaches its end, with the state's name.
  void SetOnFinished(std::function<void(const std::string&)> callback) {
    onFinished_ = std::move(callback);
  }

  void Tick(float dt, float unscaledDt) override;

 private:
  const AnimatorState* Current() const;

  std::vector<AnimatorState> states_;
  int current_ = -1;
  float time_ = 0;
  float speed_ = 1;
  bool unscaled_ = false;
  bool finishedReported_ = false;
  std::function<void(const std::string&)> onFinished_;
};

}  // namespace engine
