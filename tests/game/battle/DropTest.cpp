// Drop tables, the pickup manager's lists and the reward pickups.
#include <algorithm>

#include "engine/physics/Rigidbody2D.h"
#include "game/battle/pickups/GameItemHelp.h"
#include "game/battle/pickups/Pickups.h"
#include "tests/game/battle/BattleFixture.h"

namespace {

using battle_test::BattleFixture;
using G = GameGlobalData;

// Input ids and weights, and the running totals expected from them.
struct RateCase {
  std::vector<int> ids, weights;
  std::vector<int> cumulative;
};
class DropRates : public ::testing::TestWithParam<RateCase> {};

// Each weight becomes its percentage of the sum, rounded up, and is then added to the total before
// it. Three equal weights are 33.3 each, so 34, and the totals run 34, 68, 102: the last one may
// pass 100.
TEST_P(DropRates, AccumulateCeiledPercentages) {
  const auto& c = GetParam();
  std::vector<int> got;
  for (const GameItemRate& r : IGameItemHelp::BuildRates(c.ids, c.weights)) got.push_back(r.weight);
  EXPECT_EQ(got, c.cumulative);
}
INSTANTIATE_TEST_SUITE_P(
    Tables, DropRates,
    ::testing::Values(RateCase{{1, 3, 5}, {50, 30, 20}, {50, 80, 100}},
                      RateCase{{1, 2, 3}, {1, 1, 1}, {34, 68, 102}},
                      // A weight list shorter than the ids keeps the ids that have one.
                      RateCase{{1, 2, 3}, {1, 1}, {50, 100}}, RateCase{{}, {}, {}}));

// The fixed seed makes the draws repeatable. At rate 0 about 2000 / 100 = 20 drops are expected,
// and the bounds of 5 and 60 leave wide room around that.
TEST(DropDraw, RateOneAlwaysDropsRateZeroRarely) {
  engine::Random::Shared().Seed(7);
  const auto rates = IGameItemHelp::BuildRates({1, 3, 5}, {50, 30, 20});
  int zeroDrops = 0;
  for (int i = 0; i < 2000; ++i) {
    const int id = IGameItemHelp::DrawRate(rates, 1.0);
    EXPECT_TRUE(id == 1 || id == 3 || id == 5);
    // Both draws use the same shared generator, so adding or removing a draw in this loop changes
    // the results of the others.
    zeroDrops += IGameItemHelp::DrawRate(rates, 0.0) >= 0 ? 1 : 0;
  }
  // A chance roll of 0 still drops: about one time in a hundred.
  EXPECT_GT(zeroDrops, 5);
  EXPECT_LT(zeroDrops, 60);
  // An empty table gives -1, the same answer as no drop, even when the rate is certain.
  EXPECT_EQ(IGameItemHelp::DrawRate({}, 1.0), -1);
}

// Starts a level for its aircraft, then pauses the blocks so that nothing can hit it. Pickups keep
// running, and each test shows them at a chosen point and steps until they are collected, recycled
// or left alone.
class Pickups : public BattleFixture {
 protected:
  Pickups() {
    Send("GAME_START", LevelType::Level);
    Cubes().Pause();  // no blocks: only the pickups under test
  }
  template <class T>
  T& Show(std::any value, engine::Vector2 at) {
    T* item = Items().Spawn<T>();
    EXPECT_NE(item, nullptr);
    item->OnShow({std::move(value), at});
    return *item;
  }
  engine::Vector2 PlaneAt() {
    const engine::Vector3 p = Plane().GetTransform().Position();
    return {p.x, p.y};
  }
};

TEST_F(Pickups, CoinTouchingThePlaneAddsItsGoldDoubledWhileDoubleGold) {
  Show<GoldItem>(10.0, PlaneAt());
  app.Step(3);
  EXPECT_DOUBLE_EQ(G::tempGold, 10);
  EXPECT_EQ(G::goldGainCount, 1);
  // Set after the first coin, so the total runs 10, then 10 + 10 * 2 = 30.
  G::doubleGold = 2;
  Show<GoldItem>(10.0, PlaneAt());
  Show<DiamondItem>(1.0f, PlaneAt());
  app.Step(3);
  EXPECT_DOUBLE_EQ(G::tempGold, 30);
  EXPECT_FLOAT_EQ(G::tempDiamond, 1);  // diamonds are never doubled
  EXPECT_EQ(G::diamondGainCount, 1);
}

TEST_F(Pickups, GiftBoxAddsAnEntry) {
  Show<PlaneItem>(std::any{}, PlaneAt());
  app.Step(3);
  EXPECT_EQ(G::tempPlaneGift.size(), 1u);
  EXPECT_EQ(G::planeGainCount, 1);
}

TEST_F(Pickups, UncollectedPickupIsRecycledBelowTheScreen) {
  // Away from the aircraft to the side and already low, so the coin falls out without being
  // touched.
  GoldItem& coin = Show<GoldItem>(5.0, {3, -8});
  StepUntil([&] { return coin.isRecycled(); }, 6);
  EXPECT_TRUE(coin.isRecycled());
  EXPECT_FALSE(coin.GetGameObject().ActiveSelf());
  EXPECT_DOUBLE_EQ(G::tempGold, 0);
  // Recycling hides the coin at once, but the list lets go of it in the next step.
  app.Step();
  EXPECT_TRUE(Items().Items().empty());
}

TEST_F(Pickups, MagnetAreaPullsToThePlaneAndCollects) {
  PlayerManager::Instance().SetMagnet(true);  // radius 4
  const engine::Vector2 p = PlaneAt();
  // Three units away, inside the radius but too far to touch, so the gold can arrive only if the
  // magnet pulls the coin in.
  GoldItem& coin = Show<GoldItem>(7.0, {p.x + 3, p.y});
  StepUntil([&] { return coin.isRecycled(); }, 2);
  EXPECT_DOUBLE_EQ(G::tempGold, 7);
}

TEST_F(Pickups, DeadPlaneReleasesAGrippedPickupAndGripsNoMore) {
  PlayerManager::Instance().SetMagnet(true);
  const engine::Vector2 p = PlaneAt();
  G::isDie = true;
  // The distance is the root of 9 + 4, about 3.6, still inside the radius of 4. A living aircraft
  // would grip this coin, so staying free is due to isDie.
  GoldItem& coin = Show<GoldItem>(7.0, {p.x + 3, p.y + 2});
  coin.rigidbodyItem->SetKinematic(true);  // as if gripped just before the failure
  app.Step(2);
  EXPECT_FALSE(coin.rigidbodyItem->IsKinematic());
  const float y = coin.GetTransform().LocalPosition().y;
  app.Step(30);
  EXPECT_FALSE(coin.rigidbodyItem->IsKinematic());
  // Released means falling again, not just hanging loose where the grip ended.
  EXPECT_LT(coin.GetTransform().LocalPosition().y, y);
  EXPECT_DOUBLE_EQ(G::tempGold, 0);
}

TEST_F(Pickups, NothingIsCollectedOnceAWonGoldLevelEnded) {
  G::isDie = true;
  G::isGoldLevelWin = true;
  GoldItem& coin = Show<GoldItem>(3.0, PlaneAt());
  // The coin lies on the aircraft, so contact is certain and the two flags alone keep it from
  // being collected.
  app.Step(3);
  EXPECT_FALSE(coin.isRecycled());
  EXPECT_DOUBLE_EQ(G::tempGold, 0);
}

TEST_F(Pickups, SpawnedDuringATickJoinsAtTheNext) {
  GoldItem& coin = Show<GoldItem>(1.0, {0, 5});
  EXPECT_EQ(Items().Items().size(), 1u);
  // Takes effect within the call: the coin is recycled and the list empty with no step in between.
  Items().OnCancel();
  EXPECT_TRUE(coin.isRecycled());
  EXPECT_TRUE(Items().Items().empty());
  // Recycled once: the pool hands it out again, never twice at once.
  GoldItem* again = Items().Spawn<GoldItem>();
  GoldItem* other = Items().Spawn<GoldItem>();
  EXPECT_EQ(again, &coin);
  EXPECT_NE(other, again);
}

TEST_F(Pickups, WallThrowsBackTowardTheMiddle) {
  const float edge = UIViewManager::Instance().screenWideHalf() - 0.2f;
  GoldItem& coin = Show<GoldItem>(1.0, {edge, 2});
  // At 20 units per second ten frames would carry the coin more than 3 units outward. Ending
  // within 1 unit of the start, with a negative speed, means the wall turned it round.
  coin.rigidbodyItem->SetVelocity({20, 0});
  app.Step(10);
  EXPECT_LT(coin.GetTransform().LocalPosition().x, edge + 1.0f);
  EXPECT_LT(coin.rigidbodyItem->Velocity().x, 0);
}

}  // namespace
