// Floating rewards: burst angles, the homing leg at 25 units a second, arrival and reuse.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/sprites/SpriteAnimation.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

// Layers are spawned before Layer() looks one up, and the manager then gets that layer as parent
// for what it floats. The tests can therefore find the rewards by walking the layer's children.
class Floats : public screens_test::ScreensFixture {
 protected:
  Floats() {
    SpawnLayers();
    AudioManager::Instance().Init(AudioManager::StartupClips());
    FloatItemMgr::Instance().Init(&Layer());
  }
  engine::Transform& Layer() { return Manager().GetLayerTran(120); }
  // Lists direct children whether active or not, so recycled coins still count and a reused coin
  // adds no entry.
  std::vector<engine::Transform*> Items() {
    std::vector<engine::Transform*> items;
    for (int i = 0; i < Layer().ChildCount(); ++i) items.push_back(&Layer().GetChild(i));
    return items;
  }
  // Up (0, 1) gives 0 and left (-1, 0) gives atan2(1, 0), which is 90.
  static float AngleOf(engine::Vector2 from, engine::Vector2 to) {
    const engine::Vector2 d = to - from;
    // Degrees counter-clockwise from up.
    return std::atan2(-d.x, d.y) * engine::kRadToDeg;
  }
};

TEST_F(Floats, FiveCoinsLeaveNinetyDegreesApartAndAllArrive) {
  int arrived = 0;
  FloatItemArg arg{.start = {0, -3},
                   .end = {3, 8},
                   .circleRadius = 2,
                   .onComplete = [&] { ++arrived; },
                   .moveDuration = 0.2f};
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(5, arg);
  auto items = Items();
  ASSERT_EQ(items.size(), 5u);
  // Halfway through the out-quad leg each item is 3/4 of the way along its own ray.
  RunUntil(0.1);
  // The first item's direction is the reference, so the check holds whatever angle the burst
  // starts at.
  const float a = AngleOf(arg.start, items[0]->Position().XY());
  for (int i = 0; i < 5; ++i) {
    const engine::Vector2 at = items[i]->Position().XY();
    // The difference can go down to about -720 (item 4 subtracts 360), so adding 720 keeps fmod's
    // input from going negative. The fold below turns 359.9 into -0.1, which lets a tiny error
    // pass on either side of zero.
    float turn = std::fmod(AngleOf(arg.start, at) - a - 90.0f * i + 720.0f, 360.0f);
    if (turn > 180) turn -= 360;
    EXPECT_NEAR(turn, 0, 0.5f) << "item " << i;
    EXPECT_NEAR(Distance(at, arg.start), 1.5f, 0.2f) << "item " << i;
  }
  EXPECT_NEAR(Distance(items[0]->Position().XY(), items[4]->Position().XY()), 0, 1e-3f)
      << "the fifth leaves with the first";
  EXPECT_TRUE(AudioManager::Instance().IsPlaying("Sound/getcoins"));

  // The farthest burst point is at most 11 + 2 units from the end: 0.52 s of homing.
  RunUntil(0.8);
  EXPECT_EQ(arrived, 5);
  // These pointers were taken before the flight and still hold, because arrival deactivates the
  // objects for reuse.
  for (engine::Transform* item : items) {
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_NEAR(Distance(item->Position().XY(), arg.end), 0, 1e-3f);
  }
  EXPECT_EQ(BehviourObjectPoolMgr::Instance().GetPool<FloatGold>()->Count(), 5);

  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(5, arg);
  EXPECT_EQ(Items().size(), 5u) << "the next burst reuses the coins";
}

// The tiny radius leaves the burst almost on the start point, so the whole 12.5 units remain for
// homing: 0.2 + 12.5 / 25 = 0.7 s. The check at 0.6 s falls inside that leg.
TEST_F(Floats, HomingLegTakesTheDistanceOverTwentyFive) {
  int arrived = 0;
  double arrivedAt = 0;
  FloatItemArg arg{.start = {0, 0},
                   .end = {0, 12.5f},
                   .circleRadius = 0.0001f,
                   .onComplete =
                       [&] {
                         ++arrived;
                         arrivedAt = Now();
                       },
                   .moveDuration = 0.2f};
  FloatItemMgr::Instance().FloatRangeAngle<FloatDiamond>(1, arg);
  RunUntil(0.6);
  EXPECT_EQ(arrived, 0);
  RunUntil(1.0);
  EXPECT_EQ(arrived, 1);
  EXPECT_NEAR(arrivedAt, 0.7, 0.04);
}

TEST_F(Floats, CoinFlipBookSpinsInFlightAndStopsOnArrival) {
  // No onComplete is given, so the flight must also end properly without a callback.
  FloatItemArg arg{.start = {0, 0}, .end = {0, 5}, .circleRadius = 1, .moveDuration = 0.2f};
  FloatItemMgr::Instance().FloatRangeAngle<FloatGold>(1, arg);
  auto* coin = Items().front()->GetGameObject().GetComponent<FloatGold>();
  ASSERT_NE(coin, nullptr);
  ASSERT_TRUE(coin->sprAnim);
  RunUntil(0.15);
  EXPECT_TRUE(coin->sprAnim->isPlaying());
  EXPECT_TRUE(coin->IsSpinning());
  // Sampled during the 0.2 s burst and compared at 0.3 s, in the homing leg. The coin is then 4 to
  // 6 units from the end, so it lands no sooner than about 0.36 s.
  const int frameAt = coin->sprAnim->frameIndex;
  RunUntil(0.3);
  EXPECT_NE(coin->sprAnim->frameIndex, frameAt);
  RunUntil(1.0);
  EXPECT_FALSE(coin->sprAnim->isPlaying());
  EXPECT_FALSE(coin->IsSpinning());
  EXPECT_TRUE(coin->isRecycled());
  EXPECT_FALSE(BehviourObjectPoolMgr::Instance().Push<FloatGold>(coin)) << "never cached twice";
}

}  // namespace
