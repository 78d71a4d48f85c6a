/*
 * Drives one rewarded video from start-up to payout inside a TestApp and compares four views of
 * it: the simulator's overlay state, the commands drawn from it, the reward callback and the
 * recorded notifications. The video length has to be set before ServicesStartup::Run, and frames
 * are stepped before the load is checked. The callback's result sits in an optional, so "not
 * called yet" stays distinct from "called with false".
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/android/AdOverlay.h"
#include "engine/render/Graphics.h"
#include "engine/testing/TestApp.h"
#include "game/services/ServicesStartup.h"
#include "tests/game/services/ServicesFixture.h"

using engine::android::AndroidPlatform;
using Tarnwick::AdManager;

// The desktop game's path: the application's own platform, a three-second simulated
// video drawn as an overlay, and the reward paid from the close one frame later.
TEST(AdOverlayFlow, VideoPlaysItsSecondsOnTheOverlayThenPays) {
  ResetServices();
  GameGlobalData::ResetFields();
  engine::testing::TestApp app;
  std::vector<std::string> notes;
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          [&](const engine::Notification& n) { notes.push_back(n.Name()); }, kServiceNotes));
  engine::android::AdSdkSimulator& sdk = AndroidPlatform::Current().Ads();
  engine::android::AdSdkOptions options = sdk.Options();
  options.videoSeconds = 3;
  sdk.SetOptions(options);

  ServicesStartup::Run(/*withOutSDK=*/false, nullptr);
  app.Step(3);
  ASSERT_TRUE(AdManager::Instance().IsLoad(GameGlobalData::AD_VEDIO, "offline"));

  std::optional<bool> paid;
  AdManager::Instance().ShowVideo(GameGlobalData::AD_VEDIO, "offline",
                                  [&](bool rewarded) { paid = rewarded; });
  app.Step(2);
  engine::android::AdOverlayState overlay = sdk.Overlay();
  ASSERT_TRUE(overlay.showing);
  EXPECT_GT(overlay.secondsLeft, 2.9f);
  engine::RecordingGraphics graphics;
  engine::android::DrawAdOverlay(graphics, overlay);
  ASSERT_FALSE(graphics.Commands().empty());
  EXPECT_EQ(graphics.Commands()[1].text, "Rewarded video");
  // With a little over 2.9 s left the label reads 3, so the fraction is not simply cut off.
  EXPECT_EQ(graphics.Commands()[2].text, "3");

  app.StepSeconds(1.5f);
  EXPECT_TRUE(sdk.Overlay().showing);
  EXPECT_FALSE(paid.has_value());

  // 1.5 s and 1.6 s make 3.1 s, just past the video's 3 s.
  app.StepSeconds(1.6f);
  app.Step(2);
  EXPECT_FALSE(sdk.Overlay().showing);
  EXPECT_EQ(paid, true);
  EXPECT_NE(std::find(notes.begin(), notes.end(), "Video_Close"), notes.end());
  ResetServices();
}
