// The shop through its buttons: the list and its first scroll, row states, the three
// ways to buy, their failures, the live refreshes and closing.
#include <cmath>

#include "engine/ui/Image.h"
#include "engine/ui/Selectable.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/GameMergeRule.h"
#include "game/economy/popups/ShopViewComponent.h"
#include "game/economy/popups/ShopViewMediator.h"
#include "tests/game/economy/popups/PopupFixture.h"

namespace popup_test {
namespace {

// Buys aircraft through the shop's rows and checks the wallet, the price, the gift box and the
// notifications after each attempt. Open shows the shop and waits out its pop-in, TapRowButton
// scrolls a row into view before tapping, and some tests call the mediator's buy methods directly
// to get past the buttons. GameMergeRule says how each aircraft is sold at a level, so rows are
// chosen by state instead of by fixed ids. Wallet values are set after Boot, which loads the saved
// ones.
class ShopTest : public PopupFixture {
 protected:
  void Open() {
    Views().ShowView<ShopView>("SHOP_VIEW_INIT");
    app.StepSeconds(0.5f);  // the pop-in
  }
  ShopViewMediator& Mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<ShopViewMediator>(
        ShopViewMediator::NAME);
  }
  // Rows are stored from 0 while ids start at 1; an id outside the table throws through at().
  ShopPlaneItem& Row(int id) { return *Mediator().Rows().at(id - 1); }
  /// The first of aircraft 1..10 that the rule sells that way at level 10; 0 for none.
  static int FirstSoldAs(BuyState state) {
    // Asks at level 10, so the answer only suits tests that also boot at level 10.
    GameMergeRule rule;
    for (int id = 1; id <= 10; ++id) {
      if (rule.GetBuyState(id, 10) == static_cast<int>(state)) return id;
    }
    return 0;
  }
  // Unlike a plain own-flag check, this also counts a button as hidden when one of its parents is
  // hidden.
  bool Active(engine::Component* c) { return c && c->GetGameObject().ActiveInHierarchy(); }
  static engine::RectTransform& RectOf(engine::Component& c) {
    return *engine::RectTransform::Of(c.GetGameObject());
  }
  float Width(engine::Image* bar) { return bar->GetRectTransform().SizeDelta().x; }
  /// Scrolls the list so that the row is on screen and taps its button.
  void TapRowButton(int id, engine::Component* button) {
    // The tap goes to the button's place on screen, so a row outside the visible part of the list
    // could not be hit.
    auto* nav = Views().GetView<ShopView>()->component->objPlane.Get();
    auto& content = *nav->content;
    content.SetAnchoredPosition({content.AnchoredPosition().x, nav->RowTop(RectOf(Row(id)))});
    // Lets a frame pass with the new scroll position before the button's screen rectangle is read.
    app.Step();
    TapAt(button->GetGameObject());
  }
};

struct ScrollCase {
  int unlockID;
  bool scrolls;
};
class ShopFirstScroll : public ShopTest, public ::testing::WithParamInterface<ScrollCase> {};

TEST_P(ShopFirstScroll, BuildsEveryRowAndScrollsOnlyFromLevelFour) {
  const ScrollCase c = GetParam();
  BootAtLevel(c.unlockID);
  Open();
  EXPECT_EQ(Mediator().Rows().size(), GameGlobalData::mergeTargetJson.size());
  EXPECT_TRUE(Views().IsSpriteMarkActive());
  auto* nav = Views().GetView<ShopView>()->component->objPlane.Get();
  const float y = nav->content->AnchoredPosition().y;
  // At level 10 the top row is aircraft 7, stored at index 6, which is 10 - 4.
  if (c.scrolls) {
    // The row of aircraft unlockID - 3 at the top.
    EXPECT_FLOAT_EQ(y, nav->RowTop(RectOf(*Mediator().Rows()[c.unlockID - 4])));
    EXPECT_GT(y, 0);
  } else {
    EXPECT_FLOAT_EQ(y, 0);
  }
  // Later openings do not scroll again.
  nav->content->SetAnchoredPosition({0, 0});
  // Closing and opening again with the list set back to 0 shows whether the first scroll is
  // repeated.
  Tap<ShopView>("panel/btnClose");
  Open();
  app.Step(2);
  EXPECT_FLOAT_EQ(nav->content->AnchoredPosition().y, 0);
}
// Level 3 would need a row before the first one, since 3 - 4 is negative, so the list must stay at
// the top.
INSTANTIATE_TEST_SUITE_P(Levels, ShopFirstScroll,
                         ::testing::Values(ScrollCase{3, false}, ScrollCase{10, true}));

TEST_F(ShopTest, RowsShowTheirBuyState) {
  BootAtLevel(10);
  // Plenty of gold and no diamonds, so the diamond price must turn red.
  GameGlobalData::gold = 1e12;
  GameGlobalData::diamond = 0;
  Open();
  GameMergeRule rule;
  const float maxWidth = Row(1).imgPropertyMax->GetRectTransform().Size().x;
  // The bar checks compare against this width, so a width of 0 would let them pass without showing
  // anything.
  ASSERT_GT(maxWidth, 0);
  // Goes two past the unlocked level 10, so rows above the player's level are covered too.
  for (int id = 1; id <= 12; ++id) {
    SCOPED_TRACE(id);
    ShopPlaneItem& row = Row(id);
    const auto state = static_cast<BuyState>(rule.GetBuyState(id, 10));
    EXPECT_EQ(Active(row.btnBuyGold.Get()), state == BuyState::BuyGold);
    EXPECT_EQ(Active(row.btnBuyDiamond.Get()), state == BuyState::BuyDiamond);
    EXPECT_EQ(Active(row.btnBuyAds.Get()), state == BuyState::BuyAds);
    EXPECT_EQ(Active(row.btnLock.Get()), state == BuyState::Lock);
    EXPECT_EQ(Active(row.btnLock2.Get()), state == BuyState::Lock2);
    if (state == BuyState::Lock) {
      EXPECT_EQ(row.txtName->GetText(), "?????");
      EXPECT_EQ(row.imgIcon->GetColor(), engine::Color::Black());
      EXPECT_FLOAT_EQ(Width(row.imgPropertyFire.Get()), 0);
      EXPECT_FLOAT_EQ(Width(row.imgPropertyGold.Get()), 0);
    } else {
      EXPECT_EQ(row.txtName->GetText(), PlaneConfig::Instance().GetPlaneName(id));
      EXPECT_EQ(row.imgIcon->GetColor(), engine::Color::White());
      // The gold bar grows by a fiftieth of the full width per level: aircraft 5 fills a tenth,
      // and aircraft 50 would fill it all.
      EXPECT_FLOAT_EQ(Width(row.imgPropertyGold.Get()), std::min(maxWidth, maxWidth * id / 50.0f));
      EXPECT_GT(Width(row.imgPropertyFire.Get()), 0);
    }
    if (state == BuyState::Lock2) {
      EXPECT_EQ(row.txtLockPlane->GetText(),
                std::to_string(GameGlobalData::mergeTargetJson[id - 1].UnLockBuyLevel));
    }
    if (state == BuyState::BuyDiamond) {
      // No diamonds: the price is red.
      EXPECT_EQ(row.btnBuyDiamond->txtContent->GetColor(), engine::Color(1, 1.0f / 3, 1.0f / 3));
    }
  }
  EXPECT_EQ(Row(1).imgIcon->Sprite(), "Sprite/sprites_plane/plane_1");
  EXPECT_EQ(Row(1).txtLevel->GetText(), "1");
}

TEST_F(ShopTest, GoldPriceFollowsTheWallet) {
  Boot();
  GameGlobalData::gold = 0;
  Open();
  engine::Text& price = *Row(1).btnBuyGold->txtContent;
  // The price shown and paid is the board's cost passed through GetPlaneCost, not the raw cost.
  const float cost = GameDataHelper::Instance().GetPlaneCost(Board().GetTargetCost(1));
  EXPECT_EQ(price.GetText(), GameUtils::FloatToUnit(cost));
  EXPECT_EQ(price.GetColor(), engine::Color(1, 1.0f / 3, 1.0f / 3));
  // Exactly the price, so the check covers the boundary: having just enough counts as affordable.
  GameGlobalData::gold = cost;
  // The shop is already open, so the colour is checked after the notice that asks the rows to look
  // at the wallet again.
  ApplicationFacade::Instance().SendNotification("SHOP_VIEW_BUY_PLANE_STATUS");
  EXPECT_EQ(price.GetColor(), engine::Color::White());
}

TEST_F(ShopTest, GoldBuyPaysAdvancesThePriceAndDropsABox) {
  Boot();
  GameGlobalData::gold = 1e9;
  Open();
  // Read before the tap, because the purchase itself advances the price.
  const float cost = Board().GetTargetCost(1);
  const double price = GameDataHelper::Instance().GetPlaneCost(cost);
  TapRowButton(1, Row(1).btnBuyGold.Get());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1e9 - price);
  EXPECT_EQ(CountHeard("MAIN_VIEW_SET_COST"), 1);
  EXPECT_GT(Board().GetTargetCost(1), cost);
  EXPECT_EQ(GiftTargets(), std::vector<int>{1});
  EXPECT_EQ(CountHeard("PLANE_UP_VIEW_INIT"), 0);
}

