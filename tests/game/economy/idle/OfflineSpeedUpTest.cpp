// Offline earnings (the 300 s minimum, the 3 h cap, the VIP cap, the boxes) and the
// speed-up bank (purchases, the one-second countdown, the factor on the board).
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>

#include "game/core/GameUtils.h"
#include "game/core/MergeUtils.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

class Offline : public IdleFixture {
 protected:
  void AwayFor(double seconds) {
    Store().SetString("MergeOffline",
                      GameUtils::RoundTripText(MergeUtils::GetCurrentTimeStamp() - seconds));
  }
  /// The credited seconds, or -1 when the check paid nothing.
  int Check() {
    int credited = -1;
    OfflineMgr::Instance().CheckOfflineEarning([&](int s) { credited = s; });
    return credited;
  }
};

struct AwayCase {
  double away;
  int vipCap;
  int credited;  // -1: nothing
  int boxes;
};

class OfflineAway : public Offline, public ::testing::WithParamInterface<AwayCase> {};

TEST_P(OfflineAway, CreditsClampedSecondsAndOneBoxPerFiveMinutes) {
  const AwayCase c = GetParam();
  // Twelve free places (level 14 opens them), so every box finds one.
  BootIdle(With(12, 0, kOneAircraft, 14));
  daily.vipCap = c.vipCap;
  AwayFor(c.away);
  EXPECT_EQ(Check(), c.credited);
  EXPECT_EQ(static_cast<int>(Boxes().size()), c.boxes);
  if (c.credited > 0) {
    EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(),
                     c.credited * Board().GetEarningDuration());
    for (auto [place, kind] : Boxes()) EXPECT_EQ(kind, PlaneMGiftHelper::kRewardBox);
  }
}

INSTANTIATE_TEST_SUITE_P(Absences, OfflineAway,
                         ::testing::Values(AwayCase{299, 0, -1, 0}, AwayCase{300, 0, 300, 1},
                                           AwayCase{899, 0, 899, 2}, AwayCase{7200, 0, 7200, 6},
                                           AwayCase{5 * 3600, 3 * 3600, 10800, 6},
                                           AwayCase{5 * 3600, 4 * 3600, 14400, 6},
                                           AwayCase{-50, 0, -1, 0},
                                           // A stamp before 1970 is no time the game saves.
                                           AwayCase{1e12, 0, -1, 0}));

TEST_F(Offline, NothingOnAFirstRunOrAnEmptyBoard) {
  BootIdle(SavedBoard{});
  EXPECT_EQ(Check(), -1) << "never saved";
  AwayFor(1000);
  Board().Remove(*Board().targetMgr()->GetList().front());
  EXPECT_EQ(Check(), -1) << "no aircraft";
}

TEST_F(Offline, ASecondReturnBeforeTheClaimAddsToTheUnclaimedEarning) {
  BootIdle(With(12, 0, kOneAircraft, 14));
  const double perSecond = Board().GetEarningDuration();
  AwayFor(600);
  ASSERT_EQ(Check(), 600);
  EXPECT_EQ(Boxes().size(), 2u);
  AwayFor(900);  // back in the background before the popup was claimed
  EXPECT_EQ(Check(), 1500) << "the popup offers both absences";
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(), 1500 * perSecond);
  EXPECT_EQ(Boxes().size(), 5u) << "and the boxes of both";

  const double before = GameGlobalData::gold;
  Send("COIN_OFFLINE_ADD");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, before + 1500 * perSecond);
  AwayFor(300);
  EXPECT_EQ(Check(), 300) << "after the claim an absence starts afresh";
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(), 300 * perSecond);
}

// What an earlier run offered and left unclaimed: offered by the first check, alone or
// with a new absence, paid once; a saved amount that is not one is logged and dropped,
// one above what its seconds of the board's earning pay is logged and cut to that.
struct SavedOfferCase {
  const char* name;
  const char* gold;
  int seconds;
  double away;
  int credited;  // -1: nothing
  int errors;
  const char* offered = nullptr;  // what is offered for the saved amount, when not itself
};

