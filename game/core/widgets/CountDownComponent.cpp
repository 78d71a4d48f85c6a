/*
 * Counts time down frame by frame: Update picks the scaled or unscaled frame time and Step turns
 * it into listener reports.
 */
#include "game/core/widgets/CountDownComponent.h"

#include "engine/scene/Time.h"

void CountDownComponent::Play(double time) {
  isPause = false;
  durationTime = time;
  _curTime = time;
}

void CountDownComponent::Stop() {
  isPause = true;
  _time = 0;
}

void CountDownComponent::Update() {
  Step(isScale ? engine::Time::DeltaTime() : engine::Time::UnscaledDeltaTime());
}

void CountDownComponent::Step(float dt) {
  if (isPause) return;
  if (isDuration) {
    _time += dt;
    // With duration 1, Play(3) reports 2, 1, 0 and -1; the test on _curTime then fails, which ends
    // the reports.
    if (_time >= duration && _curTime >= 0) {
      _curTime -= duration;
      _time = 0;
      if (_onUpdate) _onUpdate(_curTime);
    }
    return;
  }
  _curTime -= dt;
  if (_onUpdate) _onUpdate(_curTime);
  // Tested after the listener, so a listener that calls Play with 0 or more keeps the countdown
  // running.
  if (_curTime < 0) isPause = true;
}