TEST_F(ShopTest, GoldBuyThatOpensTheUpgradeOfferDropsNoBox) {
  BootAtLevel(12);
  PlaneUpManager& planeUp = PlaneUpManager::Instance();  // the third buy, at certain odds
  planeUp.times = 2;
  // The odds are looked up by the count before this purchase, so entry 2 belongs to the third buy,
  // and 100 makes the offer certain.
  planeUp.rateArr[2] = 100;
  GameGlobalData::gold = 1e12;
  Open();
  const float cost = Board().GetTargetCost(1);
  const double price = GameDataHelper::Instance().GetPlaneCost(cost);
  TapRowButton(1, Row(1).btnBuyGold.Get());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1e12 - price) << "paid";
  EXPECT_GT(Board().GetTargetCost(1), cost);
  // The aircraft is paid for but not yet on the board; the offer now holds it and delivers it on
  // the way out.
  EXPECT_TRUE(GiftTargets().empty());
  ASSERT_EQ(CountHeard("PLANE_UP_VIEW_INIT"), 1);
  EXPECT_EQ(std::any_cast<int>(LastHeard("PLANE_UP_VIEW_INIT")->body), 1);
  EXPECT_TRUE(Views().GetView<PlaneUpView>()->IsShow());
}

TEST_F(ShopTest, UpgradeOddsDecideWhenTheOfferOpens) {
  BootAtLevel(20);
  GameGlobalData::gold = 1e15;
  Open();
  PlaneUpManager& odds = PlaneUpManager::Instance();
  odds.times = 3;  // past the early rolls: one offer every 100 / 20 purchases
  // With five purchases to an offer at level 20, starting at 4 lets the next buy pass as a normal
  // one and makes the buy after it open the offer.
  odds.superposition = 4;
  TapRowButton(1, Row(1).btnBuyGold.Get());
  EXPECT_EQ(CountHeard("PLANE_UP_VIEW_INIT"), 0);
  EXPECT_EQ(GiftTargets(), std::vector<int>{1});
  TapRowButton(1, Row(1).btnBuyGold.Get());
  EXPECT_EQ(CountHeard("PLANE_UP_VIEW_INIT"), 1);
  // Still only the first buy's box, since the second aircraft waits in the offer.
  EXPECT_EQ(GiftTargets(), std::vector<int>{1});
}

