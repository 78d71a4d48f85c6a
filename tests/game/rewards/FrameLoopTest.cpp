// The daily features on the running frame loop: the timer service steps with the frame
// time and the fake wall clock moves with each frame.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/testing/NotificationRecorder.h"
#include "engine/testing/TestApp.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "game/core/startup/GameModules.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/NoticeManager.h"
#include "game/rewards/RewardsModule.h"
#include "game/rewards/SignInManager.h"
#include "game/services/AnalyzeManager.h"

namespace {

using G = GameGlobalData;

// 2026-03-10 23:59:57 in UTC+8.
constexpr double kLateEvening = 1773100800.0 - 8 * 3600 + 86400 - 3;

// Real modules run on simulated frames of 0.25 s, starting three seconds before local midnight. A
// recorder keeps the dot and gold-level notifications in the order sent, and the tests read the
// outcome from that list or from the globals.
class FrameLoop : public testing::Test {
 protected:
  FrameLoop()
      : app({.seed = 3,
             .unixSeconds = kLateEvening,
             .utcOffsetSeconds = 8 * 3600,
             .frameSeconds = 0.25f}) {
    // Globals and singletons are reset before anything is installed, so the modules start without
    // values from an earlier test.
    G::ResetFields();
    Singletons::ResetAll();
    DailyFeatures::Install();
    // Registered before the modules start, so that what they send while starting is recorded too.
    // A body that is not an int is kept as -1, which matches no dot.
    ApplicationFacade::Instance().RegisterMediator(
        std::make_unique<engine::testing::NotificationRecorder>(
            [this](const engine::Notification& n) {
              seen.emplace_back(n.Name(), n.BodyNumber<int>().value_or(-1));
            },
            std::vector<std::string>{Mediators::NOTICE_SHOW, Mediators::NOTICE_SHOW_CLOSE,
                                     Mediators::MAIN_VIEW_GOLD_LEVEL_STATE},
            "DotRecorder"));
    StartModules({&RewardsModule()});
  }
  ~FrameLoop() override {
    Singletons::ResetAll();
    G::ResetFields();
  }
  /// The last state sent for a dot: 1 shown, 0 hidden, -1 never sent.
  int Dot(int type) const {
    // Searched from the newest entry back, so the first match is the current state. Gold-level
    // notifications are skipped because their body is not a dot's number.
    for (auto it = seen.rbegin(); it != seen.rend(); ++it) {
      if (it->second == type && it->first != Mediators::MAIN_VIEW_GOLD_LEVEL_STATE) {
        return it->first == Mediators::NOTICE_SHOW ? 1 : 0;
      }
    }
    return -1;
  }

  engine::testing::TestApp app;
  std::vector<std::pair<std::string, int>> seen;
};

// One second brings the clock to 23:59:58, still the day of the claim. Three more bring it to
// 00:00:01, and the dot must return without a restart or a login.
TEST_F(FrameLoop, SignInDotReturnsAtLocalMidnight) {
  ASSERT_EQ(SignInManager::Instance().Signin(1), 1);
  app.StepSeconds(1.0f);
  EXPECT_EQ(Dot(0), 0) << "claimed today";
  app.StepSeconds(3.0f);  // past 00:00 local
  EXPECT_EQ(Dot(0), 1) << "a new local day";
}

TEST_F(FrameLoop, TicketCountdownCreditsOnFramesAndStopsAtTheCap) {
  G::levelID = 24;
  G::goldLevelFreeCount = 2;
  // Places the start of the 28800 s wait 28798 s in the past, so 2 s remain and the 4 s stepped
  // below are enough to finish it.
  G::goldLevelRefreshTime = std::floor(engine::Clock::UnixSeconds()) - (28800 - 2);
  GoldLevelProxy* proxy = DailyFeatures::GoldLevel();
  ASSERT_NE(proxy, nullptr);
  proxy->TimerPlay();
  ASSERT_TRUE(proxy->IsCounting());
  app.StepSeconds(4.0f);
  // The third ticket reaches the cap, so the countdown stops and its start time goes back to 0
  // instead of beginning another wait.
  EXPECT_EQ(G::goldLevelFreeCount, 3);
  EXPECT_FALSE(proxy->IsCounting());
  EXPECT_EQ(G::goldLevelRefreshTime, 0);
  int refreshes = 0;
  // Adds 1 for each matching name; the credit must redraw the main screen once, not on every
  // frame.
  for (const auto& [name, body] : seen) refreshes += name == Mediators::MAIN_VIEW_GOLD_LEVEL_STATE;
  EXPECT_EQ(refreshes, 1);
}

}  // namespace
