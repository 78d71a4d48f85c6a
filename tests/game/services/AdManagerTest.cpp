/*
 * Drives the ad manager through start-up, loads, shows and closes against a simulated ad SDK,
 * checking callbacks, notifications, log lines and timers. SDK reports come in off the test's
 * thread and take effect only when Frame() runs, so the tests settle the SDK first and then run a
 * frame. Most tests begin with StartAds(), which leaves both placements loaded, and many then play
 * a scripted sequence of SDK events through ShowVideo(). The tests built directly on ServicesTest
 * cover states that StartAds() would skip past, such as test mode or set-up calls in the wrong
 * order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <thread>

#include "engine/mvc/Notification.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/services/AdInterAction.h"
#include "game/services/AdVideoAction.h"
#include "game/services/DorvoSdkCN.h"
#include "tests/game/core/FakeCommand.h"
#include "tests/game/services/ServicesFixture.h"

using engine::LogLevel;
using engine::android::AdEvent;
using Tarnwick::AdManager;

namespace {

class AdFlowTest : public ServicesTest {
 protected:
  // Start-up's ad set-up, then the SDK's start and first loads, delivered.
  void StartAds(bool debug = false) {
    // InitSdk has to come before the two placement registrations, which otherwise log an error, as
    // SetUpMisuseIsLogged shows. CreateSDK comes last, so the placements are already registered
    // when its callback asks for their loads.
    AdManager& ads = AdManager::Instance();
    ads.isDebug = debug;
    ads.isTest = false;
    ads.InitSdk(GameGlobalData::AD_APPKEY, GameGlobalData::AD_SECRET, GameGlobalData::AD_CHANNEL,
                GameGlobalData::AD_UMENKEY);
    ads.InitInterstitial<AdInterAction>({GameGlobalData::AD_INTER});
    ads.InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO});
    // The callback ignores `success` when it requests the loads and sets InitAd, so a failed or
    // timed-out start takes the same path as a good one. Results are appended rather than
    // overwritten, which lets a test notice a second answer.
    ads.CreateSDK(AdManager::TYPE_DORVO_ANDROID_IOS_CN, [this](bool success, const std::string& m) {
      initResults.emplace_back(success, m);
      AdManager::Instance().LoadInterstitial(GameGlobalData::AD_INTER);
      AdManager::Instance().LoadVideo(GameGlobalData::AD_VEDIO);
      GameGlobalData::InitAd = true;
    });
    // Two rounds are needed because the loads are requested inside the init callback, which runs
    // in the first Frame(). Their reports exist only after the second settle, and the second
    // Frame() applies them.
    SettleSdk();
    Frame();  // the init result: registration and first loads
    SettleSdk();
    Frame();  // the load reports
  }

  // Shows the rewarded video with this script; returns the callback's answer after the
  // SDK's reports are in and exactly one frame has run.
  std::optional<bool> ShowVideo(std::vector<AdEvent> script, bool* answeredBeforeFrame = nullptr) {
    platform.Ads().ScriptShow(std::move(script));
    // Stays empty until the callback runs, so a show that was never answered can be told apart
    // from one answered false.
    std::optional<bool> result;
    int calls = 0;
    std::thread::id thread;
    AdManager::Instance().ShowVideo(GameGlobalData::AD_VEDIO, "offline", [&](bool rewarded) {
      result = rewarded;
      ++calls;
      thread = std::this_thread::get_id();
    });
    SettleSdk();
    // Sampled when the SDK's reports are in but no frame has run. A true here means the callback
    // ran straight from the show or from the SDK's thread.
    if (answeredBeforeFrame) *answeredBeforeFrame = result.has_value();
    Frame();
    SettleSdk();  // the SDK's own reload
    Frame();
    // Zero calls pass this check; the caller catches a missing answer by comparing the returned
    // optional with what it expects.
    EXPECT_LE(calls, 1) << "the completion callback must run once";
    if (result) {
      EXPECT_EQ(thread, std::this_thread::get_id());
    }
    return result;
  }

  // Picks the close notifications out of everything recorded, keeping their order, so load notices
  // don't disturb the count.
  std::vector<Note> VideoCloses() const {
    std::vector<Note> out;
    for (const Note& n : notes) {
      if (n.name == "Video_Close") out.push_back(n);
    }
    return out;
  }

  std::vector<std::pair<bool, std::string>> initResults;
};

// One scripted show and its outcome. `name` becomes the test's suffix, so it must be unique and
// alphanumeric. A case with `videoCloses` above zero needs a value in `expected`, because the test
// dereferences it to check the notification body.
struct FlowCase {
  const char* name;
  std::vector<AdEvent> script;
  std::optional<bool> expected;  // the callback's answer
  int videoCloses;
};

class VideoFlow : public AdFlowTest, public testing::WithParamInterface<FlowCase> {};

}  // namespace

TEST_P(VideoFlow, PaysFromTheCloseOneFrameAfterTheSdkReports) {
  StartAds();
  notes.clear();
  const FlowCase& c = GetParam();
  // Starts true so the check below fails unless ShowVideo really writes the sampled value.
  bool early = true;
  EXPECT_EQ(ShowVideo(c.script, &early), c.expected);
  EXPECT_FALSE(early) << "the answer must wait for the main thread";
  auto closes = VideoCloses();
  ASSERT_EQ(static_cast<int>(closes.size()), c.videoCloses);
  if (!closes.empty()) {
    // The body is a pair in a fixed order: the placement id as std::string, then the reward as
    // bool. any_cast needs those exact types and throws on any other.
    auto body = std::any_cast<std::vector<std::any>>(closes[0].body);
    ASSERT_EQ(body.size(), 2u);
    EXPECT_EQ(std::any_cast<std::string>(body[0]), GameGlobalData::AD_VEDIO);
    EXPECT_EQ(std::any_cast<bool>(body[1]), *c.expected);
  }
}

// The close settles the answer with whatever reward has been reported by then. In LateReward the
// completion follows the close, so the answer stays false; in DuplicateClose the second close adds
// neither a callback nor a notification. FailedShow is answered false with no Video_Close at all.
INSTANTIATE_TEST_SUITE_P(
    Scripts, VideoFlow,
    testing::Values(
        FlowCase{
            "RewardThenClose", {AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed}, true, 1},
        FlowCase{"CloseOnly", {AdEvent::Shown, AdEvent::Closed}, false, 1},
        FlowCase{"LateReward", {AdEvent::Shown, AdEvent::Closed, AdEvent::VideoComplete}, false, 1},
        FlowCase{"DuplicateClose",
                 {AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed, AdEvent::Closed},
                 true,
                 1},
        FlowCase{"FailedShow", {AdEvent::Error}, false, 0}),
    [](const testing::TestParamInfo<FlowCase>& info) { return info.param.name; });

// ShowVideo's second settle and frame give the reload time to finish, which is why IsLoad is
// already true here. The second show then proves that the error left nothing behind to block a
// reward.
TEST_F(AdFlowTest, AFailedShowIsAnsweredAndTheNextVideoPlays) {
  StartAds();
  EXPECT_EQ(ShowVideo({AdEvent::Error}), false);
  EXPECT_TRUE(log.Contains("did not show", LogLevel::Warning));
  EXPECT_TRUE(AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, "offline"))
      << "the SDK loads the placement again";
  EXPECT_EQ(ShowVideo({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed}), true);
}

TEST_F(AdFlowTest, AStartThatNeverAnswersTimesOutOnce) {
  engine::android::AdSdkOptions options;
  options.initAnswers = false;
  platform.Ads().SetOptions(options);
  StartAds();
  // Stops half a second short of the limit, where nothing may have happened yet. The next step of
  // 1 lands half a second past it and must give exactly one failed answer; the step of 100 shows
  // that the timeout doesn't repeat.
  timers.Step(AdManager::kStartTimeoutSeconds - 0.5f);
  EXPECT_TRUE(initResults.empty());
  EXPECT_FALSE(GameGlobalData::InitAd);
  timers.Step(1);
  ASSERT_EQ(initResults.size(), 1u);
  EXPECT_FALSE(initResults[0].first);
  EXPECT_TRUE(log.Contains("did not answer its start", LogLevel::Warning));
  EXPECT_TRUE(GameGlobalData::InitAd) << "the game goes on";
  EXPECT_FALSE(AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, "offline")) << "no ads";
  timers.Step(100);
  EXPECT_EQ(initResults.size(), 1u);
}

TEST_F(AdFlowTest, AnAnswerInTimeStopsTheTimeOut) {
  StartAds();
  ASSERT_EQ(initResults.size(), 1u);
  timers.Step(AdManager::kStartTimeoutSeconds + 1);
  EXPECT_EQ(initResults.size(), 1u);
  EXPECT_FALSE(log.Contains("did not answer its start"));
}

// The first show leaves a completion that arrives after its close. If that reward were kept, the
// second show, which has no completion of its own, would answer true. The third show confirms that
// a proper reward still pays.
TEST_F(AdFlowTest, LateRewardDoesNotPayTheNextVideo) {
  StartAds();
  EXPECT_EQ(ShowVideo({AdEvent::Shown, AdEvent::Closed, AdEvent::VideoComplete}), false);
  EXPECT_EQ(ShowVideo({AdEvent::Shown, AdEvent::Closed}), false);
  EXPECT_EQ(ShowVideo({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed}), true);
}

TEST_F(AdFlowTest, CloseBeforeAnyShowPaysNothing) {
  StartAds();
  notes.clear();
  // As the SDK would: reports from its own thread.
  std::thread sdk([] {
    DorvoSDKBase::onReward(GameGlobalData::AD_VEDIO);
    DorvoSDKBase::onClosed("rewardVideo", GameGlobalData::AD_VEDIO);
  });
  sdk.join();
  // Nothing may be sent before the frame, even though join() guarantees that both reports have
  // been made.
  EXPECT_TRUE(NoteNames().empty());
  Frame();
  EXPECT_TRUE(VideoCloses().empty());
  auto* action =
      dynamic_cast<AdVideoAction*>(AdManager::Instance().FindAction(GameGlobalData::AD_VEDIO));
  ASSERT_NE(action, nullptr);
  // A reward flag left set here would pay out at the close of the next video.
  EXPECT_FALSE(action->IsReward());
}

TEST_F(AdFlowTest, StartRegistersPlacementsAndAnnouncesTheLoadedVideo) {
  StartAds();
  ASSERT_EQ(initResults.size(), 1u);
  EXPECT_TRUE(initResults[0].first);
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(platform.Ads().CallCount("loadRewardVideoAds"), 1u);
  EXPECT_EQ(platform.Ads().CallCount("loadInterstitialAds"), 1u);
  EXPECT_EQ(platform.Ads().CallCount("setAdsListener"), 1u);
  // The exact list also proves that the interstitial's load sends no notification. It is an ASSERT
  // because the next line indexes the first note.
  ASSERT_EQ(NoteNames(), std::vector<std::string>{"AD_VIDEO_ONLOAD_NOTICE"});
  EXPECT_EQ(std::any_cast<std::string>(notes[0].body), GameGlobalData::AD_VEDIO);
  EXPECT_TRUE(AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, "shopbuy"));
}

TEST_F(AdFlowTest, InitFailureStillRegistersThePlacements) {
  engine::android::AdSdkOptions options;
  options.initSucceeds = false;
  options.initErrorMessage = "m";
  platform.Ads().SetOptions(options);
  StartAds();
  ASSERT_EQ(initResults.size(), 1u);
  EXPECT_EQ(initResults[0], std::make_pair(false, std::string("m")));
  EXPECT_TRUE(log.Contains("DorvoSdk init callback isSuccess:False, message:m"));
  EXPECT_EQ(platform.Ads().CallCount("loadRewardVideoAds"), 1u);
}

TEST_F(AdFlowTest, ReportsAreRoutedByIdAndErrorsByKind) {
  StartAds();
  auto* bridge = dynamic_cast<DorvoSdkCN*>(AdManager::Instance().Advertisement());
  ASSERT_NE(bridge, nullptr);
  // Registers an id as a full-screen video, so the second report below has a known target that is
  // not the rewarded placement.
  bridge->dorvoFullScreenVideoIds.push_back("fullscreen");
  notes.clear();
  std::thread sdk([] {
    DorvoSDKBase::onAdload("rewardVideo", GameGlobalData::AD_VEDIO);
    DorvoSDKBase::onAdload("fullScreenVideo", "fullscreen");
    DorvoSDKBase::onAdload("banner", "unknown");
    DorvoSDKBase::onError("fullScreenVideo", "x");
    DorvoSDKBase::onError("somethingElse", "x");
  });
  sdk.join();
  Frame();
  EXPECT_EQ(NoteNames(), std::vector<std::string>{"AD_VIDEO_ONLOAD_NOTICE"});
  EXPECT_EQ(timers.Count(), 0u) << "only rewardVideo and interstitial errors reload";
}

// Errors are not merged: two video errors and one interstitial error make three timers. The steps
// of 9.9 and 0.2 bracket the ten-second delay, and reloads are counted by their log lines, with
// the start-up loads cleared first.
TEST_F(AdFlowTest, EachLoadErrorReloadsTenSecondsLater) {
  StartAds(/*debug=*/true);
  std::thread sdk([] {
    DorvoSDKBase::onError("rewardVideo", "no fill");
    DorvoSDKBase::onError("rewardVideo", "no fill");
    DorvoSDKBase::onError("interstitial", "no fill");
  });
  sdk.join();
  Frame();
  EXPECT_EQ(timers.Count(), 3u);
  log.Clear();
  timers.Step(9.9f);
  EXPECT_FALSE(log.Contains("LoadVideo-----------------------:"));
  timers.Step(0.2f);
  std::size_t videoReloads = 0, interReloads = 0;
  for (const auto& e : log.Entries()) {
    videoReloads += e.text == "LoadVideo-----------------------:" + GameGlobalData::AD_VEDIO;
    interReloads += e.text == "LoadInterstitial-----------------------:" + GameGlobalData::AD_INTER;
  }
  EXPECT_EQ(videoReloads, 2u);
  EXPECT_EQ(interReloads, 1u);
  EXPECT_EQ(timers.Count(), 0u);
}