TEST_F(ShopTest, GoldShortfallOpensTheExchangeInstead) {
  Boot();
  GameGlobalData::gold = 0;
  Open();
  const float cost = Board().GetTargetCost(1);
  TapRowButton(1, Row(1).btnBuyGold.Get());
  EXPECT_EQ(CountHeard("Gold_Exchange_VIEW_INIT"), 1);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 0);
  // A refused purchase must not advance the price either.
  EXPECT_FLOAT_EQ(Board().GetTargetCost(1), cost);
  EXPECT_TRUE(GiftTargets().empty());
}

TEST_F(ShopTest, EveryPurchaseOnAFullBoardIsRefused) {
  Boot();
  GameGlobalData::gold = 1e12;
  GameGlobalData::diamond = 1e6;
  Open();
  // Filled after opening, so the refusal has to come from a check made at the moment of buying.
  FillBoard();
  ShopViewMediator& shop = Mediator();
  // The three handlers are called directly with aircraft 1, because its row shows only the button
  // for its own way of being sold.
  for (auto buy : {&ShopViewMediator::OnBuyGold, &ShopViewMediator::OnBuyDiamond,
                   &ShopViewMediator::OnBuyAds}) {
    // Forgets the previous round's tip, which would otherwise satisfy the check for this one.
    heard.clear();
    (shop.*buy)(1);
    EXPECT_TRUE(HeardTip(LanguageConfig::shop_placeFull));
    EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1e12);
    EXPECT_FLOAT_EQ(GameGlobalData::diamond, 1e6);
  }
  EXPECT_TRUE(videoTags.empty());
  EXPECT_TRUE(GiftTargets().empty());
}

