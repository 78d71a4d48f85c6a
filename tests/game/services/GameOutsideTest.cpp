// The game's own outside for the screens: rewarded videos go to the ad manager's video
// placement with the screen's tag, through the simulated publisher SDK.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "engine/testing/TestApp.h"
#include "game/services/GameOutside.h"
#include "game/services/ServicesStartup.h"
#include "tests/game/services/ServicesFixture.h"

using engine::android::AndroidPlatform;

namespace {

void Frames(engine::testing::TestApp& app, int count) {
  for (int i = 0; i < count; ++i) {
    ASSERT_TRUE(AndroidPlatform::Current().WaitIdle(std::chrono::seconds(5)));
    app.Step();
  }
}

TEST(GameOutside, AScreensVideoPlaysOnTheSimulatedSdkAndPaysAfterItsClose) {
  ResetServices();
  GameGlobalData::ResetFields();
  engine::testing::TestApp app;
  std::vector<std::string> notes;
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          [&](const engine::Notification& n) { notes.push_back(n.Name()); }, kServiceNotes));
  engine::android::AdSdkSimulator& sdk = AndroidPlatform::Current().Ads();
  engine::android::AdSdkOptions options = sdk.Options();
  options.videoSeconds = 2;
  sdk.SetOptions(options);
  GameOutside outside;
  EXPECT_FALSE(outside.IsVideoLoaded("speedup")) << "nothing loaded before the SDK starts";

  ServicesStartup::Run(/*withOutSDK=*/false, nullptr);
  Frames(app, 3);
  ASSERT_TRUE(outside.IsVideoLoaded("speedup"));
  std::optional<bool> paid;
  outside.ShowVideo("speedup", [&](bool rewarded) { paid = rewarded; });
  Frames(app, 2);
  EXPECT_TRUE(sdk.Overlay().showing);
  EXPECT_FALSE(paid.has_value());
  app.StepSeconds(2.5f);
  Frames(app, 2);
  EXPECT_EQ(paid, true);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "Video_Close"), notes.end());
  ResetServices();
}

}  // namespace
