// Gift boxes: the pending queue's order and draining, the two timers from level 6, a
// common box that falls and opens into its aircraft, and the ads crate's supply boxes.
#include "game/core/ui/UIView.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {

/// Stands in for the daily features' supply crate screen: keeps the crate's callback.
class SupplyCrateView : public UIView {};

namespace {

using W = PlaneMGiftHelper::CacheWeight;

struct QueueCase {
  std::vector<W> added;
  std::vector<W> queue;  // front first
};

class GiftQueueOrder : public ::testing::TestWithParam<QueueCase> {};

TEST_P(GiftQueueOrder, HighPriorityFrontLowBackMiddleBeforeTrailingLow) {
  PlaneMGiftHelper helper;
  for (W w : GetParam().added) helper.AddCache(w);
  EXPECT_EQ(std::vector<W>(helper.cacheList.begin(), helper.cacheList.end()), GetParam().queue);
}

INSTANTIATE_TEST_SUITE_P(
    Orders, GiftQueueOrder,
    ::testing::Values(QueueCase{{W::Low, W::Height, W::Airdrop}, {W::Airdrop, W::Height, W::Low}},
                      QueueCase{{W::Low, W::Low, W::Middle}, {W::Low, W::Middle, W::Low}},
                      QueueCase{{W::Supply, W::Middle}, {W::Supply, W::Middle}},
                      QueueCase{{W::Ads, W::PlaneUp, W::Low, W::Supply},
                                {W::Supply, W::PlaneUp, W::Ads, W::Low}}));

TEST(GiftQueue, NumbersOutsideTheKindsAreIgnored) {
  engine::LogCapture log;
  PlaneMGiftHelper helper;
  helper.AddCache(7);
  helper.AddCache(-1);
  helper.AddCache(5);
  EXPECT_EQ(std::vector<W>(helper.cacheList.begin(), helper.cacheList.end()),
            std::vector<W>{W::Supply});
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 2u);
}

class GiftBoxes : public IdleFixture {
 protected:
  /// Steps frames until the queue is empty; how many boxes each draining pass placed.
  std::vector<int> DrainPasses(int maxFrames = 120) {
    std::vector<int> passes;
    std::size_t boxes = Boxes().size();
    for (int i = 0; i < maxFrames && !Helper().cacheList.empty(); ++i) {
      app.Step();
      const std::size_t now = Boxes().size();
      if (now != boxes) passes.push_back(static_cast<int>(now - boxes));
      boxes = now;
    }
    return passes;
  }
  engine::Vector2 ScreenOfPlace(int index) { return Screen(PlaceWorld(index)); }
};

TEST_F(GiftBoxes, EachPassTakesEachStepOnce) {
  BootIdle(With(6, 0));
  GameGlobalData::planeAirdropGift = {2, 3};
  Helper().AddCache(W::Supply);
  Helper().AddCache(W::Airdrop);
  Helper().AddCache(W::Airdrop);  // front first: Airdrop, Airdrop, Supply
  EXPECT_EQ(DrainPasses(), (std::vector<int>{1, 1, 1}));
  EXPECT_TRUE(GameGlobalData::planeAirdropGift.empty());

  Helper().AddCache(W::Height);
  Helper().AddCache(W::Supply);  // Supply, Height: steps 3 and 4 in one pass
  EXPECT_EQ(DrainPasses(), (std::vector<int>{2}));
  EXPECT_EQ(Boxes(), (std::map<int, int>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 2}}));
}

TEST_F(GiftBoxes, QueueWaitsForAFreePlaceAndAirdropBoxesHoldTheirAircraft) {
  BootIdle(With(6, 2, AircraftOnFirst(3)));  // one free place
  GameGlobalData::planeAirdropGift = {4, 5};
  Helper().AddCache(W::Airdrop);
  Helper().AddCache(W::Airdrop);
  app.StepSeconds(1);
  EXPECT_EQ(Boxes().size(), 1u) << "one free place";
  EXPECT_EQ(Helper().cacheList.size(), 1u);
  EXPECT_EQ(Board().giftMgr()->GetData().front().targetID, 4);
  EXPECT_EQ(GameGlobalData::planeAirdropGift, std::vector<int>{5}) << "still pending, saved";
}