void PrintTo(const SavedOfferCase& c, std::ostream* os) { *os << c.name; }

class SavedOffer : public Offline, public ::testing::WithParamInterface<SavedOfferCase> {};

TEST_P(SavedOffer, IsOfferedByTheFirstCheckAndGoesWithItsClaim) {
  const SavedOfferCase c = GetParam();
  BootIdle(With(6, 0));
  const double perSecond = Board().GetEarningDuration();
  Store().SetString("MergeOfflineEarning", c.gold);
  Store().SetInt("MergeOfflineSeconds", c.seconds);
  AwayFor(c.away);
  EXPECT_EQ(Check(), c.credited);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), static_cast<std::size_t>(c.errors));
  if (c.credited < 0) return;
  const double saved = c.offered                        ? std::stod(c.offered)
                       : c.errors == 0 && c.seconds > 0 ? std::stod(c.gold)
                                                        : 0;
  const double fresh = c.away >= 300 ? c.away * perSecond : 0;
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(), saved + fresh);
  EXPECT_EQ(Store().GetInt("MergeOfflineSeconds", 0), c.credited) << "the sum is saved";

  const double before = GameGlobalData::gold;
  Send("COIN_OFFLINE_ADD");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, before + saved + fresh);
  EXPECT_FALSE(Store().HasKey("MergeOfflineEarning"));
  EXPECT_FALSE(Store().HasKey("MergeOfflineSeconds"));
  AwayFor(0);  // the save that showed the popup
  EXPECT_EQ(Check(), -1) << "claimed once";
}

INSTANTIATE_TEST_SUITE_P(
    Offers, SavedOffer,
    // The board earns 2 gold a second: 1200 s pay 2400. The board may have changed since
    // the offer was saved: 12 places of the highest aircraft (2 gold a second) pay 28800.
    ::testing::Values(SavedOfferCase{"Alone", "2400", 1200, 100, 1200, 0},
                      SavedOfferCase{"WithANewAbsence", "2400", 1200, 600, 1800, 0},
                      SavedOfferCase{"ClockSetBack", "2400", 1200, -3600, 1200, 0},
                      SavedOfferCase{"OfAFullBoard", "28800", 1200, 100, 1200, 0},
                      SavedOfferCase{"AboveAFullBoard", "1e30", 1200, 600, 1800, 1, "28800"},
                      SavedOfferCase{"NotANumber", "lots", 1200, 100, -1, 1},
                      SavedOfferCase{"NegativeGold", "-5", 1200, 600, 600, 1},
                      SavedOfferCase{"NoSeconds", "5000", 0, 100, -1, 1}),
    [](const ::testing::TestParamInfo<SavedOfferCase>& info) {
      return std::string(info.param.name);
    });

TEST_F(Offline, GoldIgnoresBuffsAndSpeedUp) {
  BootIdle(With(6, 2, R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":2}])", 2));
  EarningBuffManager::Instance().AddListAndStart(5, 3600);
  Board().SetEarningTime(2);
  AwayFor(600);
  ASSERT_EQ(Check(), 600);
  const double perSecond =
      Board().datas()[0].EarningPerSecond() + Board().datas()[1].EarningPerSecond();
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().curOfflineEarning(), 600 * perSecond);
  EXPECT_DOUBLE_EQ(OfflineMgr::Instance().GetOfflineByTime(10), 10 * perSecond);
}

TEST_F(Offline, BoxesWithoutAPlaceQueueAndDropLater) {
  // Six places, two locked, aircraft on 0 and 1: two free places.
  BootIdle(With(6, 2, R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1}])"));
  AwayFor(7200);
  ASSERT_EQ(Check(), 7200);
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Helper().cacheList,
            (std::list<PlaneMGiftHelper::CacheWeight>(4, PlaneMGiftHelper::CacheWeight::Low)));
  // Below level 6 no common timer runs; the queued boxes still drop once places free.
  Board().UnlockPlace(4);
  app.StepSeconds(1);
  EXPECT_EQ(Boxes().size(), 6u);
  EXPECT_TRUE(Helper().cacheList.empty());
}

