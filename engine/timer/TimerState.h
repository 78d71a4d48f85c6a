#pragma once
// Internal to engine/timer: the state a Timer handle shares with the Timers service.
#include <functional>

#include "engine/base/Object.h"
#include "engine/base/Ref.h"

namespace engine::detail {

struct TimerState {
  double durationSeconds = 0;
  double elapsedSeconds = 0;
  bool loop = false;
  bool paused = false;
  bool cancelled = false;
  bool completed = false;
  bool ownerGone = false;
  // A default Ref reads as unset too, so remember whether an owner was given.
  bool hasOwner = false;
  // Added in a frame before that frame's step: the step's time passed before it began.
  bool skipFirstStep = false;
  Ref<Object> owner;
  std::function<void()> onComplete;
  std::function<void(float)> onUpdate;

  bool Ended() const { return cancelled || completed || ownerGone; }
};

}  // namespace engine::detail
