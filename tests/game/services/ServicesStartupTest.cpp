/*
 * Runs ServicesStartup with the SDK, without it, with the host's test switches on and with no
 * platform at all, then checks who was called and which modes were set. The host's answers must be
 * set before Run. The SDK's report arrives later, so the tests wait with SettleSdk and then drain
 * the main queue with Frame before looking at the ads. The last test covers the lookup of
 * protocols by key and type.
 */
#include <gtest/gtest.h>

#include "game/services/ProtocolHandle.h"
#include "game/services/ServicesStartup.h"
#include "tests/game/services/ServicesFixture.h"

using Tarnwick::AdManager;
using Tarnwick::AnalyzeSdk;

namespace {
class StartupTest : public ServicesTest {
 protected:
  void SetHost(bool adTest, bool umTest) {
    engine::android::HostAnswers answers;
    answers.adTest = adTest;
    answers.umTest = umTest;
    answers.googleAdsId = "gaid-1";
    platform.Host().SetAnswers(answers);
  }
};
}  // namespace

TEST_F(StartupTest, WithoutTheSdkNothingAsksTheHostAndAdsAreInTestMode) {
  SetHost(false, false);
  ServicesStartup::Run(/*withOutSDK=*/true, nullptr);
  GameGlobalData::WithOutSDK = true;
  SettleSdk();
  Frame();
  EXPECT_TRUE(platform.Host().Calls().empty());
  EXPECT_TRUE(platform.Ads().Calls().empty());
  EXPECT_TRUE(AdManager::Instance().isTest);
  EXPECT_TRUE(AnalyzeSdk::Instance().IsTestUm);
  EXPECT_FALSE(GameGlobalData::InitAd);
  // The host would answer gaid-1, so an empty id shows that it was not asked.
  EXPECT_EQ(GameGlobalData::GetGaid(), "");
}

TEST_F(StartupTest, WithTheSdkTheFirstLoadsFollowItsStart) {
  SetHost(false, false);
  ServicesStartup::Run(false, nullptr);
  // Run returns before the SDK's start has reached the game. InitAd and the first two loads follow
  // once the queue is drained.
  EXPECT_FALSE(GameGlobalData::InitAd) << "not before the SDK reports";
  SettleSdk();
  Frame();
  EXPECT_TRUE(GameGlobalData::InitAd);
  EXPECT_EQ(platform.Ads().CallCount("loadRewardVideoAds"), 1u);
  EXPECT_EQ(platform.Ads().CallCount("loadInterstitialAds"), 1u);
  EXPECT_FALSE(AnalyzeSdk::Instance().IsTestUm);
  EXPECT_TRUE(platform.Analytics().IsStarted());
  EXPECT_EQ(GameGlobalData::GetGaid(), "gaid-1");
}

TEST_F(StartupTest, HostTestSwitchesKeepTheSdkAndAnalyticsOff) {
  SetHost(true, true);
  ServicesStartup::Run(false, nullptr);
  SettleSdk();
  Frame();
  EXPECT_TRUE(AdManager::Instance().isTest);
  EXPECT_TRUE(platform.Ads().Calls().empty());
  EXPECT_FALSE(platform.Analytics().IsStarted());
}

TEST_F(StartupTest, NoPlatformFallsBackToTestModeWithAnError) {
  engine::android::AndroidPlatform::SetCurrent(nullptr);
  ServicesStartup::Run(false, nullptr);
  EXPECT_TRUE(log.Contains("no Android platform is running", engine::LogLevel::Error));
  EXPECT_TRUE(AdManager::Instance().isTest);
  EXPECT_TRUE(AnalyzeSdk::Instance().IsTestUm);
}

TEST_F(ServicesTest, ProtocolRequestsReachOnlyAProtocolOfTheirType) {
  using namespace Tarnwick::Protocol;
  ProtocolHandle& handle = ProtocolHandle::Instance();
  // A request for a key with nothing registered is dropped without a log line.
  handle.Request(7u, GameBaseLoadVO{});
  EXPECT_TRUE(log.Entries().empty());
  handle.Register<GameBaseLoadProtocol, GameBaseLoadVO>(7u);
  handle.Request(7u, GameBaseLoadVO{});
  EXPECT_TRUE(log.Contains("@@@@"));
  // The key is known, but an int is not the registered GameBaseLoadVO, so this is logged as an
  // error.
  handle.Request(7u, 3);
  EXPECT_TRUE(log.Contains("Key:7 does not match T:", engine::LogLevel::Error));
  // Takes the registration back out so that it does not reach later tests.
  ProtocolHandle::ResetForTests();
}
