// The upgrade offer: which aircraft it offers, and that every way out delivers exactly
// one aircraft (a box now, or a pending box on a full board).
#include "engine/ui/Selectable.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/popups/PlaneUpComponent.h"
#include "game/economy/popups/PlaneUpViewMediator.h"
#include "tests/game/economy/popups/PopupFixture.h"

namespace popup_test {
namespace {

// Opens the upgrade offer for a bought aircraft and follows that purchase until it is delivered.
// Open passes the bought level, the tests then close the offer or finish a fake video, and the
// result is read from the gift boxes on the board. On a full board the purchase waits instead, in
// the board's PlaneMGiftHelper when the save asks for one and otherwise in PlaneDelivery's
// fallback queue. Boot must run before Open, and a board that should be full is filled before the
// offer closes.
class PlaneUpTest : public PopupFixture {
 protected:
  void Open(int bought) {
    Views().ShowView<PlaneUpView>("PLANE_UP_VIEW_INIT", bought);
    app.Step();
  }
  PlaneUpViewMediator& Mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<PlaneUpViewMediator>(
        PlaneUpViewMediator::NAME);
  }
  bool IsShowing() { return Views().GetView<PlaneUpView>()->IsShow(); }
};

// One row of the offer table: the unlocked level, the level just bought and the level the offer
// should show.
struct OfferCase {
  int unlockID;
  int bought;
  int offered;
};
class PlaneUpOffer : public PlaneUpTest, public ::testing::WithParamInterface<OfferCase> {};

TEST_P(PlaneUpOffer, ShowsBoughtAndOfferedLevels) {
  const OfferCase c = GetParam();
  BootAtLevel(c.unlockID);
  Open(c.bought);
  EXPECT_EQ(TextOf<PlaneUpView>("panel/txtCur"), "LV." + std::to_string(c.bought));
  EXPECT_EQ(TextOf<PlaneUpView>("panel/txtNext"), "LV." + std::to_string(c.offered));
  EXPECT_EQ(Views().GetView<PlaneUpView>()->component->imgNext->Sprite(),
            "Sprite/sprites_plane/plane_" + std::to_string(c.offered));
  EXPECT_TRUE(Views().IsSpriteMarkActive());
}
// The rows fit an offer four levels above the purchase, capped at two below the unlocked level: 5
// at level 12 gives 9, 8 gives 10 instead of 12, and 1 at level 6 gives 4 instead of 5. For 5 at
// level 6 the cap would be 4, so the bought level itself is offered.
INSTANTIATE_TEST_SUITE_P(Levels, PlaneUpOffer,
                         ::testing::Values(OfferCase{12, 5, 9}, OfferCase{12, 8, 10},
                                           OfferCase{6, 1, 4}, OfferCase{20, 5, 9},
                                           // The cap alone would offer less than bought.
                                           OfferCase{6, 5, 5}));

TEST_F(PlaneUpTest, CloseDeliversTheBoughtAircraft) {
  BootAtLevel(12);
  Open(5);
  Tap<PlaneUpView>("panel/close");
  EXPECT_EQ(GiftTargets(), std::vector<int>{5});
  EXPECT_FALSE(IsShowing());
  EXPECT_FALSE(Views().IsSpriteMarkActive());
  // Zero means that no purchase is held any more.
  EXPECT_EQ(Mediator().TempId(), 0);
}

TEST_F(PlaneUpTest, RewardedVideoDeliversTheBetterAircraftOnly) {
  BootAtLevel(12);
  Open(5);
  Tap<PlaneUpView>("panel/ads");
  ASSERT_EQ(videoTags, std::vector<std::string>{"planeUp"});
  // An unrewarded video must neither deliver nor close the offer, so the player can still try
  // again or take the bought aircraft.
  FinishVideo(false);
  EXPECT_TRUE(IsShowing());
  EXPECT_TRUE(GiftTargets().empty());

  // FinishVideo uses up the pending callback, so a second video has to be started.
  Tap<PlaneUpView>("panel/ads");
  FinishVideo(true);
  // Exactly one box, holding the offered 9; the bought 5 is replaced, not added.
  EXPECT_EQ(GiftTargets(), std::vector<int>{9});
  EXPECT_FALSE(IsShowing());
}

TEST_F(PlaneUpTest, LateRewardAfterClosingPaysNothingMore) {
  BootAtLevel(12);
  Open(5);
  // Calls the mediator directly to fix the order: video started, offer closed, reward last.
  // Closing has already delivered aircraft 5, so the reward must not add the 9.
  Mediator().OnClickAds();
  Mediator().OnClickClose();
  FinishVideo(true);
  EXPECT_EQ(GiftTargets(), std::vector<int>{5});
}

TEST_F(PlaneUpTest, NoVideoKeepsTheOfferOpen) {
  BootAtLevel(12);
  videoLoaded = false;
  Open(5);
  auto* c = Views().GetView<PlaneUpView>()->component.Get();
  EXPECT_FALSE(c->ads->Interactable());
  EXPECT_EQ(c->txtAds->GetText(), LanguageConfig::common_loading);
  // The button is not interactable, so the handler is called directly to show that it refuses by
  // itself as well.
  Mediator().OnClickAds();
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
  EXPECT_TRUE(IsShowing());
  // The source has to report a video before the notice goes out, since the notice makes the open
  // offer look again.
  videoLoaded = true;
  ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", std::string("id"));
  EXPECT_TRUE(c->ads->Interactable());
}

TEST_F(PlaneUpTest, SecondInitWhileOpenKeepsTheFirstPurchase) {
  BootAtLevel(12);
  Open(5);
  Open(7);
  // The purchase of 5 is still undelivered; replacing it with 7 would lose it.
  EXPECT_EQ(Mediator().TempId(), 5);
}

TEST_F(PlaneUpTest, FullBoardQueuesThePendingBox) {
  SavedBoard saved;
  saved.unlockID = 12;
  // The place count follows the unlocked level, with 6 used when the table gives none.
  saved.placeCount = savedkeys::PlacesAt(12).value_or(6);
  saved.giftHelper = true;
  Boot(saved);
  FillBoard();
  Open(5);
  Tap<PlaneUpView>("panel/close");
  const PlaneMGiftHelper* helper = PlaneMGiftHelper::OfBoard();
  ASSERT_NE(helper, nullptr);
  EXPECT_EQ(helper->cacheList,
            std::list<PlaneMGiftHelper::CacheWeight>{PlaneMGiftHelper::CacheWeight::PlaneUp});
  // The queue entry only says what kind of box is due; the aircraft id travels in this separate
  // list, so both must be filled together.
  EXPECT_EQ(helper->planeUpIds, std::list<int>{5});
  EXPECT_EQ(GameGlobalData::tempPlaneUpId, 5);
  EXPECT_TRUE(GiftTargets().empty());
}

TEST_F(PlaneUpTest, FullBoardBoxComesFromTheGameQueueAheadOfWaitingBoxes) {
  SavedBoard saved;
  saved.unlockID = 5;  // below the free boxes' level: only the queue drops boxes
  saved.placeCount = savedkeys::PlacesAt(5).value_or(6);
  saved.giftHelper = true;
  Boot(saved);
  FillBoard();
  auto* helper = Board().giftMgr()->GetHelper<PlaneMGiftHelper>();
  ASSERT_NE(helper, nullptr);
  // Queued before the purchase, yet the PlaneUp entry must end up in front of it.
  helper->AddCache(PlaneMGiftHelper::CacheWeight::Low);
  Open(5);
  Tap<PlaneUpView>("panel/close");
  ASSERT_EQ(helper->cacheList.front(), PlaneMGiftHelper::CacheWeight::PlaneUp);
  // Frees one place, which lets the queue drop its front box on a following step.
  Board().Remove(*Board().targetMgr()->GetList().front());
  app.StepSeconds(0.2f);
  EXPECT_EQ(GiftTargets(), std::vector<int>{5});
  EXPECT_EQ(GameGlobalData::tempPlaneUpId, 0);
}

TEST_F(PlaneUpTest, FullBoardWithoutAQueueDropsTheBoxWhenAPlaceFrees) {
  // This boot passes no gift helper to the board, so the delivery must keep the purchase in its
  // own queue.
  BootAtLevel(12);
  FillBoard();
  Open(5);
  Tap<PlaneUpView>("panel/close");
  EXPECT_EQ(PlaneDelivery::Instance().FallbackQueue(), std::vector<int>{5});
  // Time alone must not release the box while every place is still taken.
  app.StepSeconds(0.2f);
  EXPECT_TRUE(GiftTargets().empty());
  Board().Remove(*Board().targetMgr()->GetList().front());
  app.StepSeconds(0.2f);
  EXPECT_EQ(GiftTargets(), std::vector<int>{5});
}

TEST_F(PlaneUpTest, BackgroundTurnsWhileOpenAndRestartsOnEachOffer) {
  BootAtLevel(12);
  Open(5);
  engine::Transform& bg = Views().GetView<PlaneUpView>()->component->imgBg->GetTransform();
  app.StepSeconds(5);  // one turn of 100 degrees
  // Five seconds for 100 degrees is 20 degrees a second; the tolerance of 2 allows for about a
  // tenth of a second of frame timing.
  EXPECT_NEAR(bg.LocalEulerAngles().z, 100, 2);
  Tap<PlaneUpView>("panel/close");
  const float stopped = bg.LocalEulerAngles().z;
  app.StepSeconds(1);
  EXPECT_FLOAT_EQ(bg.LocalEulerAngles().z, stopped);
  Open(6);
  app.Step();
  // Without a restart the angle would still be near the 100 degrees where the last offer stopped.
  EXPECT_LT(bg.LocalEulerAngles().z, 5);
}

}  // namespace
}  // namespace popup_test
