/*
 * Drives a simulated Java ad SDK through calls by method name and checks which callbacks come
 * back, in what order, with what arguments and on which thread. The callbacks arrive on a thread
 * other than the test's, so a recording proxy stores them under a lock and the tests read copies.
 * The usual order is to script an outcome, make the call, wait for the platform to go idle, then
 * compare the recorded names. Video time moves only when a test steps the platform, and the
 * overlay drawing is checked on its own with hand-made states.
 */
#include <gtest/gtest.h>

#include <mutex>
#include <thread>

#include "engine/android/AdOverlay.h"
#include "engine/android/AndroidPlatform.h"
#include "engine/render/Graphics.h"

using namespace engine::android;
using namespace std::chrono_literals;

namespace {

struct Heard {
  std::string method;
  JavaArgs args;
  std::thread::id thread;
};

// Records every callback with the thread it arrived on.
class RecordingListener : public JavaProxy {
 public:
  explicit RecordingListener(std::string interfaceName, std::vector<std::string> methods)
      : JavaProxy(std::move(interfaceName)) {
    for (const std::string& m : methods) {
      // The name is captured by copy because `m` refers to a constructor argument that is gone
      // when a callback fires. The captured `this` stays valid because the mutex member makes the
      // listener impossible to copy or move.
      Handle(m, [this, m](const JavaArgs& args) {
        std::lock_guard lock(mutex_);
        heard_.push_back({m, args, std::this_thread::get_id()});
      });
    }
  }
  // Returns a copy made under the lock, so a caller can walk it while further callbacks are being
  // appended.
  std::vector<Heard> Heard_() const {
    std::lock_guard lock(mutex_);
    return heard_;
  }
  // Takes no lock itself: Heard_() does, and std::mutex must not be locked twice by one thread.
  std::vector<std::string> Methods() const {
    std::vector<std::string> out;
    for (const Heard& h : Heard_()) out.push_back(h.method);
    return out;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<Heard> heard_;
};

AndroidOptions WithAds(AdSdkOptions ads) {
  AndroidOptions o;
  o.ads = std::move(ads);
  return o;
}

std::shared_ptr<RecordingListener> AdsListener() {
  return std::make_shared<RecordingListener>(
      "com.dorvo.ads.listener.IAdsListener",
      std::vector<std::string>{"dorvoAdsLoaded", "dorvoAdsShown", "dorvoAdsClicked",
                               "dorvoAdsVideoComplete", "dorvoAdsError", "dorvoAdsClosed"});
}

class AdSdkTest : public testing::Test {
 protected:
  // The listener is registered in the body, once all three members exist, so a test's first call
  // is already recorded.
  explicit AdSdkTest(AdSdkOptions options = {}) : platform(WithAds(options)) {
    sdk.CallStatic<void>("setAdsListener", listener);
  }
  // A failed ASSERT here returns from Settle() only; the test body still runs on after a timeout.
  void Settle() { ASSERT_TRUE(platform.WaitIdle(5s)); }

  // Declared first so that it is built before the class handle and the listener, and destroyed
  // after them.
  AndroidPlatform platform;
  JavaClass sdk{AdSdkSimulator::kClassName};
  std::shared_ptr<RecordingListener> listener = AdsListener();
};

}  // namespace

TEST(AdSdkInit, ReportsScriptedResultOnTheWorkerThread) {
  struct Case {
    bool succeeds;
    const char* expected;
  };
  // Each case gets its own platform, so the failed initialisation starts from a fresh simulator.
  for (Case c : {Case{true, "onSuccess"}, Case{false, "onFailure"}}) {
    AdSdkOptions options;
    options.initSucceeds = c.succeeds;
    options.initErrorMessage = "no network";
    AndroidPlatform platform(WithAds(options));
    auto init =
        std::make_shared<RecordingListener>("com.dorvo.ads.listener.IDorvoSDKInitListener",
                                            std::vector<std::string>{"onSuccess", "onFailure"});
    JavaClass(AdSdkSimulator::kClassName).CallStatic<void>("init", platform.Activity(), init);
    ASSERT_TRUE(platform.WaitIdle(5s));
    auto heard = init->Heard_();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].method, c.expected);
    EXPECT_NE(heard[0].thread, std::this_thread::get_id());
    if (!c.succeeds) {
      EXPECT_EQ(Arg<std::string>(heard[0].args, 1, "onFailure"), "no network");
    }
    EXPECT_EQ(platform.Ads().IsInitialised(), c.succeeds);
  }
}