TEST_F(GiftBoxes, LoginQueuesPendingAirdropsAndRunsTheEconomySteps) {
  BootIdle(With(PlacesAt(6), 0, R"([{"placeIndex":0,"id":6}])", 6));
  GameGlobalData::planeAirdropGift = {3, 4};
  EarningBuffManager::Instance().AddList(1, 60, EarningBuffManager::AddType_Normal);
  Send("MAIN_LOGIN");
  EXPECT_EQ(Helper().cacheList, (std::list<W>{W::Airdrop, W::Airdrop}));
  EXPECT_EQ(PlaneUpManager::Instance().times, 0) << "counting starts at level 6";
  EXPECT_TRUE(EarningBuffManager::Instance().HasTimer());
  app.StepSeconds(0.5f);
  std::vector<int> inside;
  for (const MergeGiftVO& g : Board().giftMgr()->GetData()) inside.push_back(g.targetID);
  EXPECT_EQ(inside, (std::vector<int>{3, 4}));
}

TEST_F(GiftBoxes, NoBoxDropsByItselfBelowLevelSix) {
  BootIdle(With(PlacesAt(5), 2, kOneAircraft, 5));
  app.StepSeconds(65);
  EXPECT_TRUE(Boxes().empty());
}

TEST_F(GiftBoxes, TimersFromLevelSixAndTheirQueueWhenFull) {
  BootIdle(With(PlacesAt(6), 2, R"([{"placeIndex":0,"id":6}])", 6));
  app.StepSeconds(30.05f);
  // The ads crate and a common box, both at 30 s.
  EXPECT_EQ(Boxes(), (std::map<int, int>{{1, 3}, {2, 0}}));
  EXPECT_TRUE(GameGlobalData::isAdsGift);

  // Fill the rest of the board; the next common box finds no place and waits.
  for (int place = 3; place < PlacesAt(6) - 2; ++place) {
    Board().SpawnNewGift(*Board().placeMgr()->At(place), 0, 1);
  }
  app.Step();
  ASSERT_TRUE(Board().IsFull());
  app.StepSeconds(31);
  EXPECT_TRUE(Helper().isCommonCache);
  EXPECT_EQ(Helper().cacheList, std::list<W>{W::Low});
  const float stopped = Helper().commonTime;
  app.StepSeconds(5);
  EXPECT_FLOAT_EQ(Helper().commonTime, stopped) << "the common timer waits for its box";
  EXPECT_FLOAT_EQ(Helper().adsTime, 0) << "no ads timer while a crate lies on the board";
}

TEST_F(GiftBoxes, QueuedAdsCrateStopsItsTimerAndDropsWhenAPlaceFrees) {
  // Level 6's eight places, two locked, six aircraft: the board is full at the first tick.
  BootIdle(With(PlacesAt(6), 2,
                R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":1},{"placeIndex":2,"id":1},)"
                R"({"placeIndex":3,"id":1},{"placeIndex":4,"id":1},{"placeIndex":5,"id":1}])",
                6));
  app.StepSeconds(30.05f);
  EXPECT_TRUE(Helper().isAdsCache);
  EXPECT_TRUE(Helper().isCommonCache);
  EXPECT_EQ(Helper().cacheList, (std::list<W>{W::Ads, W::Low}));
  app.StepSeconds(5);
  EXPECT_FLOAT_EQ(Helper().adsTime, 0);

  Board().Remove(*TargetOn(1));
  app.StepSeconds(0.2f);
  // One pass: the crate takes the free place, the common box finds none and waits.
  EXPECT_EQ(Boxes(), (std::map<int, int>{{1, 3}}));
  EXPECT_FALSE(Helper().isAdsCache);
  EXPECT_TRUE(Helper().isCommonCache);
  EXPECT_EQ(Helper().cacheList, std::list<W>{W::Low});
}

TEST_F(GiftBoxes, CommonBoxFallsOpensByItselfAndBecomesItsAircraft) {
  BootIdle(SavedBoard{});
  MergeGift* box = Board().SpawnNewGift(PlaneMGiftHelper::kCommonBox, 3);
  ASSERT_NE(box, nullptr);
  const int place = box->place->index;
  EXPECT_GT(box->GetTransform().Position().y, PlaceWorld(place).y + 5) << "starts above";
  app.StepSeconds(1.7f);
  EXPECT_NEAR(box->GetTransform().Position().y, PlaceWorld(place).y, 1e-3f) << "landed";
  app.StepSeconds(9.5f);  // the kind's 10 s wait, less a bit
  EXPECT_EQ(BoardMap().count(place), 0u);
  app.StepSeconds(1.5f);  // the rest of the wait and the opening animation
  EXPECT_EQ(BoardMap()[place], 3);
  EXPECT_TRUE(Boxes().empty());
  EXPECT_GE(CountHeard("TOP_BANNER_UPDATE_SECOND_GOLD"), 1);
}

