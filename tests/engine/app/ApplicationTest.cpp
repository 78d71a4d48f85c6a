/*
 * Checks how the application turns frames into game time, queued work and lifecycle calls, then
 * how the command line is parsed and where saves go. TestApp steps the application at 60 frames a
 * second on a fake clock, so times can be worked out exactly from the number of frames. Clock,
 * time scale and environment variables are shared by the whole process, so the tests that change
 * the clock or environment directly put them back.
 */
#include <gtest/gtest.h>

#include "engine/app/Runner.h"
#include "engine/base/Clock.h"
#include "engine/dispatch/MainQueue.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/testing/TestApp.h"

namespace engine {
namespace {

TEST(ApplicationTest, FixedStepsFollowScaledTime) {
  struct Fixed : Behaviour {
    int steps = 0;
    float dt = 0;
    void FixedUpdate() override {
      ++steps;
      dt = Time::DeltaTime();
    }
  };
  testing::TestApp app;
  auto& fixed = app.GetScene().CreateObject("f").AddComponent<Fixed>();
  app.Step(60);  // one second: 50 steps of 0.02 s
  EXPECT_EQ(fixed.steps, 50);
  EXPECT_FLOAT_EQ(fixed.dt, 0.02f);
  // At double speed 60 frames make two seconds of game time, or 100 more steps: 50 + 100 = 150. At
  // scale 0 no game time passes and the count stays there.
  Time::SetTimeScale(2);
  app.Step(60);
  EXPECT_EQ(fixed.steps, 150);
  Time::SetTimeScale(0);
  app.Step(60);
  EXPECT_EQ(fixed.steps, 150);
}

TEST(ApplicationTest, QueueDrainsAtTheStartOfTheFrameAndFakeClockFollowsFrames) {
  testing::TestApp app;
  const double start = Clock::UnixSeconds();
  int ran = 0;
  MainQueue::Post([&] {
    ++ran;
    MainQueue::Post([&] { ++ran; });  // posted during a drain: next frame
  });
  // Only the outer task runs in this frame. If a drain also took work posted while it ran, a task
  // that posts itself again would never let the frame finish.
  app.Step();
  EXPECT_EQ(ran, 1);
  app.Step();
  EXPECT_EQ(ran, 2);
  app.StepSeconds(10);
  // The two single steps above add 2/60 s to the ten seconds.
  EXPECT_NEAR(Clock::UnixSeconds() - start, 10 + 2.0 / 60, 1e-3);
}

TEST(ApplicationTest, LongFrameIsClamped) {
  testing::TestApp app;
  // A frame of five seconds advances game time by a third of a second, so one long stall does not
  // cause a burst of fixed steps.
  app.App().Frame(5.0f);
  EXPECT_NEAR(Time::Now(), 1.0 / 3.0, 1e-6);
}

TEST(RunOptionsTest, ParsesTheCommandLine) {
  std::string error;
  auto options = ParseRunOptions({"--headless", "--frames", "120", "--seed", "9", "--tz", "+08:00",
                                  "--lang", "tc", "--clock", "1767225600"},
                                 error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->headless);
  EXPECT_EQ(options->frames, 120);
  EXPECT_EQ(options->seed, 9u);
  EXPECT_EQ(options->utcOffsetSeconds, 8 * 3600);
  EXPECT_EQ(options->language, "tc");
  EXPECT_EQ(options->clock, 1767225600.0);
  EXPECT_FALSE(options->window);
  options = ParseRunOptions({"--window", "--script", "play.txt"}, error);
  ASSERT_TRUE(options) << error;
  EXPECT_TRUE(options->window);
  EXPECT_FALSE(options->headless);
  EXPECT_EQ(options->script, "play.txt");

  // In order: a missing value, a value that is not a number, an offset without sign and minutes,
  // an unknown language and an unknown option.
  for (const std::vector<std::string>& bad :
       {std::vector<std::string>{"--frames"}, {"--frames", "ten"}, {"--tz", "8"},
        {"--lang", "fr"}, {"--what"}}) {
    error.clear();
    EXPECT_FALSE(ParseRunOptions(bad, error)) << bad[0];
    EXPECT_FALSE(error.empty());
  }
  // The sign covers the minutes as well: -(18000 + 1800) = -19800 seconds.
  EXPECT_EQ(ParseUtcOffset("-05:30"), -(5 * 3600 + 30 * 60));
}

}  // namespace
}  // namespace engine

namespace engine {
namespace {

TEST(ApplicationTest, LaunchResumeComesOnceBetweenStartAndUpdate) {
  // Records the order of the callbacks. Only Update is capped, so a second resume or Start would
  // still lengthen the log and fail the comparison.
  struct Journal : Behaviour {
    std::vector<std::string> log;
    void Start() override { log.push_back("Start"); }
    void OnApplicationPause(bool paused) override { log.push_back(paused ? "pause" : "resume"); }
    void Update() override {
      if (log.size() < 4) log.push_back("Update");
    }
  };
  // This test builds its Application without TestApp, so it sets the fake clock itself and
  // restores the real one at the end.
  Clock::UseFake(0);
  ApplicationOptions options;
  options.resumeAfterLaunch = true;
  Application app(options);
  auto& journal = app.GetScene().CreateObject("j").AddComponent<Journal>();
  app.Frame(1.0f / 60);
  app.Frame(1.0f / 60);
  EXPECT_EQ(journal.log, (std::vector<std::string>{"Start", "resume", "Update", "Update"}));
  Clock::UseReal();
}

}  // namespace
}  // namespace engine

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <optional>

#include "engine/app/Runner.h"
#include "engine/store/SqliteStore.h"

namespace {

// The program and the store agree on the save folder; a relative XDG_DATA_HOME is
// ignored by both.
TEST(SaveFolder, TheProgramUsesTheStoresRule) {
  namespace fs = std::filesystem;
  // Copies the value, because the pointer from getenv may not survive a later setenv. An empty
  // optional means the variable was not set at all, which differs from being set to nothing.
  auto saved = [](const char* name) {
    const char* value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
  };
  const std::optional<std::string> xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
  // The process id keeps test processes that run at the same time in separate folders.
  const fs::path root = fs::temp_directory_path() / ("skymerge_folder_" + std::to_string(getpid()));
  setenv("HOME", root.c_str(), 1);
  for (const std::string& value : {std::string("relative/data"), (root / "xdg").string()}) {
    setenv("XDG_DATA_HOME", value.c_str(), 1);
    EXPECT_EQ(fs::path(engine::DefaultSaveFolder()), engine::SqliteStore::DefaultFolder()) << value;
  }
  // Asking for the folder must not create the ignored relative one.
  EXPECT_FALSE(fs::exists("relative/data"));
  for (const auto& [name, value] : {std::pair{"XDG_DATA_HOME", xdg}, std::pair{"HOME", home}}) {
    if (value) {
      setenv(name, value->c_str(), 1);
    } else {
      // A variable that was not set before has to be removed, since an empty value is not the same
      // to later code.
      unsetenv(name);
    }
  }
  fs::remove_all(root);
}

}  // namespace
