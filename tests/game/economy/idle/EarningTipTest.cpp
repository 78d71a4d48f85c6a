// Earning tips (pooled texts over paying aircraft) and the aircraft-upgrade odds.
#include "engine/base/Random.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

// Covers two separate managers. Tips are taken from a pool into a waiting list, moved to the live
// list by the board's tick, shown one after another and given back to the pool when finished, so
// the tests follow them by the sizes of those three containers. The upgrade odds are a counter
// that advances with each purchase once a login has started it. Both managers are singletons, and
// the odds tests reset theirs before and after use.
class EarningTips : public IdleFixture {
 protected:
  EarningTipMgr& Tips() { return EarningTipMgr::Instance(); }
  // Counts active tips in the live list; those still waiting in cachelist are not included.
  int Visible() {
    int n = 0;
    for (const auto& r : Tips().list) n += r && r->GetGameObject().ActiveSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(EarningTips, TipsAppearOneAfterAnotherAndGoBackToThePool) {
  BootIdle(SavedBoard{});
  for (int i = 0; i < 6; ++i) Tips().ShowTip({float(i), 1, 0}, "1.5K");
  EXPECT_EQ(Tips().cachelist.size(), 6u);
  app.Step();  // the board tick moves them to the list
  EXPECT_EQ(Tips().list.size(), 6u);
  EXPECT_TRUE(Tips().cachelist.empty());

  std::vector<int> shown;
  for (int frame = 0; frame < 200; ++frame) {
    app.Step();
    // Notes a count just when it differs from the last one, so more than two entries mean that the
    // tips came and went in stages.
    if (shown.empty() || shown.back() != Visible()) shown.push_back(Visible());
  }
  EXPECT_GT(shown.size(), 2u) << "not all at once";
  EXPECT_TRUE(Tips().list.empty()) << "all recycled by 1.8 + 0.6 s";
  // Six handed out and six back: a lost tip would give fewer, one returned twice more.
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<PlaneEarningTip>()->Count(), 6);
}

TEST_F(EarningTips, TipShowsTheTextAboveTheAircraft) {
  BootIdle(SavedBoard{});
  engine::Random::Shared().Seed(7);
  Tips().ShowTip({1.5f, -2, 0}, "12.3K");
  // Read from the waiting list, because no tick has moved the tip to the live list yet.
  PlaneEarningTip* tip = dynamic_cast<PlaneEarningTip*>(Tips().cachelist.front().Get());
  ASSERT_NE(tip, nullptr);
  ASSERT_TRUE(tip->txtContent);
  EXPECT_EQ(tip->txtContent->GetText(), "12.3K");
  ASSERT_TRUE(tip->rectTran);
  // One world unit is 100 units on the canvas: 1.5 becomes 150 and -2 becomes -200.
  EXPECT_NEAR(tip->rectTran->AnchoredPosition().x, 150, 1e-3f);
  EXPECT_NEAR(tip->rectTran->AnchoredPosition().y, -200, 1e-3f);
}

TEST_F(EarningTips, BattleStartRecyclesEveryTipAtOnce) {
  BootIdle(SavedBoard{});
  for (int i = 0; i < 4; ++i) Tips().ShowTip({0, 0, 0}, "1");
  app.Step();
  // Leaves four tips in the live list and one waiting, so OnClear has to empty both to bring the
  // pool to 5.
  Tips().ShowTip({0, 0, 0}, "1");  // handed out after the last tick
  Tips().OnClear();
  EXPECT_TRUE(Tips().list.empty());
  EXPECT_TRUE(Tips().cachelist.empty());
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<PlaneEarningTip>()->Count(), 5);
  // Longer than a tip's 2.4 s, so an animation that survived the clear would return its tip again
  // and raise the count.
  app.StepSeconds(3);  // nothing left running comes back
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<PlaneEarningTip>()->Count(), 5);
}

TEST_F(EarningTips, PayoutIsMultipliedByTheBuffAndShowsATip) {
  BootIdle(SavedBoard{});
  EarningBuffManager::Instance().AddListAndStart(1, 3600);  // x2
  const MergeTargetData& one = Board().datas()[0];
  const double gold = GameGlobalData::gold;
  // Just past one earning interval, enough for a single payout.
  app.StepSeconds(one.earningDistance + 0.1f);
  EXPECT_NEAR(GameGlobalData::gold - gold, 2 * one.EarningPerSecond() * one.earningDistance, 1e-6);
  EXPECT_EQ(Tips().list.size() + Tips().cachelist.size(), 1u);
}