TEST_F(AdFlowTest, IsLoadOfAnUnregisteredIdLogsItsCaller) {
  StartAds();
  EXPECT_FALSE(AdManager::Instance().IsLoad("x", "shopbuy"));
  EXPECT_TRUE(log.Contains("IsLoad is not contain:x, path : shopbuy", LogLevel::Error));
}

// No settle or frame runs before the check, so the answer must come from inside the ShowVideo call
// itself.
TEST_F(AdFlowTest, ShowOfAnUnknownPlacementAnswersFalseAtOnce) {
  StartAds();
  std::optional<bool> result;
  AdManager::Instance().ShowVideo("x", "shopbuy", [&](bool r) { result = r; });
  EXPECT_EQ(result, false);
}

TEST_F(AdFlowTest, AnInterstitialCloseReportsTrueAndLoadsAgain) {
  StartAds(/*debug=*/true);
  platform.Ads().ScriptShow({AdEvent::Shown, AdEvent::Closed});
  std::optional<bool> result;
  AdManager::Instance().ShowInterstitial(GameGlobalData::AD_INTER, "x",
                                         [&](bool r) { result = r; });
  SettleSdk();
  // Cleared between the settle and the frame, so the load line found below can only come from
  // handling the close.
  log.Clear();
  Frame();
  EXPECT_EQ(result, true);
  EXPECT_TRUE(log.Contains("LoadInterstitial-----------------------:" + GameGlobalData::AD_INTER));
}

