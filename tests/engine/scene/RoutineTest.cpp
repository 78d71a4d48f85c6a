/*
 * Tests coroutines owned by a behaviour: when they resume, and what ends them. Runner's routines
 * write down the frame number before and after each wait, so a test starts one, steps the app and
 * compares the numbers. A routine runs up to its first wait inside StartRoutine, and the scene
 * resumes it in later frames. RoutineCount shows whether finished, stopped or failed routines have
 * left the scene.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

// Records the frame of each step of its routines.
class Runner : public Behaviour {
 public:
  std::vector<uint64_t> frames;
  bool flag = false;

  // Records count + 1 frames: one before each wait and one after the last.
  Routine Frames(int count) {
    for (int i = 0; i < count; ++i) {
      frames.push_back(Time::FrameCount());
      co_await NextFrame();
    }
    frames.push_back(Time::FrameCount());
  }
  Routine Seconds(float seconds, bool unscaled) {
    frames.push_back(Time::FrameCount());
    if (unscaled) {
      co_await WaitSecondsUnscaled(seconds);
    } else {
      co_await WaitSeconds(seconds);
    }
    frames.push_back(Time::FrameCount());
  }
  Routine Until() {
    co_await WaitUntil([this] { return flag; });
    frames.push_back(Time::FrameCount());
  }
  Routine Throws() {
    // Suspends first, so the exception is raised when the scene resumes the routine and not inside
    // StartRoutine.
    co_await NextFrame();
    throw std::runtime_error("routine failed");
  }
};

class Routines : public ::testing::Test {
 protected:
  testing::TestApp app;  // 1/60 s frames
  Runner& runner = app.GetScene().CreateObject("r").AddComponent<Runner>();
};

TEST_F(Routines, RunsAtOnceThenOncePerFrame) {
  app.Step();  // frame 1
  runner.StartRoutine(runner.Frames(2));
  EXPECT_EQ(runner.frames, (std::vector<uint64_t>{1}));
  // Frames(2) needs two more frames, so the third step adds nothing and the routine is gone by
  // then.
  app.Step(3);
  EXPECT_EQ(runner.frames, (std::vector<uint64_t>{1, 2, 3}));
  EXPECT_EQ(app.GetScene().RoutineCount(), 0u);
}

struct WaitCase {
  float seconds;
  float timeScale;
  bool unscaled;
  uint64_t resumeFrame;  // started in frame 1
};

class RoutineWaits : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(RoutineWaits, ResumeOnTheFrameTheTimeIsReached) {
  const WaitCase c = GetParam();
  Time::SetTimeScale(c.timeScale);
  app.Step();
  runner.StartRoutine(runner.Seconds(c.seconds, c.unscaled));
  // Frame 1 has already run, so this stops one frame short of the resume. With resumeFrame 7, five
  // steps lead to frame 6; with 2 there are no steps at all.
  app.Step(static_cast<int>(c.resumeFrame) - 2);
  EXPECT_EQ(runner.frames.size(), 1u) << "resumed too early";
  app.Step();
  EXPECT_EQ(runner.frames, (std::vector<uint64_t>{1, c.resumeFrame}));
}

// The resume frame is 1 plus the frames needed. At scale 0.5 a frame counts 1/120 s, so 0.1 s
// takes 12 frames and ends in frame 13; at scale 2 it takes 3 and ends in frame 4.
INSTANTIATE_TEST_SUITE_P(
    Waits, RoutineWaits,
    ::testing::Values(WaitCase{0.0f, 1, false, 2},    // zero waits a frame
                      WaitCase{0.1f, 1, false, 7},    // 6 frames of 1/60 s
                      WaitCase{0.1f, 2, false, 4},    // twice as fast
                      WaitCase{0.1f, 0.5f, false, 13},
                      WaitCase{0.1f, 0, true, 7}));   // unscaled runs while paused

TEST_F(Routines, ScaledWaitNeverEndsWhileTimeIsStopped) {
  Time::SetTimeScale(0);
  runner.StartRoutine(runner.Seconds(0.05f, false));
  app.Step(100);
  EXPECT_EQ(runner.frames.size(), 1u);
  Time::SetTimeScale(1);
  // 0.05 s is three frames of 1/60 s; the fourth leaves room for rounding. The 100 stopped frames
  // must count for nothing.
  app.Step(4);
  EXPECT_EQ(runner.frames.size(), 2u);
}

TEST_F(Routines, WaitUntilAPendingRequestIsDone) {
  runner.StartRoutine(runner.Until());
  app.Step(5);
  EXPECT_TRUE(runner.frames.empty());
  runner.flag = true;
  app.Step();
  // The condition is tested once per frame, so a flag set after frame 5 is noticed in frame 6.
  EXPECT_EQ(runner.frames, (std::vector<uint64_t>{6}));
}

TEST_F(Routines, StopOneStopAllAndDeactivation) {
  RoutineHandle first = runner.StartRoutine(runner.Frames(100));
  runner.StartRoutine(runner.Frames(100));
  app.Step();
  runner.StopRoutine(first);
  app.Step();
  EXPECT_EQ(app.GetScene().RoutineCount(), 1u);
  runner.StopAllRoutines();
  app.Step();
  EXPECT_EQ(app.GetScene().RoutineCount(), 0u);

  runner.StartRoutine(runner.Frames(100));
  // Deactivation ends the routine for good; it does not merely pause it.
  runner.GetGameObject().SetActive(false);
  app.Step();
  EXPECT_EQ(app.GetScene().RoutineCount(), 0u);
  runner.GetGameObject().SetActive(true);
  runner.StopRoutine(first);  // stopping a finished routine is harmless
}

TEST_F(Routines, ThrowingRoutineIsLoggedAndEnds) {
  runner.StartRoutine(runner.Throws());
  app.Step(2);
  // The log names the owner's type and the fixed word "Routine", not the function that threw.
  EXPECT_TRUE(app.Log().Contains("Runner.Routine: routine failed", LogLevel::Error));
  EXPECT_EQ(app.GetScene().RoutineCount(), 0u);
}

TEST_F(Routines, DestroyedOwnerEndsItsRoutines) {
  runner.StartRoutine(runner.Frames(100));
  app.GetScene().Destroy(runner.GetGameObject());
  app.Step(2);
  EXPECT_EQ(app.GetScene().RoutineCount(), 0u);
}

}  // namespace
}  // namespace engine
