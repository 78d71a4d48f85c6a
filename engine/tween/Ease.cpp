/*
 * Computes progress from clamped time without any stored state. Evaluate picks the curve, and the
 * power and bounce families share helpers. Their Out form is the In form mirrored in both time and
 * progress.
 */
#include "engine/tween/Ease.h"

#include <cmath>

#include "engine/base/Math.h"

namespace engine {
namespace {

constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas of equal steepness that meet at 1. As n is d squared, the first reaches 1 at t =
// 1/d; the second runs 0.5/d either side of its centre, dipping to 0.75 and returning to 0.25 +
// 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float Pow(float t, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= t;
  return r;
}

float InPow(float t, int n) {
  return Pow(t, n);
}
float OutPow(float t, int n) {
  return 1 - Pow(1 - t, n);
}
// The halves meet at 0.5. For n = 3, t = 0.25 gives 4 * 0.015625 = 0.0625 and t = 0.75 gives 1 -
// 0.125 / 2 = 0.9375.
float InOutPow(float t, int n) {
  return t < 0.5f ? Pow(2, n - 1) * Pow(t, n) : 1 - Pow(-2 * t + 2, n) / 2;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  t = Clamp01(t);
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad:
      return InPow(t, 2);
    case Ease::OutQuad:
      return OutPow(t, 2);
    case Ease::InOutQuad:
      return InOutPow(t, 2);
    case Ease::InCubic:
      return InPow(t, 3);
    case Ease::OutCubic:
      return OutPow(t, 3);
    case Ease::InOutCubic:
      return InOutPow(t, 3);
    case Ease::InQuint:
      return InPow(t, 5);
    case Ease::OutQuint:
      return OutPow(t, 5);
    case Ease::InOutQuint:
      return InOutPow(t, 5);
    case Ease::InBack:
      // Negative until t passes kBack / (kBack + 1), about 0.63.
      return t * t * ((kBack + 1) * t - kBack);
    case Ease::OutBack: {
      const float u = t - 1;
      return 1 + u * u * ((kBack + 1) * u + kBack);
    }
    case Ease::InOutBack: {
      if (t < 0.5f) {
        const float u = 2 * t;
        return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      }
      const float u = 2 * t - 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enumerators, which then acts as Linear.
  return t;
}

}  // namespace engine