// StartAds() is not used, so the grant works with no SDK set up and for an id nobody registered.
// The callback must have run before ShowVideo returns.
TEST_F(ServicesTest, TestModeGrantsAtOnceWithoutTheSdk) {
  AdManager& ads = AdManager::Instance();
  ads.isTest = true;
  EXPECT_TRUE(ads.IsLoad("anything", "offline"));
  std::optional<bool> result;
  ads.ShowVideo(GameGlobalData::AD_VEDIO, "offline", [&](bool r) { result = r; });
  EXPECT_EQ(result, true);
  Frame();
  EXPECT_TRUE(notes.empty());
  EXPECT_TRUE(platform.Ads().Calls().empty());
}

// A registered placement asked about too early is a normal state, so it adds no log entry, unlike
// an unregistered id, which logs an error.
TEST_F(ServicesTest, BeforeTheSdkStartsIsLoadIsFalseAndQuiet) {
  AdManager& ads = AdManager::Instance();
  ads.InitSdk("k", "s", "c", "u");
  ads.InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO});
  std::size_t before = log.Entries().size();
  EXPECT_FALSE(ads.IsLoad(GameGlobalData::AD_VEDIO, "shopbuy"));
  EXPECT_EQ(log.Entries().size(), before);
}

TEST_F(ServicesTest, SetUpMisuseIsLogged) {
  AdManager& ads = AdManager::Instance();
  ads.InitVideo<AdVideoAction>({"v"});
  EXPECT_TRUE(log.Contains("AdArgs参数为空,请先执行InitSdkID", LogLevel::Error));
  ads.InitSdk("k", "s", "c", "u");
  ads.InitVideo<AdVideoAction>({"v"});
  AdAction* first = ads.FindAction("v");
  // Ids are shared between ad kinds: registering "v" again as an interstitial is refused, and the
  // video action stays in place.
  ads.InitInterstitial<AdInterAction>({"v"});
  EXPECT_TRUE(log.Contains("CreateAdAction is contain:v", LogLevel::Error));
  EXPECT_EQ(ads.FindAction("v"), first);
  bool called = false;
  // This type yields no bridge, and its callback is never called, so InitAd stays false.
  ads.CreateSDK(AdManager::TYPE_DORVO_ANDROID, [&](bool, const std::string&) { called = true; });
  SettleSdk();
  Frame();
  EXPECT_EQ(ads.Advertisement(), nullptr);
  EXPECT_FALSE(called);
  EXPECT_FALSE(GameGlobalData::InitAd);
}

