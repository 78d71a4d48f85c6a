// The battle backdrop: chosen by mode and level, kept while it stays the same, zoomed
// on every battle start, sped up during a rush.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameTypes.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/economy/home/BackgroundViewMediator.h"
#include "game/economy/home/MainViewPlaneRotate.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

using G = GameGlobalData;

// Tests the backdrop in two ways. A table passes mode and level straight to the static
// BackdropFor, while the Backdrop tests boot the game and start battles through the view, so the
// choice, the zoom and the rush speed come from the running screen. Start has to come before
// Battle, because it is what boots the game. The last test starts no battle and spins an object of
// its own.
struct BackdropCase {
  LevelType type;
  int levelID;
  int backdrop;
};
class BackdropChoice : public ::testing::TestWithParam<BackdropCase> {};

TEST_P(BackdropChoice, ByModeAndEveryFiveLevels) {
  const BackdropCase& c = GetParam();
  EXPECT_EQ(BackgroundViewMediator::BackdropFor(c.type, c.levelID), c.backdrop);
}

// Each run of five levels shares a backdrop and the four backdrops repeat every twenty levels: 19
// / 5 = 3 gives backdrop 4, while 20 / 5 = 4 wraps round to 1. Level 7 would give 2 in the normal
// mode, so the 5 and 6 of the last two cases come from the mode alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, BackdropChoice,
    ::testing::Values(BackdropCase{LevelType::Level, 0, 1}, BackdropCase{LevelType::Level, 4, 1},
                      BackdropCase{LevelType::Level, 5, 2}, BackdropCase{LevelType::Level, 9, 2},
                      BackdropCase{LevelType::Level, 15, 4}, BackdropCase{LevelType::Level, 19, 4},
                      BackdropCase{LevelType::Level, 20, 1}, BackdropCase{LevelType::Level, 24, 1},
                      BackdropCase{LevelType::Gold, 7, 5}, BackdropCase{LevelType::Endless, 7, 6}));

class Backdrop : public HomeFixture {
 protected:
  // Mode and level go into the globals first, because ShowView is given neither of them.
  void Battle(LevelType type, int levelID) {
    G::gameType = type;
    G::levelID = levelID;
    UIViewManager::Instance().ShowView<BackgroundView>(Mediators::BG_VIEW_INIT);
  }
  BackgroundView& View() { return ViewOf<BackgroundView>(); }
};

// Levels 5 and 6 both map to backdrop 2, so the very same item must survive the second battle. The
// Ref then turns empty once the gold battle's swap has destroyed that item.
TEST_F(Backdrop, SameBackdropIsKeptAGoldBattleReplacesIt) {
  Start();
  Battle(LevelType::Level, 5);
  ASSERT_TRUE(View().item);
  engine::Ref<UIBackgroundItem> first = View().item;
  EXPECT_FALSE(first->isPause) << "started";
  Battle(LevelType::Level, 6);
  EXPECT_EQ(View().item.Get(), first.Get());
  Battle(LevelType::Gold, 6);
  app.Step();
  EXPECT_FALSE(first) << "destroyed";
  EXPECT_EQ(View().item->GetGameObject().Name(), "ui_bg_5");
  Battle(LevelType::Level, 6);
  EXPECT_EQ(View().item->GetGameObject().Name(), "ui_bg_2");
}

// The second round starts the same level, so the backdrop itself has no reason to change, yet the
// scale must jump from its resting 1.1 back to 1.5.
TEST_F(Backdrop, EveryStartZoomsFromOnePointFiveToOnePointOne) {
  Start();
  for (int round = 0; round < 2; ++round) {
    Battle(LevelType::Level, 1);
    EXPECT_FLOAT_EQ(View().rootItem->LocalScale().x, 1.5f);
    app.StepSeconds(0.25f);
    float mid = View().rootItem->LocalScale().x;
    EXPECT_LT(mid, 1.5f);
    EXPECT_GT(mid, 1.1f);
    app.StepSeconds(0.3f);
    EXPECT_FLOAT_EQ(View().rootItem->LocalScale().x, 1.1f);
  }
}

TEST_F(Backdrop, RushSpeedsTheStripsUpAndAnEarlyRushIsIgnored) {
  Start();
  ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SPEEDUP, true);  // no view yet
  Battle(LevelType::Level, 1);
  // Read after the ignored early rush, so both later comparisons use the speed the view really
  // starts with.
  float normal = View().item->speedUpFactor();
  ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SPEEDUP, true);
  EXPECT_GT(View().item->speedUpFactor(), normal);
  ApplicationFacade::Instance().SendNotification(Mediators::BG_VIEW_SPEEDUP, false);
  EXPECT_FLOAT_EQ(View().item->speedUpFactor(), normal);
}

TEST_F(Backdrop, PlaneRotateTurnsAboutZByGameTime) {
  Start();
  engine::GameObject& spinner = app.GetScene().CreateObject("spinner");
  auto& rotate = spinner.AddComponent<MainViewPlaneRotate>();
  app.Step();
  ASSERT_TRUE(rotate.IsTurn());
  app.StepSeconds(0.5f);
  // The angle follows absolute game time at 1.1 radians a second, and the division turns radians
  // into degrees. At 10 s that is 11 radians, about 630 degrees, so the check below compares
  // modulo 360.
  float expected = static_cast<float>(engine::Time::Now()) * 1.1f / engine::kDegToRad;
  engine::Vector3 e = spinner.GetTransform().LocalEulerAngles();
  EXPECT_NEAR(std::remainder(e.z - expected, 360.0f), 0, 0.5f);
  EXPECT_NEAR(e.x, 0, 1e-4);
  EXPECT_NEAR(e.y, 0, 1e-4);
}

}  // namespace
}  // namespace home_test