// unlockID is the best level reached, bought the level just purchased, and offered the level
// GetNextId should return.
struct NextIdCase {
  int unlockID;
  int bought;
  int offered;
};

class PlaneUpNextId : public ::testing::TestWithParam<NextIdCase> {};

TEST_P(PlaneUpNextId, OffersFourLevelsUpButTwoBelowTheBest) {
  PlaneUpManager::ResetForTests();
  GameGlobalData::unlockID = GetParam().unlockID;
  EXPECT_EQ(PlaneUpManager::Instance().GetNextId(GetParam().bought), GetParam().offered);
  PlaneUpManager::ResetForTests();
}

// The result is the smaller of bought + 4 and unlockID - 2. For {6, 1} that is min(5, 4) = 4, for
// {20, 5} it is min(9, 18) = 9, and for {3, 1} it is 1, the level bought itself.
INSTANTIATE_TEST_SUITE_P(Offers, PlaneUpNextId,
                         ::testing::Values(NextIdCase{6, 1, 4}, NextIdCase{20, 5, 9},
                                           NextIdCase{10, 1, 5}, NextIdCase{3, 1, 1}));

class PlaneUp : public ::testing::Test {
 protected:
  PlaneUp() {
    PlaneUpManager::ResetForTests();
    GameGlobalData::unlockID = 20;
  }
  ~PlaneUp() override { PlaneUpManager::ResetForTests(); }
  PlaneUpManager& Odds() { return PlaneUpManager::Instance(); }
  // Every check counts as one purchase and moves the odds on, so asking twice is not the same as
  // asking once.
  std::vector<bool> Purchases(int n) {
    std::vector<bool> offers;
    for (int i = 0; i < n; ++i) offers.push_back(Odds().CheckShowPlaneUp());
    return offers;
  }
};

TEST_F(PlaneUp, NoOfferBeforeCountingStartsOrBelowLevelSix) {
  EXPECT_EQ(Purchases(20), std::vector<bool>(20, false)) << "no login yet";
  GameGlobalData::unlockID = 5;
  Odds().InitTimes();
  // -1 means not counting, which a login below level six leaves in place.
  EXPECT_EQ(Odds().times, -1);
  // Forces the count on, so the refusals that follow come from the level alone.
  Odds().times = 5;
  EXPECT_EQ(Purchases(10), std::vector<bool>(10, false));
}

TEST_F(PlaneUp, FailedSecondRollMakesTheThirdSureThenEveryHundredByLevel) {
  Odds().InitTimes();  // login at level 20: counting starts
  // No roll can meet a chance of -1, so the first two purchases are sure to fail. The 50 is raised
  // to 100 by the second failure, which makes the third certain.
  Odds().rateArr = {-1, -1, 50};
  // 1st never offers, 2nd fails, 3rd sure; then every 100 / 20 = 5th, the first one later.
  const std::vector<bool> expected = {false, false, true,  false, false, false, false,
                                      false, true,  false, false, false, false, true};
  // Offers fall on purchases 3, 9 and 14: a gap of six, then of five.
  EXPECT_EQ(Purchases(14), expected);
  EXPECT_EQ(Odds().rateArr[2], 100);
}

TEST_F(PlaneUp, SecondPurchaseOffersAboutHalfTheTime) {
  engine::Random::Shared().Seed(11);
  int offers = 0;
  constexpr int kRuns = 4000;
  for (int i = 0; i < kRuns; ++i) {
    // A run has just one second purchase, so each sample needs a fresh count and a first purchase
    // that is thrown away.
    PlaneUpManager::ResetForTests();
    Odds().InitTimes();
    Odds().CheckShowPlaneUp();
    offers += Odds().CheckShowPlaneUp() ? 1 : 0;
  }
  // 51/99 is about 0.515. Over 4000 runs the standard error is about 0.008, so 0.03 leaves nearly
  // four of them, and the fixed seed makes the result repeatable.
  EXPECT_NEAR(double(offers) / kRuns, 51.0 / 99.0, 0.03);
}

}  // namespace
}  // namespace idle_test