TEST_F(GiftBoxes, PressedBoxOpensOnceAndItsTimerDoesNothingLater) {
  BootIdle(SavedBoard{});
  MergeGift* box = Board().SpawnNewGift(PlaneMGiftHelper::kRewardBox, 2);
  ASSERT_NE(box, nullptr);
  const int place = box->place->index;
  app.StepSeconds(1.7f);
  app.Tap(ScreenOfPlace(place));
  app.Tap(ScreenOfPlace(place));
  app.StepSeconds(1);
  EXPECT_EQ(BoardMap()[place], 2);
  EXPECT_EQ(BoardMap().size(), 2u) << "one aircraft from the box";
  app.StepSeconds(5);
  EXPECT_EQ(BoardMap().size(), 2u);
}

TEST_F(GiftBoxes, BoxTimerStopsWhileTheBoardIsPaused) {
  BootIdle(SavedBoard{});
  MergeGift* box = Board().SpawnNewGift(PlaneMGiftHelper::kRewardBox, 2);
  const int place = box->place->index;
  Board().OnPause();  // a battle starts during the fall
  app.StepSeconds(10);
  EXPECT_EQ(BoardMap().count(place), 0u);
  Board().OnResume();
  app.StepSeconds(4);
  EXPECT_EQ(BoardMap()[place], 2);
}

class AdsCrate : public GiftBoxes {
 protected:
  std::function<void(bool)> PressCrate(int place) {
    app.StepSeconds(1.7f);
    app.Tap(ScreenOfPlace(place));
    for (auto it = idle.rbegin(); it != idle.rend(); ++it) {
      if (it->name != "SUPPLYCRATE_VIEW_CALLBACK") continue;
      if (auto* fn = std::any_cast<std::function<void(bool)>>(&it->body)) return *fn;
    }
    return {};
  }
};

TEST_F(AdsCrate, PaidCrateGivesFourSupplyBoxesQueueingWhatFindsNoPlace) {
  UIViewManager::Instance().RegisterView(std::make_unique<SupplyCrateView>());
  // Level 6's eight places, two locked: aircraft on all free places but two.
  BootIdle(With(PlacesAt(6), 2,
                R"([{"placeIndex":0,"id":6},{"placeIndex":1,"id":6},{"placeIndex":4,"id":1},)"
                R"({"placeIndex":5,"id":1}])",
                6));
  MergeGift* crate = Board().SpawnNewGift(PlaneMGiftHelper::kAdsCrate, 0);
  ASSERT_NE(crate, nullptr);
  auto paid = PressCrate(crate->place->index);
  ASSERT_TRUE(static_cast<bool>(paid));
  app.Tap(ScreenOfPlace(crate->place->index));
  EXPECT_EQ(CountIdle("SUPPLYCRATE_VIEW_CALLBACK"), 1) << "pressed twice, shown once";
  EXPECT_TRUE(UIViewManager::Instance().IsSpriteMarkHeldBy("SupplyCrateView"));

  paid(true);
  paid(true);  // a second call finds the crate gone
  EXPECT_FALSE(GameGlobalData::isAdsGift);
  EXPECT_EQ(CountIdle("SUPPLYCRATE_VIEW_CALLBACK"), 2) << "the screen forgets the callback";
  // The crate's own place and the one free place get supply boxes; two wait.
  EXPECT_EQ(Boxes(), (std::map<int, int>{{2, 1}, {3, 1}}));
  EXPECT_EQ(Helper().cacheList, (std::list<W>{W::Supply, W::Supply}));
}

TEST_F(AdsCrate, ClosedCrateJustGoesAndTheAdsTimerRunsAgain) {
  UIViewManager::Instance().RegisterView(std::make_unique<SupplyCrateView>());
  BootIdle(With(PlacesAt(6), 2, R"([{"placeIndex":0,"id":6}])", 6));
  MergeGift* crate = Board().SpawnNewGift(PlaneMGiftHelper::kAdsCrate, 0);
  auto paid = PressCrate(crate->place->index);
  ASSERT_TRUE(static_cast<bool>(paid));
  paid(false);
  app.Step();
  EXPECT_TRUE(Boxes().empty());
  EXPECT_FALSE(GameGlobalData::isAdsGift);
  const float before = Helper().adsTime;
  app.StepSeconds(1);
  EXPECT_GT(Helper().adsTime, before);
}