TEST_F(ServicesTest, SecretsNeverReachTheLog) {
  AdManager& ads = AdManager::Instance();
  // Debug is on so that the extra debug logging is searched as well.
  ads.isDebug = true;
  ads.InitSdk("appkey-123", "secret-xyz", "c", "umkey-456");
  ads.InitVideo<AdVideoAction>({GameGlobalData::AD_VEDIO});
  ads.CreateSDK(AdManager::TYPE_DORVO_ANDROID_IOS_CN, [](bool, const std::string&) {});
  SettleSdk();
  Frame();
  for (const auto& e : log.Entries()) {
    EXPECT_EQ(e.text.find("secret-xyz"), std::string::npos) << e.text;
    EXPECT_EQ(e.text.find("appkey-123"), std::string::npos) << e.text;
  }
}

TEST_F(AdFlowTest, ReportsArrivingAfterTheBridgeIsGoneAreDropped) {
  StartAds();
  notes.clear();
  AdManager::ResetForTests();
  // The Java listener still holds the bridge's callbacks; the SDK keeps reporting.
  engine::android::JavaClass(engine::android::AdSdkSimulator::kClassName)
      .CallStatic<void>("showRewardVideoAds", GameGlobalData::AD_VEDIO, platform.Activity());
  SettleSdk();
  // A non-zero count shows that the reports did reach the queue, so the empty notes below mean
  // they were dropped, not that they never came.
  EXPECT_GT(Frame(), 0u);
  EXPECT_TRUE(notes.empty());
}

