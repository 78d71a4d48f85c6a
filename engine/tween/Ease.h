#pragma once
/// Easing curves: pure functions from normalised time to normalised progress. Every
/// curve maps 0 to 0 and 1 to 1; Back overshoots in between and InBack, InOutBack go
/// below 0. The default ease of new tweens is the service's (OutQuad unless changed).
namespace engine {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuint,
  OutQuint,
  InOutQuint,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// Progress at time t in [0, 1]; t outside is clamped.
float Evaluate(Ease ease, float t);

}  // namespace engine