TEST_F(ShopTest, DiamondBuyPaysFlooredPriceOrTellsTheShortfall) {
  BootAtLevel(10);
  const int id = FirstSoldAs(BuyState::BuyDiamond);
  ASSERT_GT(id, 0);
  // The wallet is charged the price rounded down, so the amounts below are built from the floored
  // value.
  const float price = std::floor(Board().GetTargetDiamondCost(id));
  // One diamond short, the nearest whole amount that must still be refused.
  GameGlobalData::diamond = price - 1;
  Open();
  TapRowButton(id, Row(id).btnBuyDiamond.Get());
  EXPECT_TRUE(HeardTip(LanguageConfig::common_notEnoughDiamond));
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, price - 1);
  EXPECT_TRUE(GiftTargets().empty());

  GameGlobalData::diamond = price;
  TapRowButton(id, Row(id).btnBuyDiamond.Get());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 0) << "the floored price, all of it";
  EXPECT_EQ(GiftTargets(), std::vector<int>{id});
  EXPECT_GT(Board().GetTargetDiamondCost(id), price);
}

TEST_F(ShopTest, VideoRowWaitsForAVideoAndPaysOnlyOnReward) {
  BootAtLevel(10);
  const int id = FirstSoldAs(BuyState::BuyAds);
  ASSERT_GT(id, 0);
  // Set before opening, so the row is first drawn in its loading state.
  videoLoaded = false;
  Open();
  ShopPlaneItem& row = Row(id);
  EXPECT_FALSE(row.btnBuyAds->btnClick->Interactable());
  EXPECT_EQ(row.txtAds->GetText(), LanguageConfig::common_loading);
  app.StepSeconds(0.6f);
  EXPECT_FALSE(row.txtAdsAni->GetText().empty());  // the dots type themselves
  Mediator().OnBuyAds(id);                         // a click that still gets through
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
  EXPECT_TRUE(videoTags.empty());

  videoLoaded = true;
  ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE");
  EXPECT_TRUE(row.btnBuyAds->btnClick->Interactable());
  EXPECT_EQ(row.txtAds->GetText(), LanguageConfig::common_vedioFree);
  EXPECT_EQ(row.txtAdsAni->GetText(), "");
  // The typing animation must be stopped as well as its text cleared, or it would write the dots
  // back.
  EXPECT_FALSE(engine::Tweens::IsTweening(*row.txtAdsAni));

  // Read before the free take, so that the last check can show the price did not move.
  const float cost = Board().GetTargetCost(id);
  TapRowButton(id, row.btnBuyAds.Get());
  ASSERT_EQ(videoTags, std::vector<std::string>{"shopbuy"});
  FinishVideo(false);
  EXPECT_TRUE(GiftTargets().empty());
  // The unrewarded video used up its callback, so the second attempt needs a new tap and a new
  // video.
  TapRowButton(id, row.btnBuyAds.Get());
  FinishVideo(true);
  EXPECT_EQ(GiftTargets(), std::vector<int>{id});
  EXPECT_FLOAT_EQ(Board().GetTargetCost(id), cost);  // a free take changes no price
}

TEST_F(ShopTest, RewardOnABoardThatFilledMeanwhileStillDelivers) {
  BootAtLevel(10);
  Open();
  // Started while the board still has room, so the full-board refusal does not apply; the board
  // fills only while the video is pending.
  Mediator().OnBuyAds(3);
  FillBoard();
  FinishVideo(true);
  // This board was booted without a gift helper, so the earned aircraft waits in the fallback
  // queue instead of being lost.
  EXPECT_EQ(PlaneDelivery::Instance().FallbackQueue(), std::vector<int>{3});
  // Any freed place will do; the box drops within the next steps and leaves the queue empty.
  Board().Remove(*Board().targetMgr()->GetList().back());
  app.StepSeconds(0.2f);
  EXPECT_TRUE(PlaneDelivery::Instance().FallbackQueue().empty());
  EXPECT_EQ(GiftTargets(), std::vector<int>{3});
}

TEST_F(ShopTest, CloseHidesAndFreesTheBoard) {
  Boot();
  // Without a video the rows sold by video type their loading dots, which gives closing a running
  // animation to stop.
  videoLoaded = false;
  Open();
  ASSERT_TRUE(Views().IsSpriteMarkActive());
  Tap<ShopView>("panel/btnClose");
  EXPECT_FALSE(Views().GetView<ShopView>()->IsShow());
  EXPECT_FALSE(Views().IsSpriteMarkActive());
  for (const auto& row : Mediator().Rows())
    EXPECT_FALSE(engine::Tweens::IsTweening(*row->txtAdsAni));
  // A later opening refreshes the rows it kept.
  Open();
  // The same count as the table shows that reopening does not build a second set of rows.
  EXPECT_EQ(Mediator().Rows().size(), GameGlobalData::mergeTargetJson.size());
  EXPECT_TRUE(Views().GetView<ShopView>()->IsShow());
}

}  // namespace
}  // namespace popup_test
