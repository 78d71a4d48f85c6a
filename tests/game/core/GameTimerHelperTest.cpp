// Named timers and the tolerant timer helpers.
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/timer/Timers.h"
#include "game/core/GameTimerHelper.h"
#include "game/core/PluginExtensions.h"

namespace {

// Checks timers that are registered under keys in a singleton helper, and small helpers that put
// up with missing timers, empty callbacks and null lists. The fixture installs its own
// engine::Timers as the current one, so Step moves time by hand and no test waits for a real
// clock. Register stores a callback under a key, Play starts a timer for it, and Cancel stops that
// timer but keeps the registration.
class NamedTimers : public testing::Test {
 protected:
  void SetUp() override {
    // The singleton outlives each test, and a key left behind would make the next Register of it
    // throw.
    GameTimerHelper::ResetForTests();
    engine::Timers::SetCurrent(&timers);
  }
  void TearDown() override {
    // The timers are a member of the fixture, so the current pointer must be cleared before they
    // are destroyed.
    engine::Timers::SetCurrent(nullptr);
    GameTimerHelper::ResetForTests();
  }
  GameTimerHelper& helper() { return GameTimerHelper::Instance(); }
  engine::Timers timers;
  std::vector<float> elapsed;
};

TEST_F(NamedTimers, SecondRegistrationThrowsAndChangesNothing) {
  helper().Register(GameTimers::GAMETIMER_SPEED_UP, [this](float t) { elapsed.push_back(t); });
  try {
    helper().Register(GameTimers::GAMETIMER_SPEED_UP, [](float) {});
    ADD_FAILURE() << "second registration accepted";
  } catch (const std::logic_error& e) {
    EXPECT_STREQ(e.what(), "GameTimerHelper key is exist");
  }
  helper().Play(GameTimers::GAMETIMER_SPEED_UP, 1);
  timers.Step(0.25f);
  EXPECT_EQ(elapsed, (std::vector<float>{0.25f}));  // the first callback is still the one
}

TEST_F(NamedTimers, PlayRestartsWithOneRunningTimer) {
  helper().Register("k", [this](float t) { elapsed.push_back(t); });
  helper().Play("k", 1);
  timers.Step(0.5f);
  // Keeps a handle to the first timer, because after the next Play the key leads to a new one.
  engine::Timer first = helper().TimerOf("k");
  helper().Play("k", 1);
  EXPECT_TRUE(first.IsCancelled());
  timers.Step(0.25f);
  EXPECT_EQ(timers.Count(), 1u);
  // A timer that simply ran on would report 0.5 + 0.25 = 0.75.
  EXPECT_FLOAT_EQ(elapsed.back(), 0.25f);  // the period started anew
  EXPECT_TRUE(helper().TimerOf("k").IsLooped());
}

TEST_F(NamedTimers, CancelKeepsTheKey) {
  helper().Cancel("unknown");  // nothing
  // Playing a key that was never registered starts no timer and does not throw.
  helper().Play("unknown", 1);
  EXPECT_EQ(timers.Count(), 0u);
  helper().Register("k", [this](float t) { elapsed.push_back(t); });
  EXPECT_TRUE(helper().HasTimer("k"));
  EXPECT_FALSE(helper().HasTimer("unknown"));
  helper().Play("k", 1);
  helper().Cancel("k");
  timers.Step(0.1f);
  EXPECT_TRUE(elapsed.empty());
  EXPECT_TRUE(helper().HasTimer("k"));
  helper().Play("k", 1);
  timers.Step(0.1f);
  EXPECT_EQ(elapsed.size(), 1u);
}

TEST_F(NamedTimers, GracefulHelpersAcceptMissingTimers) {
  int calls = 0;
  auto count = [&] { ++calls; };
  engine::Timer none;
  PluginExtensions::PauseGracefully(none, count);
  PluginExtensions::ResumeGracefully(none, count);
  PluginExtensions::CancelGracefully(none, count);
  EXPECT_EQ(calls, 0);

  engine::Timer t = timers.Every(1, nullptr);
  PluginExtensions::ResumeGracefully(t, count);  // running, not paused: nothing
  EXPECT_EQ(calls, 0);
  PluginExtensions::PauseGracefully(t, count);
  EXPECT_TRUE(t.IsPaused());
  PluginExtensions::ResumeGracefully(t, count);
  EXPECT_FALSE(t.IsPaused());
  PluginExtensions::CancelGracefully(t, count);
  PluginExtensions::CancelGracefully(t, count);  // already cancelled: nothing
  PluginExtensions::PauseGracefully(t, count);
  // The callback runs only when a helper really changed the timer: one pause, one resume and one
  // cancel make 3.
  EXPECT_EQ(calls, 3);
}

TEST(Extensions, CallbacksAndLists) {
  std::function<void(int)> none;
  // The result tells whether there was a callback to run.
  EXPECT_FALSE(DotNetExtensions::InvokeGracefully(none, 1));
  int got = 0;
  std::function<void(int)> set = [&](int v) { got = v; };
  EXPECT_TRUE(DotNetExtensions::InvokeGracefully(set, 4));
  EXPECT_EQ(got, 4);
  std::vector<int> list = {1};
  EXPECT_TRUE(DotNetExtensions::IsListNullOrEmpty<int>(nullptr));
  EXPECT_FALSE(DotNetExtensions::IsListNullOrEmpty(&list));
  // Called without a value, ArrayAdd still makes the list one longer, from 1 element to 2.
  EXPECT_EQ(DotNetExtensions::ArrayAdd(list).size(), 2u);
  EXPECT_EQ(DotNetExtensions::ToUpperInitial("plane"), "Plane");
}

}  // namespace
