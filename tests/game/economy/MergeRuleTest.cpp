// Prices, buy states, the cheapest-way search, sale values and box contents over small
// tables set here.
#include <gtest/gtest.h>

#include <cmath>

#include "game/economy/GameMergeRule.h"
#include "tests/game/economy/BoardFixture.h"

namespace board_test {
namespace {

using G = GameGlobalData;

// Tests the economy's arithmetic against a table of 14 aircraft built from this row, so that
// expected values can be worked out by hand. The fixture swaps the table in and boots a board on
// it; tests then bend single rows and ask GameMergeRule directly, or ask the board where stored
// prices take part. Table, unlocked level and random generator are shared globals, so a test sets
// what it needs just before the call. Row index is aircraft id minus one throughout.
MergeTargetStruct Row(int id, std::string goldCost, double goldDistance) {
  MergeTargetStruct r;
  r.ID = id;
  r.MergeID = id + 1;
  r.PrefabeName = "plane_" + std::to_string(id);
  r.Earning = "1";
  r.EarningDistance = 5;
  r.GoldCost = std::move(goldCost);
  r.GoldDistance = goldDistance;
  r.DiamondCost = 10;
  r.DiamondDistance = 1.5;
  return r;
}

class MergeRuleTest : public BoardFixture {
 protected:
  MergeRuleTest() {
    G::mergeTargetJson.clear();
    for (int id = 1; id <= 14; ++id)
      G::mergeTargetJson.push_back(Row(id, std::to_string(id * 100), 1.1));
    // A MergeID of 0 ends the chain: aircraft 14 has no next level, which the price and sale tests
    // rely on.
    G::mergeTargetJson.back().MergeID = 0;
    SavedBoard saved;
    saved.unlockID = 14;
    Boot(saved);
  }
  GameMergeRule rule;
};

// The growth factor comes from the row above the aircraft bought: buying 3 at 100 with aircraft
// 4's factor at 2 gives 200. A factor of 0 leaves the price alone instead of making it free.
TEST_F(MergeRuleTest, NextPriceUsesTheNextLevelsFactor) {
  G::mergeTargetJson[3].GoldDistance = 2;  // aircraft 4's row
  EXPECT_FLOAT_EQ(rule.GetBuyCost(3, 100), 200);
  EXPECT_FLOAT_EQ(rule.GetBuyCost(4, 100), 110.0f);
  G::mergeTargetJson[3].GoldDistance = 0;
  EXPECT_FLOAT_EQ(rule.GetBuyCost(3, 100), 100) << "no growth";
  EXPECT_FLOAT_EQ(rule.GetBuyCost(14, 100), 100) << "no next level";
  EXPECT_FLOAT_EQ(rule.GetBuyCostByDiamond(1, 10), 15);
}

TEST_F(MergeRuleTest, PricesStartAtTheTableAndPersistAtOnce) {
  MergeSystem& board = Board();
  EXPECT_FLOAT_EQ(board.GetTargetCost(3), 300);
  // The argument is the price just paid, not the new one: 300 x 1.1 = 330 is what gets stored.
  board.SetTargetCost(3, 300);
  EXPECT_FLOAT_EQ(board.GetTargetCost(3), 330);
  EXPECT_FLOAT_EQ(Store().GetFloat("MergeTargetsBuyCost3", 0), 330);
  EXPECT_FLOAT_EQ(board.GetTargetDiamondCost(2), 10) << "0 saved: the table price";
  Store().SetFloat("MergeTargetsBuyDiamondCost2", 12.2f);
  // A stored diamond price is rounded up when read, 12.2 to 13.
  EXPECT_FLOAT_EQ(board.GetTargetDiamondCost(2), 13);
}

TEST_F(MergeRuleTest, PriceChangeOnlyWritesThePrice) {
  // The gold and the stale text are markers: a full board save would overwrite the text and write
  // GameGold.
  G::gold = 4321;
  Store().SetString("MergeTargets", "stale");
  const int saves = app.Store().SaveCount();
  Board().SetTargetCost(1, 100);
  Board().SetTargetDiamondCost(1, 10);
  EXPECT_NE(Store().GetFloat("MergeTargetsBuyCost1", 0), 0);
  EXPECT_NE(Store().GetFloat("MergeTargetsBuyDiamondCost1", 0), 0);
  EXPECT_EQ(Store().GetString("MergeTargets", ""), "stale") << "the purchase saves the board";
  EXPECT_FALSE(Store().HasKey("GameGold"));
  EXPECT_EQ(app.Store().SaveCount(), saves);
}

struct StateCase {
  int id;
  int unlockID;
  BuyState expected;
};

class BuyStates : public MergeRuleTest, public testing::WithParamInterface<StateCase> {};

// The limits are read from the unlocked level's row, not from the row of the aircraft asked about:
// at level 8, aircraft 5, 6 and 7 get gold, video and diamonds from row 8.
TEST_P(BuyStates, FollowTheUnlockedLevelsRow) {
  // Row of aircraft 8: gold up to 5, video 6, diamonds 7, locked at its own buy level 8.
  MergeTargetStruct& r = G::mergeTargetJson[7];
  r.GoldMaxLevel = 5;
  r.VideoMaxLevel = 6;
  r.DiamondMaxLevel = 7;
  r.UnLockBuyLevel = 8;
  // This buy level lies below the aircraft's own id, and {9, 9} expects Lock2; aircraft 8, whose
  // buy level equals its id, expects Lock at {8, 8}.
  G::mergeTargetJson[8].UnLockBuyLevel = 3;
  const StateCase& c = GetParam();
  EXPECT_EQ(rule.GetBuyState(c.id, c.unlockID), static_cast<int>(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    States, BuyStates,
    testing::Values(StateCase{1, 1, BuyState::BuyGold}, StateCase{8, 8, BuyState::Lock},
                    StateCase{9, 9, BuyState::Lock2}, StateCase{9, 8, BuyState::Lock},
                    StateCase{7, 8, BuyState::BuyDiamond}, StateCase{6, 8, BuyState::BuyAds},
                    StateCase{5, 8, BuyState::BuyGold}, StateCase{1, 8, BuyState::BuyGold}));

// The second argument is the last exponent, so 3 means four purchases. The factor here is aircraft
// 1's own. With a factor of 1 the closed form of the sum would be 0 / 0, hence the check for NaN.
TEST_F(MergeRuleTest, CostRatioSumsThePrices) {
  G::mergeTargetJson[0].GoldDistance = 2;
  EXPECT_FLOAT_EQ(rule.GetMostFavorableCostRatio(1, 3), 1 + 2 + 4 + 8);
  G::mergeTargetJson[0].GoldDistance = 1;
  EXPECT_FLOAT_EQ(rule.GetMostFavorableCostRatio(1, 3), 4) << "no growth: n equal prices";
  EXPECT_FALSE(std::isnan(rule.GetMostFavorableCostRatio(1, 3)));
}

struct MinCase {
  int unlockID;
  int minId;
};
class MinBuy : public MergeRuleTest, public testing::WithParamInterface<MinCase> {};
// The result is the unlocked level minus 8, but at least 1: 10 gives 2, 12 gives 4, and 9 and
// below give 1.
TEST_P(MinBuy, StartsNineBelowTheUnlockedLevel) {
  G::unlockID = GetParam().unlockID;
  EXPECT_EQ(rule.GetMinBuyID(), GetParam().minId);
}
INSTANTIATE_TEST_SUITE_P(Levels, MinBuy,
                         testing::Values(MinCase{1, 1}, MinCase{9, 1}, MinCase{10, 2},
                                         MinCase{12, 4}));

class Cheapest : public MergeRuleTest {
 protected:
  // Aircraft 1..m buyable with gold at unlocked level `unlock`.
  void Buyable(int unlock, int m) {
    G::unlockID = unlock;
    // Each row gets the same limits, so the result doesn't depend on which one the unlocked level
    // selects. With video and diamonds at 0, gold is the only way to buy.
    for (auto& r : G::mergeTargetJson) {
      r.GoldMaxLevel = m;
      r.VideoMaxLevel = 0;
      r.DiamondMaxLevel = 0;
    }
  }
};

TEST_F(Cheapest, OnlyAircraftOneBuyable) {
  Buyable(1, 1);
  EXPECT_EQ(Board().GetMostFavorableCostId(), 1);
}

// Each step down doubles the number needed: eight of aircraft 1 cost 100 x 11.436, about 1144, so
// they lose even once aircraft 4 costs 1000.
TEST_F(Cheapest, ComparesDirectPurchaseWithRepeatedLowerOnes) {
  Buyable(5, 4);  // aircraft 1..4 for gold, the search runs 1..4
  // Prices 100, 200, 300, 400, factor 1.1: aircraft 4 costs 400 direct; two of 3 cost
  // 300 x 2.1 = 630; four of 2 cost 200 x 4.641 = 928; eight of 1 more still.
  EXPECT_EQ(Board().GetMostFavorableCostId(), 4);
  Store().SetFloat("MergeTargetsBuyCost4", 1000);  // 4 became dear: two of 3 win
  EXPECT_EQ(Board().GetMostFavorableCostId(), 3);
}

// Two of aircraft 1 cost 100 + 100, the same as one of aircraft 2, so a higher id must be strictly
// cheaper to win.
TEST_F(Cheapest, EqualValuesKeepTheLowerId) {
  Buyable(3, 2);
  for (auto& r : G::mergeTargetJson) r.GoldDistance = 1;
  Store().SetFloat("MergeTargetsBuyCost2", 200);  // 2 x 100 = 200
  EXPECT_EQ(Board().GetMostFavorableCostId(), 1);
}

TEST_F(Cheapest, EmptyRangeFallsBackToTheBestBuyable) {
  Buyable(14, 3);  // the search would start at 6, above the best gold-buyable 3
  EXPECT_EQ(Board().GetMostFavorableCostId(), 3);
}

TEST_F(Cheapest, MaxBuyIdOfNothingIsZeroAndLogged) {
  EXPECT_EQ(Board().GetMaxBuyId({}), 0);
  EXPECT_TRUE(app.Log().Contains("error datas length!"));
  EXPECT_EQ(Board().GetMaxBuyId({2, 7, 3}), 7);
}

TEST_F(MergeRuleTest, SaleValueIsAThirdOfTheNextLevelsPrice) {
  EXPECT_DOUBLE_EQ(rule.GetSaleCost(2), 300.0 / 3);
  EXPECT_DOUBLE_EQ(rule.GetSaleCost(14), 1400.0 / 3) << "the last level reads its own price";
}

// Part periods are dropped: 20 s over 7 is 2 periods, 2 x 15 = 30. A period of 0 earns nothing
// instead of dividing by zero.
TEST_F(MergeRuleTest, OfflineEarningCountsWholePeriods) {
  EXPECT_DOUBLE_EQ(rule.GetOfflineEarning(15, 1, 600), 9000);
  EXPECT_DOUBLE_EQ(rule.GetOfflineEarning(15, 7, 20), 30);
  EXPECT_DOUBLE_EQ(rule.GetOfflineEarning(15, 0, 600), 0);
}

// Seeds whose first roll of 0..99 is exactly 50 and 51: the bonus boundary.
uint64_t SeedRolling(int roll) {
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    engine::Random random(seed);
    if (random.Range(0, 100) == roll) return seed;
  }
  // Failing loudly matters, because any fallback seed would test a different roll than the case
  // names.
  throw std::runtime_error("no seed");
}

struct GiftCase {
  GameMergeRule::GiftType type;
  int roll;
  int expected;
};
class GiftContents : public MergeRuleTest, public testing::WithParamInterface<GiftCase> {};

TEST_P(GiftContents, FollowTheUnlockedLevelsRow) {
  const GiftCase& c = GetParam();
  MergeTargetStruct& r = G::mergeTargetJson[9];  // unlocked level 10
  r.AutoBagMinLevel = 6;
  r.BattleMinLevel = 0;
  r.AirDropLevel = 8;
  G::unlockID = 10;
  G::tempPlaneUpId = 12;
  // Seeded directly before the call, since another roll in between would use up the chosen first
  // value.
  engine::Random::Shared().Seed(SeedRolling(c.roll));
  EXPECT_EQ(rule.GetID4Gift(static_cast<int>(c.type)), c.expected);
}

using GT = GameMergeRule::GiftType;
// A roll above 50 adds one level to the common box, 6 to 7. The supply box stays at 8 even on 51,
// PlaneUp takes tempPlaneUpId, and the unknown type 9 acts like Common. A battle level of 0 still
// yields aircraft 1, so a box is never without one.
INSTANTIATE_TEST_SUITE_P(Rolls, GiftContents,
                         testing::Values(GiftCase{GT::Common, 50, 6}, GiftCase{GT::Common, 51, 7},
                                         GiftCase{GT::Gaming, 50, 1}, GiftCase{GT::Gaming, 51, 1},
                                         GiftCase{GT::Supply, 51, 8}, GiftCase{GT::PlaneUp, 51, 12},
                                         GiftCase{static_cast<GT>(9), 51, 7}));

// Each call uses up the front entry of the pending list. Once it is empty the box falls back to
// aircraft 1 and logs the error.
TEST_F(MergeRuleTest, AirdropBoxTakesThePendingAircraftInOrder) {
  G::planeAirdropGift = {5, 9};
  EXPECT_EQ(rule.GetID4Gift(2), 5);
  EXPECT_EQ(rule.GetID4Gift(2), 9);
  EXPECT_EQ(rule.GetID4Gift(2), 1);
  EXPECT_TRUE(app.Log().Contains("空投掉落的飞机错误"));
}

}  // namespace
}  // namespace board_test