class SpeedUp : public IdleFixture {
 protected:
  SpeedUp() {
    GameGlobalData::speedupTime = 0;
    GameGlobalData::speedUpRate = 1;
  }
  void Buy() { Send("TIMER_SPEED_UP", std::vector<int>{150, 2}); }
};

TEST_F(SpeedUp, PurchaseShowsOneSecondLessAndSetsTheFactor) {
  BootIdle(SavedBoard{});
  Buy();
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 149);
  EXPECT_FLOAT_EQ(GameGlobalData::speedUpRate, 2);
  EXPECT_FLOAT_EQ(Board().earningSpeedRate(), 2);
  EXPECT_GE(CountHeard("TOP_BANNER_UPDATE_SECOND_GOLD"), 1);

  app.StepSeconds(49);
  EXPECT_NEAR(GameGlobalData::speedupTime, 100, 1);
  Send("TIMER_SPEED_UP", std::vector<int>{150, 3});
  EXPECT_NEAR(GameGlobalData::speedupTime, 249, 1);
  EXPECT_FLOAT_EQ(GameGlobalData::speedUpRate, 2) << "a running speed-up keeps its factor";
}

TEST_F(SpeedUp, BankRunsOutAndTheBoardReturnsToNormalPace) {
  BootIdle(SavedBoard{});
  Send("TIMER_SPEED_UP", std::pair<int, int>{3, 2});
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 2);
  const int banner = CountHeard("TOP_BANNER_UPDATE_SECOND_GOLD");
  app.StepSeconds(1.05f);
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 1);
  EXPECT_FLOAT_EQ(Board().earningSpeedRate(), 2);
  app.StepSeconds(1.0f);
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 0);
  EXPECT_FLOAT_EQ(GameGlobalData::speedUpRate, 1);
  EXPECT_FLOAT_EQ(Board().earningSpeedRate(), 1);
  EXPECT_EQ(CountHeard("TOP_BANNER_UPDATE_SECOND_GOLD"), banner + 1);
  const int redraws = CountIdle("MAIN_VIEW_SET_SPEED_UP");
  app.StepSeconds(3);
  EXPECT_EQ(CountIdle("MAIN_VIEW_SET_SPEED_UP"), redraws) << "the countdown stopped";
  EXPECT_TRUE(GameTimerHelper::Instance().HasTimer(GameTimers::GAMETIMER_SPEED_UP));
}

TEST(EconomyDailyFeatures, MissingOneThrowsNamingIt) {
  Port<EconomyDailyFeatures>::Reset();
  EXPECT_THROW(
      {
        try {
          Port<EconomyDailyFeatures>::Get();
        } catch (const std::logic_error& e) {
          EXPECT_NE(std::string(e.what()).find("EconomyDailyFeatures"), std::string::npos);
          throw;
        }
      },
      std::logic_error);
}

TEST_F(SpeedUp, EmptyBankAtStartStaysEmptyAndKicksTheRefills) {
  BootIdle(SavedBoard{});
  Send("TIMER_SPEED_UP_INT");
  Send("TIMER_SPEED_UP_INT");  // the named timer is registered once
  EXPECT_EQ(daily.luckDrawPlays, 2);
  app.StepSeconds(2);
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 0);
  EXPECT_FLOAT_EQ(GameGlobalData::speedUpRate, 1);
}

TEST_F(SpeedUp, MalformedPurchaseIsIgnored) {
  BootIdle(SavedBoard{});
  Send("TIMER_SPEED_UP", 150);
  Send("TIMER_SPEED_UP", std::vector<int>{150});
  Send("TIMER_SPEED_UP", std::vector<int>{-5, 2});
  EXPECT_DOUBLE_EQ(GameGlobalData::speedupTime, 0);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 3u);
}

}  // namespace
}  // namespace idle_test