TEST_F(AdFlowTest, RewardedCloseReachesTheHubsVideoCommand) {
  StartAds();
  std::vector<std::any> heard;
  FakeCommand::Bind(
      ApplicationFacade::Instance(), {Commands::Video_Close},
      [&](const engine::Notification& note) { heard = note.BodyAs<std::vector<std::any>>(); });
  EXPECT_EQ(ShowVideo({AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed}), true);
  // The bound handler writes to the local `heard` by reference, so the facade is reset before that
  // variable goes out of scope.
  ApplicationFacade::ResetForTests();
  ASSERT_EQ(heard.size(), 2u);
  EXPECT_EQ(std::any_cast<std::string>(heard[0]), GameGlobalData::AD_VEDIO);
  EXPECT_TRUE(std::any_cast<bool>(heard[1]));
}

TEST(DorvoSDKAndroidStatics, FollowANewPlatform) {
  ResetServices();
  std::vector<engine::android::JavaCall> calls;
  // Each round has its own platform with its own call log. If the static call held on to the first
  // platform, the second round would count 0 instead of 1.
  for (int round = 0; round < 2; ++round) {
    engine::android::AndroidPlatform platform;
    engine::android::AndroidPlatform::SetCurrent(&platform);
    DorvoSDKAndroid::showVideoAd("v");
    ASSERT_TRUE(platform.WaitIdle(std::chrono::seconds(5)));
    EXPECT_EQ(platform.Ads().CallCount("showRewardVideoAds"), 1u) << "round " << round;
    // Cleared before `platform` is destroyed at the end of the round, so the current pointer
    // doesn't dangle.
    engine::android::AndroidPlatform::SetCurrent(nullptr);
  }
  ResetServices();
}