TEST_F(AdSdkTest, LoadsThenShowsARewardedVideoAndReloadsByItself) {
  sdk.CallStatic<void>("loadRewardVideoAds", "v1");
  Settle();
  EXPECT_TRUE(sdk.CallStatic<bool>("isLoaded", "v1"));
  sdk.CallStatic<void>("showRewardVideoAds", "v1", platform.Activity());
  Settle();
  EXPECT_EQ(listener->Methods(),
            (std::vector<std::string>{"dorvoAdsLoaded", "dorvoAdsShown", "dorvoAdsVideoComplete",
                                      "dorvoAdsClosed", "dorvoAdsLoaded"}));
  for (const Heard& h : listener->Heard_()) {
    EXPECT_NE(h.thread, std::this_thread::get_id()) << h.method;
    EXPECT_EQ(Arg<std::string>(h.args, 0, h.method), "v1");
    EXPECT_EQ(Arg<std::string>(h.args, 1, h.method), "rewardVideo");
  }
  // The closing dorvoAdsLoaded came without a second load call: the SDK refilled the placement
  // after the close.
  EXPECT_TRUE(platform.Ads().IsLoaded("v1"));
}

TEST_F(AdSdkTest, ScriptedShowsReportTheirEventsInOrder) {
  struct Case {
    std::vector<AdEvent> script;
    std::vector<std::string> expected;
  };
  std::vector<Case> cases = {
      {{AdEvent::Shown, AdEvent::Closed}, {"dorvoAdsShown", "dorvoAdsClosed"}},
      {{AdEvent::Shown, AdEvent::Closed, AdEvent::VideoComplete},
       {"dorvoAdsShown", "dorvoAdsClosed", "dorvoAdsVideoComplete"}},
      {{AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed, AdEvent::Closed},
       {"dorvoAdsShown", "dorvoAdsVideoComplete", "dorvoAdsClosed", "dorvoAdsClosed"}},
  };
  sdk.CallStatic<void>("loadRewardVideoAds", "v1");
  Settle();
  for (const Case& c : cases) {
    platform.Ads().ScriptShow(c.script);
    // Marks where this show's events begin. In the first round the list holds just the initial
    // dorvoAdsLoaded, so `before` is 1 and index 0 is skipped.
    auto before = listener->Methods().size();
    sdk.CallStatic<void>("showRewardVideoAds", "v1", platform.Activity());
    Settle();
    auto all = listener->Methods();
    std::vector<std::string> got;
    for (auto i = before; i < all.size(); ++i) {
      // The reload follows the first close, so it can land between scripted events, as when
      // VideoComplete comes after Closed. Leaving it out keeps the comparison to the script alone.
      if (all[i] != "dorvoAdsLoaded") got.push_back(all[i]);
    }
    EXPECT_EQ(got, c.expected);
    // The next round depends on this too, since a show with no loaded ad reports dorvoAdsError
    // instead.
    EXPECT_TRUE(platform.Ads().IsLoaded("v1"));  // reloaded once after the first close
  }
}

TEST_F(AdSdkTest, ShowWithoutALoadedAdReportsAnError) {
  sdk.CallStatic<void>("showRewardVideoAds", "nothing", platform.Activity());
  Settle();
  auto heard = listener->Heard_();
  ASSERT_EQ(heard.size(), 1u);
  EXPECT_EQ(heard[0].method, "dorvoAdsError");
}

