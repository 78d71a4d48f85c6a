// The login command, bound by the daily features: what a start and a return from the
// background run, on the real managers and board.
#include <algorithm>

#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/rewards/TimeRefreshTask.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;
using Weight = PlaneMGiftHelper::CacheWeight;

class Login : public RewardsTest {
 protected:
  Login() { engine::Clock::UseFake(kMarch10Utc + 10 * kHour, 0); }
  void Send(const char* name) { ApplicationFacade::Instance().SendNotification(name); }
  static long Airdrops() {
    const PlaneMGiftHelper* helper = PlaneMGiftHelper::OfBoard();
    if (!helper) return -1;
    return std::count(helper->cacheList.begin(), helper->cacheList.end(), Weight::Airdrop);
  }
};

// A start refreshes the day and queues one airdrop box per saved airdrop entry, each
// time the queueing runs.
TEST_F(Login, AStartRefreshesTheDayAndQueuesTheSavedAirdropBoxes) {
  rewards_test::BootBoard();
  Store().SetString("DayRefreshTime", std::to_string(static_cast<int64_t>(kMarch10Utc - kDay)));
  TimeRefreshTask::Instance().Init();
  G::endlessLevelVideoCount = 3;
  G::planeAirdropGift = {3, 5, 7};

  Send(Commands::MAIN_LOGIN);
  EXPECT_EQ(G::endlessLevelVideoCount, 0) << "the day's counters refreshed";
  EXPECT_EQ(Airdrops(), 3);
  Send(Commands::PLANE_GIFT_AIRDROP_INIT);
  EXPECT_EQ(Airdrops(), 6);

  G::planeAirdropGift.clear();
  Send(Commands::PLANE_GIFT_AIRDROP_INIT);
  EXPECT_EQ(Airdrops(), 6) << "no saved entry, no box";
}

// A return from the background restarts the gold-level ticket countdown and redraws the
// main screen's gold-level state, in battle too.
TEST_F(Login, ABackgroundReturnRedrawsTheGoldLevelState) {
  G::inGame = true;
  engine::LogCapture capture;
  Send(Commands::MAIN_LOGIN_Background);
  EXPECT_EQ(Count(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE), 1);
  EXPECT_TRUE(capture.Contains("Background===================00", engine::LogLevel::Message));
  EXPECT_EQ(capture.Count(engine::LogLevel::Error), 0u);
}

}  // namespace
