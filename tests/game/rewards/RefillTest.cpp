// The refills of the gold-level tickets and of the lucky wheel's free spins: catch-up by
// whole periods, the countdown, the stop at the cap, the return from the background and a
// clock set back.
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/LuckDrawProxy.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace {

using G = GameGlobalData;

/// One of the two refills, seen through the same calls.
struct Refill {
  const char* name;
  int period;
  int& (*count)();
  double& (*anchor)();
  double& (*left)();
  void (*play)();
  bool (*counting)();
};

int& GoldCount() {
  return G::goldLevelFreeCount;
}
double& GoldAnchor() {
  return G::goldLevelRefreshTime;
}
double& GoldLeft() {
  return G::goldLevelCurTime;
}
void GoldPlay() {
  DailyFeatures::GoldLevel()->TimerPlay();
}
bool GoldCounting() {
  return DailyFeatures::GoldLevel()->IsCounting();
}
int& WheelCount() {
  return G::luckDrawFreeCount;
}
double& WheelAnchor() {
  return G::luckDrawRefreshTime;
}
double& WheelLeft() {
  return G::luckDrawCurTime;
}
void WheelPlay() {
  DailyFeatures::LuckDraw()->TimerPlay();
}
bool WheelCounting() {
  return DailyFeatures::LuckDraw()->IsCounting();
}

const Refill kGold{"tickets", 28800, GoldCount, GoldAnchor, GoldLeft, GoldPlay, GoldCounting};
const Refill kWheel{"spins", 21600, WheelCount, WheelAnchor, WheelLeft, WheelPlay, WheelCounting};

class Refills : public RewardsTest {
 protected:
  Refills() {
    G::levelID = 24;  // level number 25: the tickets refill
    EXPECT_NE(DailyFeatures::GoldLevel(), nullptr);
    EXPECT_NE(DailyFeatures::LuckDraw(), nullptr);
  }
};

// anchorAge: seconds since the anchor (0: no anchor; negative: the clock was set back).
struct CatchUpCase {
  const Refill* refill;
  double anchorAge;
  bool noAnchor;
  int countBefore;
  int countAfter;
  double anchorAfterAge;  // age of the anchor afterwards; ignored when the anchor is 0
  bool anchorCleared;
  double leftAfter;
  bool counting;
};
void PrintTo(const CatchUpCase& c, std::ostream* os) {
  *os << c.refill->name << " count " << c.countBefore << " anchor "
      << (c.noAnchor ? std::string("none") : std::to_string(c.anchorAge) + " s old");
}

class CatchUp : public Refills, public testing::WithParamInterface<CatchUpCase> {};

TEST_P(CatchUp, CreditsWholePeriodsAndKeepsThePartServed) {
  const CatchUpCase& c = GetParam();
  const Refill& r = *c.refill;
  r.count() = c.countBefore;
  r.anchor() = c.noAnchor ? 0 : Now() - c.anchorAge;
  r.play();
  EXPECT_EQ(r.count(), c.countAfter);
  if (c.anchorCleared) {
    EXPECT_EQ(r.anchor(), 0);
  } else {
    EXPECT_EQ(Now() - r.anchor(), c.anchorAfterAge);
    EXPECT_EQ(r.left(), c.leftAfter);
  }
  EXPECT_EQ(r.counting(), c.counting);
  EXPECT_EQ(r.count() < 0, false);
}

INSTANTIATE_TEST_SUITE_P(
    AnchorAges, CatchUp,
    testing::Values(
        // No anchor yet: a full period from now.
        CatchUpCase{&kGold, 0, true, 2, 2, 0, false, 28800, true},
        CatchUpCase{&kWheel, 0, true, 2, 2, 0, false, 21600, true},
        // Part of a period: nothing credited, the rest counts down.
        CatchUpCase{&kGold, 20000, false, 1, 1, 20000, false, 8800, true},
        CatchUpCase{&kWheel, 10000, false, 1, 1, 10000, false, 11600, true},
        // A period and a part: one credited, the part kept in the anchor.
        CatchUpCase{&kGold, 30000, false, 0, 1, 1200, false, 27600, true},
        CatchUpCase{&kWheel, 30000, false, 0, 1, 8400, false, 13200, true},
        // Exactly one period: credited now, a full period next.
        CatchUpCase{&kGold, 28800, false, 1, 2, 0, false, 28800, true},
        CatchUpCase{&kWheel, 21600, false, 1, 2, 0, false, 21600, true},
        // Two periods and a part.
        CatchUpCase{&kGold, 2 * 28800 + 100, false, 0, 2, 100, false, 28700, true},
        // More than the cap allows: exactly 3, no anchor, no countdown.
        CatchUpCase{&kGold, 60000, false, 1, 3, 0, true, 0, false},
        CatchUpCase{&kWheel, 70000, false, 1, 3, 0, true, 0, false},
        CatchUpCase{&kWheel, 10 * 21600, false, 0, 3, 0, true, 0, false},
        // Clock set back: no time passed, counting restarts from now, never negative.
        CatchUpCase{&kGold, -5000, false, 1, 1, 0, false, 28800, true},
        CatchUpCase{&kWheel, -3600, false, 0, 0, 0, false, 21600, true},
        // At the cap a stale anchor is dropped.
        CatchUpCase{&kGold, 50000, false, 3, 3, 0, true, 0, false},
        CatchUpCase{&kWheel, 50000, false, 3, 3, 0, true, 0, false}),
    [](const testing::TestParamInfo<CatchUpCase>& info) {
      const CatchUpCase& c = info.param;
      std::string age = c.noAnchor ? "none"
                                   : (c.anchorAge < 0 ? "ahead" + std::to_string(int(-c.anchorAge))
                                                      : std::to_string(int(c.anchorAge)));
      return std::string(c.refill->name) + "_age" + age + "_count" + std::to_string(c.countBefore);
    });

class BothRefills : public Refills, public testing::WithParamInterface<const Refill*> {};

TEST_P(BothRefills, CountdownCreditsAtEachPeriodEnd) {
  const Refill& r = *GetParam();
  r.count() = 1;
  r.anchor() = 0;
  r.play();
  const double start = r.anchor();
  Pass(r.period + 1);  // the tick that takes the seconds left below zero credits
  EXPECT_EQ(r.count(), 2);
  EXPECT_EQ(r.anchor(), start + r.period);
  EXPECT_TRUE(r.counting());
}

TEST_P(BothRefills, StopAtTheCapThenSpendStartsAFullPeriod) {
  const Refill& r = *GetParam();
  r.count() = 2;
  r.anchor() = 0;
  r.play();
  Pass(r.period + 1);
  ASSERT_EQ(r.count(), 3);
  EXPECT_FALSE(r.counting()) << "the countdown stops at the cap";
  EXPECT_EQ(r.anchor(), 0);

  Pass(5000);      // idle at the cap for a while
  r.count() -= 1;  // spent
  r.play();
  EXPECT_EQ(r.count(), 2) << "the spent one is not refunded at once";
  EXPECT_TRUE(r.counting());
  EXPECT_EQ(r.anchor(), Now());
  EXPECT_EQ(r.left(), r.period);
}

TEST_P(BothRefills, SpendWhileCountingKeepsTheRunningCountdown) {
  const Refill& r = *GetParam();
  r.count() = 2;
  r.anchor() = 0;
  r.play();
  Pass(1000);
  const double left = r.left();
  r.count() -= 1;
  r.play();
  EXPECT_EQ(r.left(), left);
  EXPECT_EQ(r.count(), 1);
}

TEST_P(BothRefills, ReturnFromTheBackgroundCatchesUp) {
  const Refill& r = *GetParam();
  r.count() = 1;
  r.anchor() = 0;
  r.play();
  const double start = r.anchor();
  Pass(100);
  Away(r.period);  // in the background: the wall clock moves, no frames run
  ApplicationFacade::Instance().SendNotification(Commands::MAIN_LOGIN_Background);
  EXPECT_EQ(r.count(), 2);
  EXPECT_EQ(r.anchor(), start + r.period);
  EXPECT_EQ(r.left(), r.period - 100);
  EXPECT_TRUE(r.counting());
}

TEST_P(BothRefills, ClockSetBackDuringTheCountdownNeverTakesAway) {
  const Refill& r = *GetParam();
  r.count() = 1;
  r.anchor() = 0;
  r.play();
  engine::Clock::SetUnixSeconds(Now() - 2 * kDay);
  ApplicationFacade::Instance().SendNotification(Commands::MAIN_LOGIN_Background);
  EXPECT_EQ(r.count(), 1);
  EXPECT_EQ(r.anchor(), Now());
  EXPECT_EQ(r.left(), r.period);
}

INSTANTIATE_TEST_SUITE_P(TicketsAndSpins, BothRefills, testing::Values(&kGold, &kWheel),
                         [](const testing::TestParamInfo<const Refill*>& info) {
                           return std::string(info.param->name);
                         });

TEST_F(Refills, TicketCountdownTellsTheSecondsLeftAndRefreshesTheMainScreen) {
  GoldLevelProxy& proxy = *DailyFeatures::GoldLevel();
  std::vector<double> seen;
  proxy.onUpdate = [&](double left) { seen.push_back(left); };
  G::goldLevelFreeCount = 1;
  G::goldLevelRefreshTime = Now() - (28800 - 3);
  proxy.TimerPlay();
  Pass(4);
  EXPECT_EQ(seen, (std::vector<double>{2, 1, 0, -1}));
  EXPECT_EQ(G::goldLevelFreeCount, 2);
  EXPECT_EQ(Count(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE), 1);
  EXPECT_TRUE(log.Contains("$$$$$$$$$2", engine::LogLevel::Message));
}

TEST_F(Refills, NoTicketsRefillBelowLevelTwenty) {
  G::levelID = 18;  // level number 19
  G::goldLevelFreeCount = 0;
  G::goldLevelRefreshTime = Now() - 3 * 28800;
  DailyFeatures::GoldLevel()->TimerPlay();
  EXPECT_EQ(G::goldLevelFreeCount, 0);
  EXPECT_FALSE(DailyFeatures::GoldLevel()->IsCounting());
  G::levelID = 19;  // level number 20
  DailyFeatures::GoldLevel()->TimerPlay();
  EXPECT_EQ(G::goldLevelFreeCount, 3);
}

TEST_F(Refills, ResetTimerLogsOnlyWhenACountdownIsHeld) {
  GoldLevelProxy& proxy = *DailyFeatures::GoldLevel();
  proxy.ResetTimer();
  EXPECT_FALSE(log.Contains("Background================== !null"));
  G::goldLevelFreeCount = 2;
  proxy.TimerPlay();
  proxy.ResetTimer();
  EXPECT_TRUE(log.Contains("Background================== !null"));
  EXPECT_FALSE(proxy.IsCounting());
}

TEST_F(Refills, VideoEntryDoesNotSpendATicketCreditedDuringTheVideo) {
  GoldLevelProxy& proxy = *DailyFeatures::GoldLevel();
  G::goldLevelFreeCount = 0;
  G::goldLevelRefreshTime = Now() - (28800 - 10);
  proxy.TimerPlay();
  Pass(30);  // the video plays; a ticket is credited meanwhile
  ASSERT_EQ(G::goldLevelFreeCount, 1);
  EXPECT_FALSE(proxy.EnterGoldLevel(true));
  EXPECT_EQ(G::goldLevelFreeCount, 1);
  EXPECT_TRUE(proxy.EnterGoldLevel(false));
  EXPECT_EQ(G::goldLevelFreeCount, 0);
  EXPECT_TRUE(proxy.IsCounting());
  EXPECT_FALSE(proxy.EnterGoldLevel(false)) << "no ticket left";
}

}  // namespace
