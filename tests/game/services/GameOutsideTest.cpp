// The game's own outside for the screens: rewarded videos go to the ad manager's video
// placement with the screen's tag, through the simulated publisher SDK.
#include <gtest/gtest.h>

#include <optional>

#include "engine/testing/TestApp.h"
#include "game/services/GameOutside.h"
#include "game/services/ServicesStartup.h"
#include "tests/game/services/ServicesFixture.h"

using engine::android::AndroidPlatform;

namespace {

TEST(GameOutside, AScreensVideoPlaysOnTheSimulatedSdkAndPaysAfterItsClose) {
  ResetServices();
  GameGlobalData::ResetFields();
  engine::testing::TestApp app;
  std::vector<Note> notes;
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(notes, kServiceNotes));
  engine::android::AdSdkSimulator& sdk = AndroidPlatform::Current().Ads();
  engine::android::AdSdkOptions options = sdk.Options();
  options.videoSeconds = 2;
  sdk.SetOptions(options);
  GameOutside outside;
  EXPECT_FALSE(outside.IsVideoLoaded("speedup")) << "nothing loaded before the SDK starts";

  ServicesStartup::Run(/*withOutSDK=*/false, nullptr);
  app.Step(3);  // each frame waits for the SDK's threads first
  ASSERT_TRUE(outside.IsVideoLoaded("speedup"));
  std::optional<bool> paid;
  outside.ShowVideo("speedup", [&](bool rewarded) { paid = rewarded; });
  app.Step(2);
  EXPECT_TRUE(sdk.Overlay().showing);
  EXPECT_FALSE(paid.has_value());
  app.StepSeconds(2.5f);
  app.Step(2);
  EXPECT_EQ(paid, true);
  EXPECT_EQ(engine::testing::CountHeard(notes, "Video_Close"), 1);
  ResetServices();
}

}  // namespace
