#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Errors.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"

namespace engine {
namespace {

// Steps until the predicate holds; returns the 1-based step, or 0 after `limit` steps.
template <class Pred>
int StepUntil(Timers& timers, float dt, int limit, Pred done) {
  for (int step = 1; step <= limit; ++step) {
    timers.Step(dt);
    if (done()) return step;
  }
  return 0;
}

struct OneShotCase {
  float seconds;
  float dt;
  int expectedStep;
};

class OneShotAt : public testing::TestWithParam<OneShotCase> {};

TEST_P(OneShotAt, FiresOnTheStepThatReachesItsDelay) {
  auto [seconds, dt, expectedStep] = GetParam();
  Timers timers;
  int fired = 0;
  Timer timer = timers.After(seconds, [&] { ++fired; });
  int step = StepUntil(timers, dt, expectedStep + 5, [&] { return fired > 0; });
  EXPECT_EQ(step, expectedStep);
  StepUntil(timers, dt, 5, [] { return false; });
  EXPECT_EQ(fired, 1);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_FALSE(timer.IsCancelled());
  EXPECT_EQ(timers.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Timers, OneShotAt,
    testing::Values(OneShotCase{0.3f, 0.1f, 3},     // 3 x 0.1f falls just short of 0.3f
                    OneShotCase{1.0f, 0.1f, 10},    // 10 x 0.1f falls just short of 1.0f
                    OneShotCase{0.26f, 0.02f, 13},  // the board's merge delay
                    OneShotCase{0.2f, 0.016f, 13},  // 12 steps give 0.192
                    OneShotCase{1.0f, 0.016f, 63},  // 62 steps give 0.992
                    OneShotCase{100.0f, 0.02f, 5000},
                    OneShotCase{0.0f, 0.02f, 1},     // due on the next step
                    OneShotCase{-2.0f, 0.02f, 1}));  // a negative delay counts as 0

TEST(Timers, LoopingCarriesTheRemainderIntoTheNextPeriod) {
  Timers timers;
  std::vector<int> fireSteps;
  int step = 0;
  timers.Every(1.0f, [&] { fireSteps.push_back(step); });
  for (step = 1; step <= 100; ++step) timers.Step(0.3f);
  // 30 s of steps give 30 firings; restarting each period from 0 would give 25.
  EXPECT_EQ(fireSteps.size(), 30u);
  ASSERT_GE(fireSteps.size(), 3u);
  EXPECT_EQ(fireSteps[0], 4);   // 1.2 s, 0.2 carried
  EXPECT_EQ(fireSteps[1], 7);   // 0.2 + 0.9 = 1.1 s, 0.1 carried
  EXPECT_EQ(fireSteps[2], 10);  // 0.1 + 0.9 = 1.0 s
}

TEST(Timers, LoopingFiresAtMostOncePerStepWithATinyPeriod) {
  for (float period : {0.0f, 1e-6f, 0.001f, 0.016f}) {
    SCOPED_TRACE(period);
    Timers timers;
    int fired = 0;
    std::vector<float> updates;
    timers.Add(period, [&] { ++fired; },
               {.loop = true, .onUpdate = [&](float elapsed) { updates.push_back(elapsed); }});
    for (int i = 0; i < 10; ++i) timers.Step(0.033f);
    EXPECT_EQ(fired, 10);
    // Missed periods are dropped, not owed: the count stays at one per step afterwards.
    timers.Step(0.0f);
    EXPECT_LE(fired, 11);
    for (float elapsed : updates) EXPECT_LT(elapsed, 0.033f + period + 1e-4f);
  }
}

TEST(Timers, UpdateGetsTheElapsedPeriodAndAtLeastTheFullPeriodWhenItFires) {
  Timers timers;
  std::vector<float> updates;
  timers.Add(1.0f, nullptr,
             {.loop = true, .onUpdate = [&](float elapsed) { updates.push_back(elapsed); }});
  for (int i = 0; i < 6; ++i) timers.Step(0.25f);
  ASSERT_EQ(updates.size(), 6u);
  const float expected[] = {0.25f, 0.5f, 0.75f, 1.0f, 0.25f, 0.5f};
  for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(updates[i], expected[i]) << "step " << i + 1;
}

// The speed-up countdown acts in its per-tick callback when the elapsed time has reached
// the period. Float steps often sum to just under the period (5 x 0.02f < 0.1f even as a
// float); the callback must still see the full period on the firing step.
TEST(Timers, CountdownInUpdateActsOncePerPeriod) {
  struct Case {
    float period;
    float dt;
    int steps;
  };
  for (Case c : {Case{1.0f, 0.02f, 500}, Case{0.1f, 0.02f, 50}, Case{0.2f, 0.04f, 50}}) {
    SCOPED_TRACE(c.period);
    Timers timers;
    int actions = 0;
    int completions = 0;
    timers.Add(c.period, [&] { ++completions; }, {.loop = true, .onUpdate = [&](float elapsed) {
                                                    if (elapsed >= c.period) ++actions;
                                                  }});
    for (int i = 0; i < c.steps; ++i) timers.Step(c.dt);
    EXPECT_EQ(completions, 10);
    EXPECT_EQ(actions, 10);
  }
}

TEST(Timers, PauseFreezesTimeAndUpdatesUntilResumed) {
  Timers timers;
  int fired = 0;
  int updates = 0;
  Timer timer = timers.Add(1.0f, [&] { ++fired; }, {.onUpdate = [&](float) { ++updates; }});
  for (int i = 0; i < 5; ++i) timers.Step(0.1f);
  timer.Pause();
  EXPECT_TRUE(timer.IsPaused());
  for (int i = 0; i < 50; ++i) timers.Step(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(updates, 5);
  EXPECT_NEAR(timer.ElapsedSeconds(), 0.5f, 1e-5f);
  EXPECT_EQ(timers.Count(), 1u);  // paused timers stay live

  timer.Resume();
  timer.Resume();  // resuming a running timer changes nothing
  EXPECT_FALSE(timer.IsPaused());
  int step = StepUntil(timers, 0.1f, 10, [&] { return fired > 0; });
  EXPECT_EQ(step, 5);  // continues from 0.5 s
}

TEST(Timers, PausedTimerWithAPausedStepInBetweenStillCarriesOn) {
  Timers timers;
  int fired = 0;
  Timer timer = timers.Every(0.5f, [&] { ++fired; });
  timers.Step(0.4f);
  timer.Pause();
  timers.Step(0.4f);
  timer.Resume();
  timers.Step(0.1f);
  EXPECT_EQ(fired, 1);
}

TEST(Timers, CancelInsideItsOwnCallbacks) {
  Timers timers;
  // A looping timer that cancels itself from its completion fires once.
  int loopFired = 0;
  Timer loop;
  loop = timers.Every(0.1f, [&] {
    ++loopFired;
    loop.Cancel();
  });
  // A one-shot cancelling itself from its completion has already completed.
  Timer once;
  once = timers.After(0.1f, [&] { once.Cancel(); });
  // A cancel from the update on the firing step keeps the completion from running.
  int updateCancelledFired = 0;
  Timer fromUpdate;
  fromUpdate = timers.Add(0.1f, [&] { ++updateCancelledFired; },
                          {.loop = true, .onUpdate = [&](float elapsed) {
                             if (elapsed >= 0.1f) fromUpdate.Cancel();
                           }});
  for (int i = 0; i < 10; ++i) timers.Step(0.1f);

  EXPECT_EQ(loopFired, 1);
  EXPECT_TRUE(loop.IsCancelled());
  EXPECT_TRUE(loop.IsDone());
  EXPECT_TRUE(once.IsDone());
  EXPECT_FALSE(once.IsCancelled());
  EXPECT_EQ(updateCancelledFired, 0);
  EXPECT_TRUE(fromUpdate.IsCancelled());
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(Timers, TimersAddedDuringAStepStartOnTheNextStep) {
  Timers timers;
  std::vector<std::string> log;
  Timer added;
  timers.After(0.1f, [&] {
    log.push_back("first");
    added = timers.After(0.0f, [&] { log.push_back("added"); });
  });
  timers.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  EXPECT_FALSE(added.IsDone());
  EXPECT_EQ(timers.Count(), 1u);
  timers.Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"first", "added"}));

  // A timer added during a step does not count that step's time.
  Timer late;
  timers.After(0.0f, [&] { late = timers.After(0.5f, nullptr); });
  timers.Step(0.3f);
  timers.Step(0.3f);
  EXPECT_NEAR(late.ElapsedSeconds(), 0.3f, 1e-5f);
}

TEST(Timers, TimersFireInTheOrderTheyWereAddedAndCancelsWithinAStepHold) {
  Timers timers;
  std::vector<int> order;
  Timer third;
  timers.After(0.1f, [&] { order.push_back(1); });
  timers.After(0.1f, [&] {
    order.push_back(2);
    third.Cancel();  // later in the same step: skipped
  });
  third = timers.After(0.1f, [&] { order.push_back(3); });
  timers.After(0.1f, [&] { order.push_back(4); });
  timers.Step(0.1f);
  EXPECT_EQ(order, (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(third.IsCancelled());
}

// Every call on an empty handle or an ended timer is harmless; the game's tolerant
// pause / resume / cancel helpers depend on it.
TEST(Timers, HandleCallsOnMissingOrEndedTimersAreHarmless) {
  Timers timers;
  Timer empty;
  Timer completed = timers.After(0.0f, nullptr);
  Timer cancelled = timers.Every(1.0f, nullptr);
  cancelled.Cancel();
  timers.Step(0.1f);

  for (Timer* timer : {&empty, &completed, &cancelled}) {
    timer->Pause();
    timer->Resume();
    timer->Cancel();
    EXPECT_FALSE(timer->IsPaused());
    EXPECT_TRUE(timer->IsDone());
    EXPECT_EQ(timer->RemainingSeconds(), 0.0f);
  }
  EXPECT_FALSE(empty);
  EXPECT_FALSE(empty.IsCancelled());
  EXPECT_FALSE(completed.IsCancelled());  // a late cancel does not rewrite the outcome
  EXPECT_TRUE(cancelled.IsCancelled());
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(Timers, PauseThenCancelEndsThePausedTimer) {
  Timers timers;
  int fired = 0;
  Timer timer = timers.After(0.1f, [&] { ++fired; });
  timer.Pause();
  timer.Cancel();
  EXPECT_FALSE(timer.IsPaused());
  EXPECT_TRUE(timer.IsCancelled());
  timer.Resume();
  timers.Step(1.0f);
  EXPECT_EQ(fired, 0);
}

TEST(Timers, CopiesOfAHandleShareOneTimer) {
  Timers timers;
  int fired = 0;
  Timer original = timers.Every(0.1f, [&] { ++fired; });
  std::vector<Timer> kept{original};
  kept[0].Pause();
  EXPECT_TRUE(original.IsPaused());
  EXPECT_EQ(kept[0], original);
  timers.Step(0.1f);
  original.Cancel();
  EXPECT_TRUE(kept[0].IsCancelled());
  EXPECT_EQ(fired, 0);
}

TEST(Timers, TimerOfADestroyedOwnerEndsQuietly) {
  Timers timers;
  auto owner = std::make_unique<Object>("Pickup");
  int fired = 0;
  int updates = 0;
  Timer timer = timers.Add(
      0.2f, [&] { ++fired; },
      {.loop = true, .onUpdate = [&](float) { ++updates; }, .owner = Ref<Object>(owner.get())});
  Timer other = timers.Every(0.2f, nullptr);
  timers.Step(0.1f);
  owner.reset();
  timers.Step(0.1f);
  timers.Step(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(updates, 1);
  EXPECT_TRUE(timer.IsDone());
  EXPECT_TRUE(timer.IsOwnerGone());
  EXPECT_FALSE(timer.IsCancelled());
  EXPECT_FALSE(other.IsDone());
  EXPECT_EQ(timers.Count(), 1u);
}

TEST(Timers, OwnerDestroyedByItsOwnUpdateKeepsTheCompletionFromRunning) {
  Timers timers;
  auto owner = std::make_unique<Object>("Blast");
  int fired = 0;
  Timer timer =
      timers.Add(0.1f, [&] { ++fired; },
                 {.onUpdate = [&](float) { owner.reset(); }, .owner = Ref<Object>(owner.get())});
  timers.Step(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(timer.IsOwnerGone());
}

TEST(Timers, ThrowingCallbackIsLoggedAndOthersStillRun) {
  LogCapture log;
  Timers timers;
  auto owner = std::make_unique<Object>("BossLevel");
  int after = 0;
  Timer throwing = timers.After(
      0.1f, [] { throw std::runtime_error("boom"); }, Ref<Object>(owner.get()));
  Timer throwingUpdate = timers.Add(
      1.0f, nullptr, {.loop = true, .onUpdate = [](float) { throw std::logic_error("bad"); }});
  timers.After(0.1f, [&] { ++after; });
  timers.Step(0.1f);
  EXPECT_EQ(after, 1);
  EXPECT_TRUE(throwing.IsDone());
  EXPECT_FALSE(throwingUpdate.IsDone());
  EXPECT_TRUE(log.Contains("onComplete threw: boom (owner 'BossLevel')", LogLevel::Error));
  EXPECT_TRUE(log.Contains("onUpdate threw: bad", LogLevel::Error));
}

TEST(Timers, ZeroTimeScaleFreezesTimersButUpdatesStillRun) {
  Timers timers;
  int fired = 0;
  int updates = 0;
  timers.Add(0.1f, [&] { ++fired; }, {.onUpdate = [&](float) { ++updates; }});
  for (float dt : {0.0f, -1.0f, std::numeric_limits<float>::quiet_NaN()}) timers.Step(dt);
  EXPECT_EQ(fired, 0);
  EXPECT_EQ(updates, 3);
  timers.Step(0.1f);
  EXPECT_EQ(fired, 1);
}

TEST(Timers, NonFiniteDurationIsRefused) {
  Timers timers;
  EXPECT_THROW(timers.After(std::numeric_limits<float>::quiet_NaN(), nullptr), OutOfRange);
  EXPECT_THROW(timers.Every(std::numeric_limits<float>::infinity(), nullptr), OutOfRange);
  EXPECT_EQ(timers.Count(), 0u);
}

TEST(Timers, StepFromInsideACallbackIsRefused) {
  LogCapture log;
  Timers timers;
  int fired = 0;
  timers.After(0.1f, [&] { timers.Step(10.0f); });
  timers.After(5.0f, [&] { ++fired; });
  timers.Step(0.1f);
  EXPECT_EQ(fired, 0);
  EXPECT_TRUE(log.Contains("Timers::Step called from inside a timer callback", LogLevel::Error));
}

TEST(Timers, EndedTimersReleaseTheirCallbacks) {
  Timers timers;
  auto captured = std::make_shared<int>(0);
  Timer completed = timers.After(0.1f, [captured] {});
  Timer cancelled = timers.Every(0.1f, [captured] {});
  EXPECT_EQ(captured.use_count(), 3);
  cancelled.Cancel();
  timers.Step(0.1f);
  // The handles are still held, but what the callbacks captured is gone.
  EXPECT_EQ(captured.use_count(), 1);
}

TEST(Timers, ClearAndDestructionCancelEverything) {
  Timer survivor;
  {
    Timers timers;
    Timer running = timers.Every(0.1f, nullptr);
    Timer pending = timers.After(0.1f, nullptr);
    timers.Step(0.05f);
    timers.Clear();
    EXPECT_TRUE(running.IsCancelled());
    EXPECT_TRUE(pending.IsCancelled());
    EXPECT_EQ(timers.Count(), 0u);
    survivor = timers.After(1.0f, nullptr);
  }
  EXPECT_TRUE(survivor.IsDone());
  survivor.Cancel();  // the service is gone; still harmless
}

// In the frame loop a timer counts from the frame it was added in, whether it was added
// before the timer step (Update) or after it (LateUpdate), so it agrees with Time::Now()
// and with routines waiting the same seconds.
TEST(Timers, InTheFrameLoopTimersCountFromTheFrameTheyWereAddedIn) {
  Time::ResetForTests();
  Timers timers;
  struct Fired {
    int frame = 0;
    double now = 0;
  };
  Fired inUpdate, inLateUpdate, zeroInUpdate;
  double addedAt = 0;
  for (int frame = 1; frame <= 10; ++frame) {
    Time::BeginFrame(0.1f);
    if (frame == 1) {  // "Update", before the step
      addedAt = Time::Now();
      timers.After(0.3f, [&] { inUpdate = {frame, Time::Now()}; });
      timers.After(0.0f, [&] { zeroInUpdate = {frame, Time::Now()}; });
    }
    timers.Step(Time::DeltaTime());
    if (frame == 1) {  // "LateUpdate", after the step: same frame time
      timers.After(0.3f, [&] { inLateUpdate = {frame, Time::Now()}; });
    }
  }
  EXPECT_EQ(inUpdate.frame, 4);
  EXPECT_EQ(inLateUpdate.frame, 4);
  EXPECT_EQ(zeroInUpdate.frame, 1);
  EXPECT_GE(inUpdate.now - addedAt, 0.3 - 1e-5);
  Time::ResetForTests();
}

TEST(Timers, PausedBeforeItsFirstStepLosesNoTimeAfterResume) {
  Time::ResetForTests();
  Timers timers;
  Time::BeginFrame(0.1f);
  Timer timer = timers.After(0.2f, nullptr);
  timer.Pause();
  timers.Step(Time::DeltaTime());
  Time::BeginFrame(0.1f);
  timer.Resume();
  timers.Step(Time::DeltaTime());
  EXPECT_NEAR(timer.ElapsedSeconds(), 0.1f, 1e-6f);
  Time::ResetForTests();
}

TEST(Timers, CurrentIsTheInstanceTheApplicationSet) {
  Timers::SetCurrent(nullptr);
  EXPECT_THROW(Timers::Current(), NullReference);
  {
    Timers timers;
    Timers::SetCurrent(&timers);
    EXPECT_EQ(&Timers::Current(), &timers);
  }
  // A service that goes away unsets itself rather than leaving a dangling current.
  EXPECT_THROW(Timers::Current(), NullReference);
}

}  // namespace
}  // namespace engine
