/*
 * Drives the simulated Android host through its activity: calls go in by Java method name, and the
 * tests then read back either the returned value or what the platform recorded. Each test builds
 * its own AndroidPlatform. The last two tests leave the activity aside and check the platform
 * object itself, namely its registration as the current one and its destruction while delayed work
 * is queued.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Errors.h"

using namespace engine::android;
using namespace std::chrono_literals;

TEST(HostActivity, AnswersSwitchesAsConfiguredAndRecordsCalls) {
  HostAnswers answers;
  answers.adTest = true;
  answers.umDebug = true;
  answers.googleAdsId = "gaid";
  answers.abTestValues = {{"color", "blue"}};
  AndroidOptions options;
  options.host = answers;
  AndroidPlatform platform(options);
  JavaRef activity = platform.Activity();

  struct Case {
    const char* method;
    bool expected;
  };
  // Ad debug and Um test are left unset above, so they pin the default of false and expose a
  // switch that answers from its neighbour's field.
  for (Case c : {Case{"getIsAdTest", true}, Case{"getIsAdDebug", false}, Case{"getIsUmTest", false},
                 Case{"getIsUmDebug", true}}) {
    EXPECT_EQ(activity->Call<bool>(c.method), c.expected) << c.method;
  }
  EXPECT_EQ(activity->Call<std::string>("getGoogleAdsID"), "gaid");
  EXPECT_EQ(activity->Call<std::string>("getABTestValue", "color"), "blue");
  EXPECT_TRUE(activity->Call<bool>("isABTestKey", "color", "blue"));
  // The value is compared too: the key exists, but it holds blue.
  EXPECT_FALSE(activity->Call<bool>("isABTestKey", "color", "red"));
  // The loop asked for this switch once and before anything else, so it is counted once and heads
  // the log.
  EXPECT_EQ(platform.Host().CallCount("getIsAdTest"), 1u);
  EXPECT_EQ(platform.Host().Calls().front().method, "getIsAdTest");
}

TEST(HostActivity, FirebaseEventsKeepKeysAndValuesInOrder) {
  AndroidPlatform platform;
  platform.Activity()->Call<void>("fireBaseOnEvent", "ShowVedio",
                                  std::vector<std::string>{"gold", "path"},
                                  std::vector<std::string>{"1K", "offline"});
  auto events = platform.Host().FirebaseEvents();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "ShowVedio");
  EXPECT_EQ(events[0].keys, (std::vector<std::string>{"gold", "path"}));
  EXPECT_EQ(events[0].values, (std::vector<std::string>{"1K", "offline"}));
  // One key with no value cannot be paired, so the call throws.
  EXPECT_THROW(
      platform.Activity()->Call<void>("fireBaseOnEvent", "x", std::vector<std::string>{"a"},
                                      std::vector<std::string>{}),
      JavaException);
}

TEST(HostActivity, RunOnUiThreadRunsOnAnotherThreadInOrder) {
  AndroidPlatform platform;
  std::mutex mutex;
  std::vector<int> order;
  std::thread::id uiThread;
  for (int i = 0; i < 3; ++i) {
    // The counter is captured by value because the loop has moved on by the time the runnable
    // runs.
    platform.Activity()->Call<void>("runOnUiThread", MakeRunnable([&, i] {
                                      std::lock_guard lock(mutex);
                                      order.push_back(i);
                                      uiThread = std::this_thread::get_id();
                                    }));
  }
  // The runnables refer to locals of this test, so they must have finished before the order is
  // read and before those locals go away.
  ASSERT_TRUE(platform.WaitIdle(2s));
  std::lock_guard lock(mutex);
  EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
  EXPECT_NE(uiThread, std::this_thread::get_id());
}

TEST(HostActivity, VibratorIsTheSystemService) {
  AndroidPlatform platform;
  JavaRef vibrator = platform.Activity()->Call<JavaRef>("getSystemService", "vibrator");
  ASSERT_TRUE(vibrator);
  EXPECT_TRUE(vibrator->IsInstanceOf("android.os.Vibrator"));
  // An unknown service name gives a null reference, not an exception.
  EXPECT_FALSE(platform.Activity()->Call<JavaRef>("getSystemService", "camera"));
}

TEST(AndroidPlatform, CurrentThrowsWhenNoneIsSetAndClearsOnDestruction) {
  EXPECT_THROW(AndroidPlatform::Current(), engine::NullReference);
  {
    AndroidPlatform platform;
    AndroidPlatform::SetCurrent(&platform);
    EXPECT_EQ(&AndroidPlatform::Current(), &platform);
  }
  EXPECT_FALSE(AndroidPlatform::HasCurrent());
}

TEST(AndroidPlatform, ShutdownJoinsThreadsWithWorkStillQueued) {
  // Declared outside the block so that it outlives the platform threads whose work refers to it.
  std::atomic<int> ran{0};
  {
    AndroidPlatform platform;
    platform.Host().UiThread().Post([&] { ++ran; }, 60s);
    platform.Ads().Worker().Post([&] { ++ran; }, 60s);
  }  // would hang for a minute if the delayed work were waited for
  EXPECT_EQ(ran.load(), 0);
}
