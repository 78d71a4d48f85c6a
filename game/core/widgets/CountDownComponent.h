#pragma once
/// CountDownComponent: counts a time down and reports it. Stepped mode (isDuration):
/// one report per `duration` seconds, at durationTime - 1, - 2, ... down to the first
/// value below 0, then silent. Continuous mode: one report per frame, pausing itself on
/// the first value below 0. Scaled game time unless isScale is off. Paused until Play.
#include <functional>

#include "engine/scene/Behaviour.h"

class CountDownComponent : public engine::Behaviour {
 public:
  float duration = 1;
  bool isPause = true;
  bool isScale = true;
  bool isDuration = true;
  double durationTime = 0;

  /// Replaces the listener.
  void AddListener(std::function<void(double)> onUpdate) { _onUpdate = std::move(onUpdate); }
  /// Unpauses with `time` seconds left; time already counted towards a step is kept.
  void Play(double time);
  void Pause() { isPause = true; }
  /// Pauses and forgets the time counted towards the next step.
  void Stop();
  double curTime() const { return _curTime; }

  /// One frame of `dt` seconds (Update passes the frame time).
  void Step(float dt);

 protected:
  void Update() override;

 private:
  float _time = 0;
  double _curTime = 0;
  std::function<void(double)> _onUpdate;
};