TEST_F(AdSdkTest, LoadErrorIsReportedThenRetriedByTheSdk) {
  // The scripted failure covers one load. The SDK's own retry then succeeds, which gives two
  // callbacks for a single load call.
  platform.Ads().ScriptLoad("i1", {false, 7, "no fill"});
  sdk.CallStatic<void>("loadInterstitialAds", "i1");
  Settle();
  auto heard = listener->Heard_();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(heard[0].method, "dorvoAdsError");
  EXPECT_EQ(Arg<std::string>(heard[0].args, 1, "e"), "interstitial");
  EXPECT_EQ(Arg<int32_t>(heard[0].args, 2, "e"), 7);
  EXPECT_EQ(Arg<std::string>(heard[0].args, 3, "e"), "no fill");
  EXPECT_EQ(heard[1].method, "dorvoAdsLoaded");
}

class AdSdkVideoTest : public AdSdkTest {
 protected:
  AdSdkVideoTest() : AdSdkTest(VideoOptions()) {}
  // Static because it runs to build the base class argument, before any part of the fixture
  // exists.
  static AdSdkOptions VideoOptions() {
    AdSdkOptions o;
    o.videoSeconds = 3;
    return o;
  }
};

TEST_F(AdSdkVideoTest, VideoPlaysForItsSecondsCountedByStep) {
  sdk.CallStatic<void>("loadRewardVideoAds", "v1");
  Settle();
  sdk.CallStatic<void>("showRewardVideoAds", "v1", platform.Activity());
  // Idle does not mean the video is over: this returns with the ad still showing and all 3 seconds
  // left.
  Settle();
  AdOverlayState overlay = platform.Ads().Overlay();
  EXPECT_TRUE(overlay.showing);
  EXPECT_FLOAT_EQ(overlay.secondsLeft, 3);
  EXPECT_EQ(overlay.placementId, "v1");
  EXPECT_EQ(listener->Methods(), (std::vector<std::string>{"dorvoAdsLoaded", "dorvoAdsShown"}));

  platform.Step(1.5f);
  Settle();
  EXPECT_FLOAT_EQ(platform.Ads().Overlay().secondsLeft, 1.5f);
  EXPECT_EQ(listener->Methods().size(), 2u);

  // 3 - 1.5 - 1.5 leaves 0, which ends the video: completion, close and reload are then reported
  // in that order.
  platform.Step(1.5f);
  Settle();
  EXPECT_FALSE(platform.Ads().Overlay().showing);
  EXPECT_EQ(listener->Methods(),
            (std::vector<std::string>{"dorvoAdsLoaded", "dorvoAdsShown", "dorvoAdsVideoComplete",
                                      "dorvoAdsClosed", "dorvoAdsLoaded"}));
}

TEST_F(AdSdkTest, CallsAreRecordedWithTheirArguments) {
  sdk.CallStatic<void>("loadBannerAds", "b1", 600, 57);
  EXPECT_THROW(sdk.CallStatic<void>("loadBannerAds", "b1"), JavaException);
  // The call with missing arguments throws but is still counted, hence 2.
  EXPECT_EQ(platform.Ads().CallCount("loadBannerAds"), 2u);
  JavaRef bottom = JavaClass(AdSdkSimulator::kBannerPositionClass).GetStatic<JavaRef>("BOTTOM");
  EXPECT_EQ(bottom->Call<std::string>("name"), "BOTTOM");
}

TEST(AdOverlay, DrawsThePanelAndTheSecondsLeftOnlyWhileAVideoPlays) {
  engine::RecordingGraphics graphics;
  DrawAdOverlay(graphics, AdOverlayState{});
  EXPECT_TRUE(graphics.Commands().empty());
  DrawAdOverlay(graphics, AdOverlayState{true, 2.2f, "v1", "rewardVideo"});
  ASSERT_EQ(graphics.Commands().size(), 4u);
  EXPECT_EQ(graphics.Commands()[0].kind, engine::RecordingGraphics::Command::Kind::Image);
  EXPECT_EQ(graphics.Commands()[1].text, "Rewarded video");
  // A part second is rounded up, so 2.2 seconds left reads as 3.
  EXPECT_EQ(graphics.Commands()[2].text, "3");
}