TEST_F(AdsCrate, WithoutTheCrateScreenThePressDoesNotLockTheBoard) {
  BootIdle(SavedBoard{});
  MergeGift* crate = Board().SpawnNewGift(PlaneMGiftHelper::kAdsCrate, 0);
  EXPECT_FALSE(static_cast<bool>(PressCrate(crate->place->index)));
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());
  EXPECT_TRUE(app.Log().Contains("no SupplyCrateView", engine::LogLevel::Error));
  EXPECT_EQ(Boxes().size(), 1u);
}

}  // namespace
}  // namespace idle_test

namespace idle_test {
namespace {

using W = PlaneMGiftHelper::CacheWeight;

class PendingBoxes : public IdleFixture {
 protected:
  // A board of six places, two locked, and four aircraft on the others.
  SavedBoard Full() { return With(6, 2, AircraftOnFirst(4)); }

  std::vector<int> BoxAircraft() {
    std::vector<int> ids;
    for (const MergeGiftVO& g : Board().giftMgr()->GetData()) ids.push_back(g.targetID);
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(PendingBoxes, QueueOnAFullBoardComesBackAfterARestartEachOfferWithItsAircraft) {
  // Level 9 unlocked: the upgrade offers below hold aircraft a box can hold. Its nine
  // places, two locked, the others holding aircraft.
  const SavedBoard full = With(PlacesAt(9), 2, AircraftOnFirst(PlacesAt(9) - 2), 9);
  BootIdle(full);
  ASSERT_TRUE(Board().IsFull());
  Helper().AddCache(W::Low);
  Helper().AddCache(W::Height);
  Helper().AddPlaneUp(7);
  Helper().AddPlaneUp(9);
  GameGlobalData::planeAirdropGift = {4};
  Helper().AddCache(W::Airdrop);
  const std::list<W> queued{W::Airdrop, W::PlaneUp, W::PlaneUp, W::Height, W::Low};
  ASSERT_EQ(Helper().cacheList, queued);
  EXPECT_FALSE(Store().GetString("MergePendingGifts", "").empty()) << "saved as it changes";

  // A new process on the same store: the airdrop entry comes back through the login.
  MergeSystem::ResetForTests();
  BootIdle(full);
  EXPECT_EQ(Helper().cacheList, (std::list<W>{W::PlaneUp, W::PlaneUp, W::Height, W::Low}));
  EXPECT_EQ(Helper().planeUpIds, (std::list<int>{9, 7}));

  // Four places free: the two locks opened by videos, two aircraft sold.
  for (int i = 0; i < 2; ++i) Board().UnlockPlaceByAD();
  for (int i = 0; i < 2; ++i) Board().Remove(*Board().targetMgr()->GetList().front());
  app.StepSeconds(1);
  EXPECT_TRUE(Helper().cacheList.empty());
  const std::vector<int> ids = BoxAircraft();
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 7), 1) << "each offer delivers its own aircraft";
  EXPECT_EQ(std::count(ids.begin(), ids.end(), 9), 1);
  EXPECT_EQ(GameGlobalData::tempPlaneUpId, 0);
  EXPECT_EQ(Store().GetString("MergePendingGifts", ""), "[]") << "the drained queue is saved too";
}

TEST_F(PendingBoxes, BadSavedQueueStartsEmptyOrSkipsWhatItCannotUse) {
  const struct {
    const char* text;
    std::list<W> queue;
  } cases[] = {
      {"not json", {}},
      {R"([{"weight":9,"targetID":0},{"weight":0,"targetID":0}])", {W::Height}},
      {R"([{"weight":6,"targetID":0},{"weight":3,"targetID":0}])", {}},  // no aircraft; airdrop
  };
  for (const auto& c : cases) {
    Store().SetString("MergePendingGifts", c.text);
    MergeSystem::ResetForTests();
    BootIdle(Full());
    EXPECT_EQ(Helper().cacheList, c.queue) << c.text;
  }
}

}  // namespace
}  // namespace idle_test
