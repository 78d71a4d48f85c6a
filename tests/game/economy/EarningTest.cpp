// Earning clocks: one payout per tick with the rest carried, the board tick's frame time
// and speed-up, the board's pause, and the engine's clamp of a long frame.
#include <gtest/gtest.h>

#include "engine/app/Application.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

// Checks how gold payouts follow from elapsed time, by reading the GOLD_UPDATE events that the
// fixture collects in heard. The timing tests boot a board, clear heard so that start-up events
// don't count, move time on and count what was paid. The parameterised cases call one target's
// clock directly while the board is paused; the others run application frames, so speed-up, pause
// and the long-frame clamp are part of the path.
class EarningTest : public BoardFixture {
 protected:
  std::vector<double> Payouts() const {
    std::vector<double> pays;
    for (const Heard& h : heard) {
      if (h.name == "GOLD_UPDATE") pays.push_back(std::any_cast<double>(h.body));
    }
    return pays;
  }
};

struct ClockCase {
  float period;
  std::vector<float> steps;
  int payouts;
  float carried;
};

class EarningClock : public EarningTest, public testing::WithParamInterface<ClockCase> {};

TEST_P(EarningClock, PaysOncePerStepAndCarriesTheRest) {
  const ClockCase& c = GetParam();
  Boot(SavedBoard{});
  PlaneMTarget* plane = TargetOn(0);
  Board().OnPause();  // only the steps below advance the clock
  heard.clear();
  plane->data.earningDistance = c.period;
  plane->curTime = 0;
  for (float step : c.steps) plane->OnEarning(step);
  EXPECT_EQ(static_cast<int>(Payouts().size()), c.payouts);
  EXPECT_NEAR(plane->curTime, c.carried, 1e-5f);
}

// A step pays at most once: 5 s over a period of 2 leaves 3, and a following step of 0 pays again
// and leaves 1. Reaching the period exactly pays (1 + 1), and a period of 0 neither pays nor
// gathers time.
INSTANTIATE_TEST_SUITE_P(Steps, EarningClock,
                         testing::Values(ClockCase{2, {5}, 1, 3}, ClockCase{2, {5, 0}, 2, 1},
                                         ClockCase{2, {1.999f}, 0, 1.999f},
                                         ClockCase{2, {1, 1}, 1, 0}, ClockCase{0, {5, 5}, 0, 0}));

TEST_F(EarningTest, PayoutIsEarningTimesPeriodTimesBuff) {
  Boot(SavedBoard{});  // aircraft 1: 2 gold a second every 5 s
  EarningBuffManager::Instance().AddList(0.5, 60, EarningBuffManager::AddType_Normal);
  heard.clear();
  app.StepSeconds(5.05f);
  ASSERT_EQ(Payouts().size(), 1u);
  EXPECT_DOUBLE_EQ(Payouts()[0], 2 * 5 * 1.5);
}

// At speed 2 the 5 s period takes 2.5 s: 2.45 s counts as 4.9 and pays nothing, 2.55 s counts as
// 5.1 and pays.
TEST_F(EarningTest, SpeedUpRunsTheClocksFaster) {
  Boot(SavedBoard{});
  Board().SetEarningTime(2);
  heard.clear();
  app.StepSeconds(2.45f);
  EXPECT_EQ(Payouts().size(), 0u);
  app.StepSeconds(0.1f);
  EXPECT_EQ(Payouts().size(), 1u);
}

TEST_F(EarningTest, PausedBoardEarnsNothing) {
  Boot(SavedBoard{});
  Board().OnPause();
  heard.clear();
  app.StepSeconds(12);
  EXPECT_TRUE(Payouts().empty());
  Board().OnResume();
  // Had the 12 paused seconds been kept, more than one payout would follow here.
  app.StepSeconds(5.05f);
  EXPECT_EQ(Payouts().size(), 1u);
}

TEST_F(EarningTest, ReturnFromTheBackgroundDoesNotPayTheAwayTime) {
  Boot(SavedBoard{});
  PlaneMTarget* plane = TargetOn(0);
  const float before = plane->curTime;
  heard.clear();
  app.App().Pause();
  app.App().Resume();
  app.App().Frame(3600);  // the first frame back reports the whole hour away
  EXPECT_TRUE(Payouts().empty());
  // Only the clock's growth is bounded, so its value after boot doesn't matter.
  EXPECT_LE(plane->curTime - before, 1.0f / 3 + 1e-4f);
}

TEST_F(EarningTest, GoldPerSecondSkipsClearedAircraftAndReadsUnits) {
  SavedBoard saved;
  saved.targets = R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":11}])";  // 2 and "1.59K"
  saved.unlockID = 11;
  saved.placeCount = PlacesAt(11);
  Boot(saved);
  EXPECT_NEAR(Board().GetEarningDuration(), 2 + 1590, 1e-3);
  Board().Remove(*TargetOn(0));
  EXPECT_NEAR(Board().GetEarningDuration(), 1590, 1e-3);
  EXPECT_EQ(Board().targetMgr()->GetList().size(), 1u) << "cleared: out of the snapshot at once";
  EXPECT_GE(CountHeard("TOP_BANNER_UPDATE_SECOND_GOLD"), 1);
}

}  // namespace
}  // namespace board_test
