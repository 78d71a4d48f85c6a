/*
 * Checks Evaluate(ease, t) directly, with no tween involved. A parameterized table pins single
 * points on the curves, then plain tests check both ends of the curves in kAll and sample two
 * shapes at 101 points. Comparisons with exact targets allow 1e-5 for float rounding.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/tween/Ease.h"

namespace engine {
namespace {

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

class EaseAt : public testing::TestWithParam<EaseCase> {};

TEST_P(EaseAt, MapsTime) {
  auto [ease, t, expected] = GetParam();
  EXPECT_NEAR(Evaluate(ease, t), expected, 1e-5f);
}

// The rows hang together. An in-out curve at 0.25 is half its in curve at 0.5, so InOutQuint gives
// (1/32) / 2 = 1/64. An out curve mirrors its in curve, so InBounce at 0.5 is 1 - 0.765625 =
// 0.234375.
INSTANTIATE_TEST_SUITE_P(
    Midpoints, EaseAt,
    testing::Values(
        EaseCase{Ease::Linear, 0.5f, 0.5f}, EaseCase{Ease::Linear, 0.25f, 0.25f},
        EaseCase{Ease::InSine, 0.5f, 1 - std::sqrt(0.5f)},
        EaseCase{Ease::OutSine, 0.5f, std::sqrt(0.5f)}, EaseCase{Ease::InOutSine, 0.5f, 0.5f},
        EaseCase{Ease::InOutSine, 0.25f, (1 - std::sqrt(0.5f)) / 2},
        EaseCase{Ease::InQuad, 0.5f, 0.25f}, EaseCase{Ease::OutQuad, 0.5f, 0.75f},
        EaseCase{Ease::InOutQuad, 0.25f, 0.125f}, EaseCase{Ease::InOutQuad, 0.75f, 0.875f},
        EaseCase{Ease::InCubic, 0.5f, 0.125f}, EaseCase{Ease::OutCubic, 0.5f, 0.875f},
        EaseCase{Ease::InOutCubic, 0.25f, 0.0625f}, EaseCase{Ease::InQuint, 0.5f, 1.0f / 32},
        EaseCase{Ease::OutQuint, 0.5f, 31.0f / 32}, EaseCase{Ease::InOutQuint, 0.25f, 1.0f / 64},
        EaseCase{Ease::InBack, 0.5f, -0.0876975f}, EaseCase{Ease::OutBack, 0.5f, 1.0876975f},
        EaseCase{Ease::InOutBack, 0.5f, 0.5f}, EaseCase{Ease::OutBounce, 0.5f, 0.765625f},
        EaseCase{Ease::InBounce, 0.5f, 0.234375f}, EaseCase{Ease::InOutBounce, 0.5f, 0.5f},
        // Outside [0, 1] the time is clamped.
        EaseCase{Ease::OutQuad, 1.5f, 1.0f}, EaseCase{Ease::InQuad, -1.0f, 0.0f}));

// Kept by hand: a curve left out of this list is not covered by the endpoint test below.
constexpr Ease kAll[] = {Ease::Linear,     Ease::InSine,     Ease::OutSine,    Ease::InOutSine,
                         Ease::InQuad,     Ease::OutQuad,    Ease::InOutQuad,  Ease::InCubic,
                         Ease::OutCubic,   Ease::InOutCubic, Ease::InQuint,    Ease::OutQuint,
                         Ease::InOutQuint, Ease::InBack,     Ease::OutBack,    Ease::InOutBack,
                         Ease::InBounce,   Ease::OutBounce,  Ease::InOutBounce};

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
  for (Ease ease : kAll) {
    // The trace prints the enum's number, which tells which curve failed.
    SCOPED_TRACE(static_cast<int>(ease));
    EXPECT_NEAR(Evaluate(ease, 0), 0, 1e-5f);
    EXPECT_NEAR(Evaluate(ease, 1), 1, 1e-5f);
  }
}

TEST(Ease, OutBackOvershootsThenSettles) {
  float peak = 0;
  // The peak lies somewhere inside the range, so it is searched in steps of 0.01; the bounds
  // expect an overshoot of about 10%.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, Evaluate(Ease::OutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(peak, 1.11f);
}

TEST(Ease, BounceStaysWithinRange) {
  for (int i = 0; i <= 100; ++i) {
    // Unlike OutBack, this curve must not pass 1; the slack only absorbs rounding.
    const float v = Evaluate(Ease::OutBounce, i / 100.0f);
    EXPECT_GE(v, -1e-5f);
    EXPECT_LE(v, 1 + 1e-5f);
  }
}

}  // namespace
}  // namespace engine
