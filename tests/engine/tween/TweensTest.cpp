/*
 * Plays tweens with hand-fed frame times and checks where the target ends up, which callbacks ran
 * and whether the tween is still held by its service. The fixture makes its own service current,
 * so the static builders register there, and Run then steps it; values change on these steps or on
 * a direct call such as Restart, Complete or Kill. Callbacks and setters capture locals of the
 * test by reference, so those locals have to outlive the steps that call them. Expected numbers
 * follow from played time over duration, put through the ease and the loop type.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"
#include "tests/engine/tween/TweenFixture.h"

namespace engine::testing {
namespace {

// Stand-ins for the components of later modules, with the accessors the builders use.
class AlphaThing : public Component {
 public:
  float Alpha() const { return alpha; }
  void SetAlpha(float a) { alpha = a; }
  float alpha = 1;
};

// Has colour accessors but no alpha accessors, so a fade on it has to go through the whole colour.
class ColorThing : public Component {
 public:
  Color GetColor() const { return color; }
  void SetColor(Color c) { color = c; }
  Color color = Color::White();
};

class TextThing : public Component {
 public:
  const std::string& GetText() const { return text; }
  void SetText(std::string t) { text = std::move(t); }
  std::string text;
};

// Half of the one second gives half of the way, (2, 1, 0). The end is compared without a
// tolerance, and the zero count shows that a finished tween leaves the service within the step
// that ran OnComplete.
TEST_F(TweenTest, MoveReachesItsEndExactlyAtItsDuration) {
  Transform& t = NewTransform();
  int completed = 0;
  Tweens::Move(t, {4, 2, 0}, 1).SetEase(Ease::Linear).OnComplete([&] { ++completed; });
  Run(5);
  EXPECT_EQ(t.Position(), Vector3(2, 1, 0));
  EXPECT_EQ(completed, 0);
  Run(5);
  EXPECT_EQ(t.Position(), Vector3(4, 2, 0));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// No ease is set here. OutQuad at half time is 1 - (1 - 0.5)² = 0.75, so x is 7.5, where a linear
// tween would give 5.
TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Transform& t = NewTransform();
  Tweens::LocalMoveX(t, 10, 1);
  Run(5);
  EXPECT_NEAR(t.LocalPosition().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, AxisTweensLeaveTheOtherAxesToOthers) {
  Transform& t = NewTransform();
  t.SetPosition({1, 1, 5});
  Tweens::MoveY(t, 3, 1).SetEase(Ease::Linear);
  Tweens::ScaleX(t, 3, 1).SetEase(Ease::Linear);
  Run(5);
  // Only x changes, as y is passed back at the height the tween has reached. A MoveY that wrote
  // back a whole vector remembered from its start would pull x to 1 again.
  t.SetPosition({9, t.Position().y, 5});  // someone else moves x meanwhile
  Run(5);
  EXPECT_EQ(t.Position(), Vector3(9, 3, 5));
  EXPECT_EQ(t.LocalScale(), Vector3(3, 1, 1));
}

// The start has to be read late: from 6 to 10 the middle is 8. Had the start been taken when the
// tween was made, at x = 0, the middle would be 5.
TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
  Transform& t = NewTransform();
  Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
  Run(3);                         // 0.3 s into the delay
  t.SetLocalPosition({6, 0, 0});  // moved before the tween starts
  Run(2);                         // delay over
  EXPECT_NEAR(t.LocalPosition().x, 6, 1e-4f);
  Run(5);
  EXPECT_NEAR(t.LocalPosition().x, 8, 1e-4f);
  Run(5);
  EXPECT_NEAR(t.LocalPosition().x, 10, 1e-4f);
}

// The first step of 0.25 s uses 0.15 s for the delay and plays the remaining 0.1 s, a third of the
// loop. If the remainder were dropped at the end of the delay, x would still be 0 here and later
// loops would drift with the frame rate.
TEST_F(TweenTest, LeftoverTimeCarriesAcrossDelayAndLoops) {
  Transform& t = NewTransform();
  Tweens::LocalMoveX(t, 1, 0.3f).SetEase(Ease::Linear).SetDelay(0.15f).SetLoops(3);
  Run(1, 0.25f);  // 0.1 s played
  EXPECT_NEAR(t.LocalPosition().x, 1.0f / 3, 1e-4f);
  Run(1, 0.25f);  // 0.35 s: second loop, 0.05 in
  EXPECT_NEAR(t.LocalPosition().x, 1.0f / 6, 1e-4f);
}

// One loop takes 1 s and moves x from 0 to 10. A loop count of -1 means endless.
struct LoopCase {
  const char* name;
  LoopType type;
  int loops;
  float seconds;   // played time
  float expected;  // local x
};

class Loops : public TweenTest, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(Loops, PlaceTheValue) {
  const LoopCase& c = GetParam();
  Transform& t = NewTransform();
  Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
  // The quotient can land just under a whole number in float arithmetic, and a plain cast would
  // then lose one step, so it is rounded first. Keep the seconds of a case a multiple of 0.05.
  Run(static_cast<int>(std::lround(c.seconds / 0.05f)), 0.05f);
  EXPECT_NEAR(t.LocalPosition().x, c.expected, 1e-3f) << c.name;
}

// Yoyo at 1.25 s is a quarter into the way back, 10 - 2.5 = 7.5. Incremental at 2.5 s has two
// loops of 10 behind it plus half of a third, 25. At 21.5 s the endless yoyo is in its 22nd loop,
// which runs backwards, so half way is 5 again. Cases with more seconds than loops check that the
// final value stays put.
INSTANTIATE_TEST_SUITE_P(
    Tween, Loops,
    ::testing::Values(LoopCase{"restart, second loop", LoopType::Restart, 3, 1.25f, 2.5f},
                      LoopCase{"restart, ends at end", LoopType::Restart, 3, 5, 10},
                      LoopCase{"yoyo, going back", LoopType::Yoyo, 2, 1.25f, 7.5f},
                      LoopCase{"yoyo, even loops end at start", LoopType::Yoyo, 2, 3, 0},
                      LoopCase{"yoyo, odd loops end at end", LoopType::Yoyo, 3, 4, 10},
                      LoopCase{"incremental, third loop", LoopType::Incremental, 3, 2.5f, 25},
                      LoopCase{"incremental, end", LoopType::Incremental, 3, 4, 30},
                      LoopCase{"forever, many loops on", LoopType::Restart, -1, 20.5f, 5},
                      LoopCase{"yoyo forever", LoopType::Yoyo, -1, 21.5f, 5}));

TEST_F(TweenTest, YoyoPulseEndsWhereItStartedAndThenFreesItsHandle) {
  // The hit pulse: scale to 1.1 and back in two yoyo loops, one tween at a time.
  Transform& t = NewTransform();
  std::vector<int> steps;
  // A single number scales x, y and z alike. OnStepComplete runs at the end of each loop, so the
  // two loops give two entries.
  Tween pulse = Tweens::Scale(t, 1.1f, 0.06f).SetLoops(2, LoopType::Yoyo).OnStepComplete([&] {
    steps.push_back(1);
  });
  // The step is as long as a loop, so it stops exactly at the peak. The tween still counts as
  // playing there because the way back is to come.
  Run(1, 0.06f);
  EXPECT_NEAR(t.LocalScale().x, 1.1f, 1e-4f);
  EXPECT_TRUE(pulse.IsPlaying());
  Run(1, 0.06f);
  EXPECT_NEAR(t.LocalScale().x, 1.0f, 1e-4f);
  EXPECT_EQ(steps.size(), 2u);
  // The finished tween was removed by itself, yet its handle can still be asked and answers false.
  EXPECT_FALSE(pulse.IsActive());
  EXPECT_FALSE(pulse.IsPlaying());
}

// Each loop starts where the last one ended: 12.5 s are two and a half loops of 100 degrees, 250
// in all. With Restart it would show 50.
TEST_F(TweenTest, IncrementalRotationTurnsFurtherEachLoop) {
  Transform& t = NewTransform();
  Tweens::LocalRotate(t, {0, 0, 100}, 5, RotateMode::Fast)
      .SetEase(Ease::Linear)
      .SetLoops(-1, LoopType::Incremental);
  // The 125 added frame times gather rounding error, hence the wider tolerance below.
  Run(125);  // 12.5 s
  EXPECT_NEAR(t.LocalEulerAngles().z, 250, 1e-2f);
}

// The expected angle is the raw value the transform reports, not wrapped to one turn: 370 and 10
// look the same but are different results here.
struct RotateCase {
  RotateMode mode;
  float from, to, expected;
};

class Rotations : public TweenTest, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(Rotations, TurnByTheMode) {
  const RotateCase& c = GetParam();
  Transform& t = NewTransform();
  t.SetLocalEulerAngles({0, 0, c.from});
  Tweens::LocalRotate(t, {0, 0, c.to}, 1, c.mode).SetEase(Ease::Linear);
  Run(5);
  // The midpoint shows which way it turns. From 350 to 370 it is 360; going the long way down to
  // 10 it would be 180.
  EXPECT_NEAR(t.LocalEulerAngles().z, c.from + (c.expected - c.from) / 2, 1e-3f);
  Run(5);
  EXPECT_NEAR(t.LocalEulerAngles().z, c.expected, 1e-3f);
}

// Fast picks the shorter way, so 0 to 270 becomes -90. FastBeyond360 keeps both full turns of 720,
// and Add counts from the start angle, 60 + 2160 = 2220.
INSTANTIATE_TEST_SUITE_P(Tween, Rotations,
                         ::testing::Values(RotateCase{RotateMode::Fast, 350, 10,
                                                      370},  // the short way, +20
                                           RotateCase{RotateMode::Fast, 0, 270, -90},
                                           RotateCase{RotateMode::FastBeyond360, 0, 720, 720},
                                           RotateCase{RotateMode::Add, 60, 2160, 2220}));

TEST_F(TweenTest, UnscaledTweensRunAtTimeScaleZero) {
  Transform& a = NewTransform("scaled");
  Transform& b = NewTransform("unscaled");
  Tweens::LocalMoveX(a, 1, 1).SetEase(Ease::Linear);
  Tweens::LocalMoveX(b, 1, 1).SetEase(Ease::Linear).SetUnscaled();
  // The first argument is scaled time and the second unscaled. Passing 0 and 0.1 is what a frame
  // looks like while the game is paused by its time scale.
  for (int i = 0; i < 5; ++i) tweens.Step(0, 0.1f);
  EXPECT_EQ(a.LocalPosition().x, 0);
  EXPECT_NEAR(b.LocalPosition().x, 0.5f, 1e-4f);
}

TEST_F(TweenTest, KillByTargetLeavesOtherTargets) {
  Transform& a = NewTransform("a");
  Transform& b = NewTransform("b");
  int completedA = 0;
  int killedA = 0;
  Tweens::LocalMoveX(a, 10, 1).SetEase(Ease::Linear).OnComplete([&] { ++completedA; });
  Tweens::Scale(a, 2, 1).OnKill([&] { ++killedA; });
  Tweens::LocalMoveX(b, 10, 1).SetEase(Ease::Linear);
  Run(5);
  // Both the move and the scale have this transform as their target, so one call ends two tweens
  // and returns that number. OnKill runs, OnComplete does not, and x keeps its half-way value.
  EXPECT_EQ(Tweens::Kill(a), 2);
  Run(5);
  EXPECT_NEAR(a.LocalPosition().x, 5, 1e-4f);  // left where it was
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(killedA, 1);
  EXPECT_NEAR(b.LocalPosition().x, 10, 1e-4f);
  EXPECT_FALSE(Tweens::IsTweening(a));
}

// Completing jumps to where the last loop would end, not to the end of the current one: three yoyo
// loops end at 10, two would end at 0. The scale tween is still in its delay but also gets its end
// value.
TEST_F(TweenTest, KillWithCompleteJumpsToTheEndAndRunsOnComplete) {
  Transform& a = NewTransform();
  int completed = 0;
  Tweens::LocalMoveX(a, 10, 1).SetLoops(3, LoopType::Yoyo).OnComplete([&] { ++completed; });
  Tweens::Scale(a, 2, 1).SetDelay(5);  // not even started
  Run(2);
  EXPECT_EQ(Tweens::Kill(a, true), 2);
  EXPECT_NEAR(a.LocalPosition().x, 10, 1e-4f);
  EXPECT_EQ(a.LocalScale(), Vector3(2, 2, 2));
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenTest, DestroyedTargetIsDroppedWithoutTouchingIt) {
  GameObject& object = scene.CreateObject("doomed");
  Transform& kept = NewTransform("kept");
  int callbacks = 0;
  Tweens::LocalMoveX(object.GetTransform(), 10, 1)
      .OnUpdate([&] { ++callbacks; })
      .OnComplete([&] { ++callbacks; })
      .OnKill([&] { ++callbacks; });
  Tweens::LocalMoveX(kept, 10, 1);
  Run(2);
  // OnUpdate has already counted up during the two steps, so the test compares with this number
  // and not with zero. After the target is destroyed none of the three callbacks may run, OnKill
  // included.
  const int before = callbacks;
  scene.DestroyImmediate(object);
  Run(20);
  EXPECT_EQ(callbacks, before);
  EXPECT_NEAR(kept.LocalPosition().x, 10, 1e-4f);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// Pausing in the builder chain takes hold before the first step, so x stays at exactly 0 until
// Play.
TEST_F(TweenTest, PausePlayAndRestart) {
  Transform& t = NewTransform();
  Tween tween =
      Tweens::LocalMoveX(t, 10, 1).SetEase(Ease::Linear).SetLoops(-1).Pause();  // made paused
  Run(3);
  EXPECT_EQ(t.LocalPosition().x, 0);
  EXPECT_FALSE(tween.IsPlaying());
  tween.Play();
  Run(3);
  EXPECT_NEAR(t.LocalPosition().x, 3, 1e-4f);
  EXPECT_EQ(Tweens::Pause(t), 1);
  Run(3);
  EXPECT_NEAR(t.LocalPosition().x, 3, 1e-4f);
  // Restart writes the start value at once, without a step, and also lifts the pause: the next two
  // steps move x to 2.
  tween.Restart();
  EXPECT_NEAR(t.LocalPosition().x, 0, 1e-4f);
  Run(2);
  EXPECT_NEAR(t.LocalPosition().x, 2, 1e-4f);
}

// With auto-kill off the tween stays in the service after its end, so it can be played again and
// OnComplete runs a second time. Such a tween is ended by an explicit Kill.
TEST_F(TweenTest, CompletedTweenWithoutAutoKillCanRestart) {
  Transform& t = NewTransform();
  int completed = 0;
  Tween tween =
      Tweens::LocalMoveX(t, 10, 0.5f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] {
        ++completed;
      });
  Run(10);
  EXPECT_TRUE(tween.IsActive());
  EXPECT_TRUE(tween.IsComplete());
  tween.Restart();
  Run(10);
  EXPECT_EQ(completed, 2);
  tween.Kill();
  EXPECT_FALSE(tween.IsActive());
}

// The 25 is added to the y found at the start, so the peak is 2 + 25 = 27 and the way back ends at
// 2. Taken as an absolute goal, the peak would be 25.
TEST_F(TweenTest, RelativeMoveAddsToTheStart) {
  Transform& t = NewTransform();
  t.SetLocalPosition({1, 2, 0});
  Tweens::LocalMoveY(t, 25, 0.4f).SetRelative().SetLoops(2, LoopType::Yoyo);
  Run(4);
  EXPECT_NEAR(t.LocalPosition().y, 27, 1e-4f);
  Run(4);
  EXPECT_NEAR(t.LocalPosition().y, 2, 1e-4f);
}

// The move in y is created inside OnComplete, while the service is stepping. It must not get a
// share of that step, so y is 0 after the first one and 1 after the next, a tenth of the way.
TEST_F(TweenTest, TweenMadeDuringAStepStartsOnTheNext) {
  Transform& t = NewTransform();
  Tweens::LocalMoveX(t, 1, 0.1f).OnComplete([&] {
    Tweens::LocalMoveY(t, 10, 1).SetEase(Ease::Linear);
  });
  Run(1);
  EXPECT_EQ(t.LocalPosition().y, 0);
  Run(1);
  EXPECT_NEAR(t.LocalPosition().y, 1, 1e-4f);
}

// OnUpdate throws while the tween plays. The service catches it, logs it as an error with the
// callback's name in front, and still brings the tween to its OnComplete.
TEST_F(TweenTest, ThrowingCallbackIsLoggedAndTheTweenGoesOn) {
  Transform& t = NewTransform();
  LogCapture log;
  int completed = 0;
  Tweens::LocalMoveX(t, 1, 0.5f).OnUpdate([] { throw std::runtime_error("boom"); }).OnComplete([&] {
    ++completed;
  });
  Run(5);
  EXPECT_TRUE(log.Contains("OnUpdate: boom", LogLevel::Error));
  EXPECT_EQ(completed, 1);
}

// The colour fade changes alpha alone: from 1 towards 0.5 it is 0.75 half way, and the red stays.
// Killing by the colour component returns 1 although the same object also carries the alpha fade,
// which plays on to 0.
TEST_F(TweenTest, FadeUsesAlphaOrColour) {
  GameObject& object = scene.CreateObject("o");
  auto& alpha = object.AddComponent<AlphaThing>();
  auto& color = object.AddComponent<ColorThing>();
  color.color = Color(1, 0, 0, 1);
  Tweens::Fade(alpha, 0, 1).SetEase(Ease::Linear);
  Tweens::Fade(color, 0.5f, 1).SetEase(Ease::Linear);
  Run(5);
  EXPECT_NEAR(alpha.alpha, 0.5f, 1e-4f);
  EXPECT_EQ(color.color, Color(1, 0, 0, 0.75f));
  EXPECT_EQ(Tweens::Kill(color), 1);  // the component is the target
  Run(5);
  EXPECT_NEAR(alpha.alpha, 0, 1e-4f);
}

// A delay of 5 s and 15 loops of 0.2 s last 8 s, so step 79 is the last one before the end and
// step 80 finishes it. The odd loop count leaves the alpha at 0; with an even one the blink would
// end visible.
TEST_F(TweenTest, ShieldBlinkEndsTransparentAfterDelayAndOddLoops) {
  GameObject& object = scene.CreateObject("shield");
  auto& sprite = object.AddComponent<AlphaThing>();
  bool hidden = false;
  Tweens::Fade(sprite, 0, 0.2f).SetLoops(15, LoopType::Yoyo).SetDelay(5).OnComplete([&] {
    hidden = true;
  });
  Run(79);  // 7.9 s
  EXPECT_FALSE(hidden);
  Run(1);
  EXPECT_TRUE(hidden);
  EXPECT_NEAR(sprite.alpha, 0, 1e-4f);
}

// The shown length is the progress times three, rounded to nearest: 0.3, 0.6 and 0.9 s give 0.9,
// 1.8 and 2.7, so one, two and three dots. The next loop begins from an empty text, and its 0.2,
// 0.5 and 0.8 s give 0.6, 1.5 and 2.4, so one, two and two.
TEST_F(TweenTest, TextTypesDotsAndRestartsEachLoop) {
  GameObject& object = scene.CreateObject("o");
  auto& label = object.AddComponent<TextThing>();
  Tweens::Text(label, "...", 1).SetEase(Ease::Linear).SetLoops(-1);
  std::vector<std::string> seen;
  for (int i = 0; i < 6; ++i) {
    Run(1, 0.3f);
    seen.push_back(label.text);
  }
  EXPECT_EQ(seen, (std::vector<std::string>{".", "..", "...", ".", "..", ".."}));
}

// Half of two characters is one. Tags do not count towards the length and the closing tag is kept,
// so the text is valid markup at each stage; counting bytes could cut a character of several bytes
// in the middle.
TEST_F(TweenTest, TextKeepsTagsWholeAndCountsCodePoints) {
  std::string out;
  Tweens::Text(
      nullptr, [&](std::string s) { out = std::move(s); }, "", "<b>金币</b>", 1)
      .SetEase(Ease::Linear);
  Run(5);
  EXPECT_EQ(out, "<b>金</b>");
  Run(5);
  EXPECT_EQ(out, "<b>金币</b>");
}

TEST_F(TweenTest, ShakeStaysWithinStrengthAndReturnsHome) {
  Transform& t = NewTransform();
  t.SetLocalPosition({3, 4, 0});
  Tweens::ShakePosition(t, 0.5f, Vector3{1, 2, 0}, 20, 90);
  float farthestX = 0;
  // Guards against a shake that does nothing, which would meet the distance limits and the return
  // home as well.
  bool moved = false;
  // The 25 steps of 0.02 s fill the 0.5 s exactly, so the last one has to write the starting
  // position back without a remainder.
  for (int i = 0; i < 25; ++i) {
    Run(1, 0.02f);
    const Vector3 p = t.LocalPosition();
    farthestX = std::max(farthestX, std::fabs(p.x - 3));
    EXPECT_LE(std::fabs(p.y - 4), 2.0001f);
    moved = moved || !(p == Vector3(3, 4, 0));
  }
  EXPECT_TRUE(moved);
  EXPECT_LE(farthestX, 1.0001f);
  EXPECT_EQ(t.LocalPosition(), Vector3(3, 4, 0));
}

// A tween on a bare setter has no target until SetTarget gives it one. From then on it can be
// found by the owner and is dropped with it: the setter is not called again after the owner is
// destroyed, and the value stays at 3.5.
TEST_F(TweenTest, FloatBySetterAndTarget) {
  GameObject& owner = scene.CreateObject("owner");
  float value = 0;
  Tweens::Float(6, 1, 1, [&](float v) { value = v; }).SetEase(Ease::Linear).SetTarget(owner);
  Run(5);
  EXPECT_NEAR(value, 3.5f, 1e-4f);
  EXPECT_TRUE(Tweens::IsTweening(owner));
  scene.DestroyImmediate(owner);
  Run(5);
  EXPECT_NEAR(value, 3.5f, 1e-4f);
}

// A tween belongs to one target at a time, so the second SetTarget has to take it away from the
// first. Otherwise destroying or killing the first object would end a tween that has moved on.
TEST_F(TweenTest, RetargetedTweenAnswersToItsNewTargetOnly) {
  GameObject& first = scene.CreateObject("first");
  GameObject& second = scene.CreateObject("second");
  float value = 0;
  Tween tween = Tweens::Float(0, 1, 1, [&](float v) { value = v; }).SetTarget(first);
  tween.SetTarget(second);
  EXPECT_FALSE(Tweens::IsTweening(first));
  EXPECT_EQ(Tweens::Kill(first), 0);
  EXPECT_TRUE(Tweens::IsTweening(second));
  EXPECT_EQ(Tweens::Kill(second), 1);
  EXPECT_FALSE(tween.IsActive());
}

// Endless loops of no length would never use up the frame time, so a zero duration ends after one
// pass whatever the loop count, with OnStart and OnComplete each run once.
TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
  Transform& t = NewTransform();
  int started = 0;
  int completed = 0;
  Tweens::Scale(t, 0, 0).SetLoops(-1).OnStart([&] { ++started; }).OnComplete([&] { ++completed; });
  Run(1);
  EXPECT_EQ(t.LocalScale(), Vector3::Zero());
  EXPECT_EQ(started, 1);
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// An endless tween has no last loop to jump to, so Complete goes to the end of the loop it is in.
// After 0.5 s that is the second loop, going back, which ends at the starting height of 0.
TEST_F(TweenTest, CompleteOnAHandleFinishesTheCurrentLoopOfAnEndlessTween) {
  Transform& t = NewTransform();
  int completed = 0;
  Tween bounce =
      Tweens::LocalMoveY(t, 25, 0.4f).SetRelative().SetLoops(-1, LoopType::Yoyo).OnComplete([&] {
        ++completed;
      });
  Run(5);  // in the second loop, on the way back
  bounce.Complete();
  EXPECT_NEAR(t.LocalPosition().y, 0, 1e-4f);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(bounce.IsActive());
}

TEST_F(TweenTest, ShakeBySetterAroundAPoint) {
  GameObject& layer = scene.CreateObject("layer");
  std::vector<Vector3> written;
  Tweens::Shake(
      &layer, [&](Vector3 p) { written.push_back(p); }, Vector3::Zero(), 0.3f,
      Vector3{0.5f, 0.5f, 0}, 10, 90, false);
  Run(3);
  // Has to be an ASSERT, as the lines below read the first and last entries, which an empty vector
  // does not have.
  ASSERT_EQ(written.size(), 3u);
  EXPECT_GT(written[0].SqrMagnitude(), 0);
  EXPECT_EQ(written.back(), Vector3::Zero());
}

// The inner service is destroyed at the end of the block while the handle lives on. The handle
// then reports itself inactive, and Kill on it does nothing.
TEST_F(TweenTest, HandlesOutliveTheirService) {
  Tween handle;
  {
    Tweens other;
    Tweens::SetCurrent(&other);
    handle = Tweens::Float(0, 1, 1, [](float) {});
    EXPECT_TRUE(handle.IsActive());
  }
  // The current pointer still refers to the destroyed service, so it is set back to the fixture's
  // own before anything else uses it.
  Tweens::SetCurrent(&tweens);
  EXPECT_FALSE(handle.IsActive());
  handle.Kill();  // harmless
  EXPECT_THROW(
      {
        Tweens::SetCurrent(nullptr);
        Tweens::Float(0, 1, 1, nullptr);
      },
      NullReference);
}

}  // namespace
}  // namespace engine::testing
