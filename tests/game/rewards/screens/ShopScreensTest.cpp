// The gold exchange, the scene shop and the supply crate: prices, colours, payments.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/store/KeyValueStore.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/SceneProxy.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/rewards/screens/GoldExchangeView.h"
#include "game/rewards/screens/SceneView.h"
#include "game/rewards/screens/SupplyCrateView.h"
#include "tests/game/rewards/RewardsBoard.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Tests three screens that take diamonds or a video as payment: the gold exchange, the scene shop
// and the supply crate. They share one pattern: a price is coloured by whether the wallet covers
// it, a press either pays or shows a toast, and a successful diamond purchase is saved at once.
// Tests set GameGlobalData::diamond before opening, because prices are coloured on showing, then
// press buttons and read the wallet, the recorded notifications and the store. Gold payments are
// seen as COIN_ADD_ANIM amounts, while the supply crate reports through a callback.
const engine::Color kWhite{1, 1, 1, 1};
// The colour of a price the wallet cannot cover, in the gold exchange and the supply crate.
const engine::Color kShort{1, 0.33333334f, 0.33333334f, 1};

// Compares with a small tolerance because the channels are floats; alpha is left out.
bool Same(engine::Color a, engine::Color b) {
  return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
}

// Gathers the gold payments in the order they were sent. The cast throws if a body is not a
// double, so a changed body type fails the test instead of reading as no payment.
std::vector<double> Gold(const std::vector<daily_test::Note>& notes) {
  std::vector<double> paid;
  for (const auto& n : notes)
    if (n.name == "COIN_ADD_ANIM") paid.push_back(std::any_cast<double>(n.body));
  return paid;
}

// Sells hours of the board's earning for a video or diamonds. Board has to run before Open,
// because the screen works out its amounts from the board as it opens.
class GoldExchange : public daily_test::DailyScreens {
 protected:
  GoldExchange() { Manager().RegisterView(std::make_unique<GoldExchangeView>()); }
  /// The board the exchange sells the earning of: one aircraft, or none.
  void Board(bool withAircraft = true) {
    rewards_test::BootBoard(withAircraft ? R"([{"placeIndex":0,"id":1}])" : "[]");
    perSecond = rewards_test::BoardGoldPerSecond();
    // Guards the setup: an aircraft must earn something and an empty board nothing, or the amounts
    // checked later would mean little.
    ASSERT_EQ(perSecond > 0, withAircraft);
  }
  void Open() {
    Manager().ShowView<GoldExchangeView>(Mediators::Gold_Exchange_VIEW_INIT);
    c = Manager().GetView<GoldExchangeView>()->component.Get();
    ASSERT_NE(c, nullptr);
    Settle();
  }
  double perSecond = 0;
  GoldExchangeViewComponent* c = nullptr;
};

TEST_F(GoldExchange, ShowsHoursOfEarningAndPricesColouredByTheWallet) {
  Board();
  // 63 is one short of the dearest price, 64, and well above 20, so one opening shows both
  // colours.
  GameGlobalData::diamond = 63;
  Open();
  EXPECT_EQ(c->txt_earing_1->GetText(), GameUtils::DoubleToUnit3(3600 * perSecond));
  EXPECT_EQ(c->txt_earing_4->GetText(), GameUtils::DoubleToUnit3(4 * 3600 * perSecond));
  EXPECT_EQ(c->txt_cost2->GetText(), "20");
  EXPECT_EQ(c->txt_cost4->GetText(), "64");
  EXPECT_TRUE(Same(c->txt_cost2->GetColor(), kWhite));
  EXPECT_TRUE(Same(c->txt_cost4->GetColor(), kShort));
  Press(c->btn_buy4.Get());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_notEnoughDiamond});
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 63);
  EXPECT_TRUE(Gold(notes).empty());
}

TEST_F(GoldExchange, DiamondsExactlyEnoughBuyAndTheScreenStaysOpen) {
  Board();
  // The third offer costs 36, so 72 pays for exactly two: 72 - 36 - 36 = 0. This also tests that a
  // balance equal to the price is enough.
  GameGlobalData::diamond = 72;
  Open();
  // Taken after opening, so only the purchase itself is counted.
  const int saves = app.Store().SaveCount();
  Press(c->btn_buy3.Get());
  EXPECT_EQ(app.Store().SaveCount(), saves + 1) << "the price and the gold in one save";
  Press(c->btn_buy3.Get());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 0);
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 0);
  const double twoHours = 2 * 3600 * perSecond;
  EXPECT_EQ(Gold(notes), (std::vector<double>{twoHours, twoHours}));
  EXPECT_TRUE(Shown(c));
  // With nothing left, the prices must turn to the short colour while the screen is still open.
  for (auto* price : {c->txt_cost2.Get(), c->txt_cost3.Get(), c->txt_cost4.Get()})
    EXPECT_TRUE(Same(price->GetColor(), kShort));
}

TEST_F(GoldExchange, PaymentsUseTheEarningOfTheMomentAndTextsRefreshOnReopen) {
  Board();
  GameGlobalData::diamond = 100;
  Open();
  const double hourBefore = 3600 * perSecond;
  // The board changes behind the open screen, which separates the amount shown from the amount
  // earned now.
  MergeSystem::Instance().SpawnNewTarget(1);  // a second aircraft doubles the earning
  const double hourNow = 3600 * rewards_test::BoardGoldPerSecond();
  ASSERT_DOUBLE_EQ(hourNow, 2 * hourBefore);
  Press(c->btn_buy1.Get());
  EXPECT_EQ(videoTags, std::vector<std::string>{"goldexchange"});
  // The payment is worked out at the press, so it is twice the amount still on display.
  EXPECT_EQ(Gold(notes), std::vector<double>{hourNow});
  EXPECT_EQ(c->txt_earing_1->GetText(), GameUtils::DoubleToUnit3(hourBefore))
      << "not recomputed while open";
  // Another INIT while the screen is open does not refresh the amounts; they change only after a
  // close and a new opening.
  Send(Mediators::Gold_Exchange_VIEW_INIT);
  EXPECT_EQ(c->txt_earing_1->GetText(), GameUtils::DoubleToUnit3(hourBefore));
  Press(c->close.Get());
  EXPECT_FALSE(Blocked());
  Open();
  EXPECT_EQ(c->txt_earing_1->GetText(), GameUtils::DoubleToUnit3(hourNow));
}

TEST_F(GoldExchange, AnEmptyBoardSellsNothingForDiamonds) {
  Board(/*withAircraft=*/false);
  // 30 covers the price of 20, so the purchase is turned down for its empty yield and not for lack
  // of diamonds.
  GameGlobalData::diamond = 30;
  Open();
  EXPECT_EQ(c->txt_earing_2->GetText(), "0");
  Press(c->btn_buy2.Get());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 30) << "no diamonds for no gold";
  EXPECT_TRUE(Gold(notes).empty());
}

TEST_F(GoldExchange, NoVideoOrARefusedOnePaysNothing) {
  Board();
  videoRewards = false;
  Open();
  Press(c->btn_buy1.Get());
  EXPECT_TRUE(Gold(notes).empty());
  videoLoaded = false;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_FALSE(c->btn_buy1->Interactable());
  EXPECT_EQ(c->txt_cost1->GetText(), LanguageConfig::common_loading);
  // Called past the disabled button, so that the handler's own check for a loaded video is what
  // answers.
  ApplicationFacade::Instance()
      .RetrieveMediator<GoldExchangeViewMediator>(GoldExchangeViewMediator::NAME)
      ->OnClickAds();
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_noVedio});
}

// Shows the list of scenes for sale. The cells follow the order of the proxy's dataList, so a cell
// index is also a row index, and one buy button serves whichever cell is selected.
class SceneShop : public daily_test::DailyScreens {
 protected:
  SceneShop() { Manager().RegisterView(std::make_unique<SceneView>()); }
  void Open() {
    Manager().ShowView<SceneView>(Mediators::SCENE_VIEW_INIT);
    c = Manager().GetView<SceneView>()->component.Get();
    ASSERT_NE(c, nullptr);
    Settle();
  }
  SceneViewMediator& Med() {
    return *ApplicationFacade::Instance().RetrieveMediator<SceneViewMediator>(
        SceneViewMediator::NAME);
  }
  SceneProxy& Proxy() {
    return *ApplicationFacade::Instance().RetrieveProxy<SceneProxy>("SceneProxy");
  }
  // The first text of the shared buy button holds the selected scene's price, or the owned caption
  // once it is bought.
  engine::Text& Price() { return *c->btnBuy->txtContents[0]; }
  SceneViewComponent* c = nullptr;
};

TEST_F(SceneShop, ListsThePricedScenesWithNamesBonusesAndTheFirstSelected) {
  Open();
  // Items are compared with the proxy's rows one by one, so a missing, extra or misplaced cell
  // fails.
  const auto items = Med().Items();
  ASSERT_EQ(items.size(), Proxy().dataList.size());
  ASSERT_FALSE(items.empty());
  for (std::size_t i = 0; i < items.size(); ++i) {
    EXPECT_EQ(items[i]->id, Proxy().dataList[i].ID);
    EXPECT_EQ(items[i]->txtName->GetText(), SceneViewMediator::GetItemName(Proxy().dataList[i]));
    EXPECT_EQ(Shown(items[i]->objSelect), i == 0);
    EXPECT_FALSE(items[i]->imgMap->Texture().empty());
  }
  EXPECT_EQ(Price().GetText(), screenkit::NumberText(Proxy().dataList[0].Cost));
  EXPECT_TRUE(Blocked());
}

TEST_F(SceneShop, BuyingAtExactlyThePriceOwnsTheSceneAndSavesAtOnce) {
  Open();
  // A copy of the first row, which is the one selected on a first opening.
  const SceneStruct row = Proxy().dataList[0];
  // The wallet gets exactly the price, the lowest balance that must still buy.
  GameGlobalData::diamond = static_cast<float>(row.Cost);
  // The diamonds changed after the screen was filled, so INIT is sent again to recolour the price.
  Send(Mediators::SCENE_VIEW_INIT);
  EXPECT_TRUE(Same(Price().GetColor(), kWhite));
  Press(c->btnBuy->btnClick.Get());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 0);
  EXPECT_NE(std::find(GameGlobalData::sceneBoughtIDs.begin(), GameGlobalData::sceneBoughtIDs.end(),
                      row.ID),
            GameGlobalData::sceneBoughtIDs.end());
  EXPECT_TRUE(Shown(Med().Items()[0]->imgUsing));
  EXPECT_TRUE(Shown(c->btnBuy->imgContents[2])) << "the owned state";
  EXPECT_EQ(Price().GetText(), LanguageConfig::scene_bought) << "an owned scene shows no price";
  EXPECT_EQ(GamePrefsHelper::Instance().GetBoughtSceneIDs(), GameGlobalData::sceneBoughtIDs)
      << "saved with the buy";
  // The default of -1 tells a saved 0 apart from a value that was not saved at all.
  EXPECT_FLOAT_EQ(engine::KeyValueStore::Shared().GetFloat("GameDiamond", -1), 0);
  notes.clear();
  Press(c->btnBuy->btnClick.Get());
  EXPECT_TRUE(Toasts().empty()) << "an owned scene does nothing";
  // The second press must not add the ID again, so it stays in the list exactly once.
  EXPECT_EQ(std::count(GameGlobalData::sceneBoughtIDs.begin(), GameGlobalData::sceneBoughtIDs.end(),
                       row.ID),
            1);
}

TEST_F(SceneShop, ShortDiamondsShowRedAndRefuseWithAToast) {
  GameGlobalData::diamond = 1;
  Open();
  // This shop marks a short price with a lighter red than kShort.
  EXPECT_TRUE(Same(Price().GetColor(), {1, 0.55f, 0.55f, 1}));
  Press(c->btnBuy->btnClick.Get());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_notEnoughDiamond});
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 1);
}

TEST_F(SceneShop, TheSelectionMovesAndSurvivesReopening) {
  Open();
  const auto items = Med().Items();
  ASSERT_GE(items.size(), 2u);
  // Moving the choice must light the new cell, clear the old one and change the price on the
  // shared button.
  Press(items[1]->btnClick.Get());
  EXPECT_EQ(Med().SelectIndex(), 1);
  EXPECT_TRUE(Shown(items[1]->objSelect));
  EXPECT_FALSE(Shown(items[0]->objSelect));
  EXPECT_EQ(Price().GetText(), screenkit::NumberText(Proxy().dataList[1].Cost));
  Press(c->btnClose.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
  // The cells outlive the close, so reopening neither resets the choice nor adds a second set of
  // cells.
  Open();
  EXPECT_EQ(Med().SelectIndex(), 1);
  EXPECT_EQ(Med().Items().size(), items.size()) << "cells are reused";
}

// Offers a crate for diamonds or a video and answers through the callback given at opening: true
// when paid, false when declined. Open does not wait for the pop-in, so tests call Settle before
// pressing, except where the early press is the point.
class SupplyCrate : public daily_test::DailyScreens {
 protected:
  SupplyCrate() { Manager().RegisterView(std::make_unique<SupplyCrateView>()); }
  // As the board's crate does: hold the blocker, show with the callback.
  void Open() {
    Manager().SetSpriteMarkActive(true, "SupplyCrateView");
    Manager().ShowView<SupplyCrateView>(
        Mediators::SUPPLYCRATE_VIEW_CALLBACK, std::function<void(bool)>([this](bool paid) {
          // Collecting the answers in a list shows a missing answer as well as a repeated one.
          answers.push_back(paid);
          Send(Mediators::SUPPLYCRATE_VIEW_CALLBACK);  // the crate leaves
        }));
    c = Manager().GetView<SupplyCrateView>()->component.Get();
    ASSERT_NE(c, nullptr);
  }
  std::vector<bool> answers;
  SupplyCrateViewComponent* c = nullptr;
};

TEST_F(SupplyCrate, ClosePressedInTheFirstTenthDoesNothingThenDeclines) {
  Open();
  // Pressed with no time passed since the opening, so the close button is not yet active; the
  // Settle that follows waits 0.5 seconds, well beyond the first tenth.
  Press(c->btnClose.Get());
  EXPECT_TRUE(answers.empty());
  Settle();
  Press(c->btnClose.Get());
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
}

TEST_F(SupplyCrate, ExactlyTwentyDiamondsBuyTheCrate) {
  GameGlobalData::diamond = 20;
  // Setting the global changes only the balance in memory. Saving 20 as well means a later 0 in
  // the prefs can only come from the purchase.
  GamePrefsHelper::Instance().SetDiamond(20);  // as saved
  Open();
  Settle();
  EXPECT_TRUE(Same(c->btnDiamond->txtContent->GetColor(), kWhite));
  EXPECT_EQ(c->btnDiamond->txtContent->GetText(), "20");
  // Counted after the starting balance is stored, so the single extra save belongs to the
  // purchase.
  const int saves = app.Store().SaveCount();
  Press(c->btnDiamond->btnClick.Get());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 0);
  // A kill now must not leave the crate opened and its price unpaid.
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 0);
  EXPECT_EQ(app.Store().SaveCount(), saves + 1);
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
}

TEST_F(SupplyCrate, NineteenDiamondsShowTheShortColourAndAToast) {
  // One diamond below the price of 20, the highest balance that must be refused.
  GameGlobalData::diamond = 19;
  Open();
  Settle();
  EXPECT_TRUE(Same(c->btnDiamond->txtContent->GetColor(), kShort));
  Press(c->btnDiamond->btnClick.Get());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_notEnoughDiamond});
  EXPECT_TRUE(answers.empty());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 19);
}

TEST_F(SupplyCrate, ARewardedVideoOpensTheCrateAndTheLoadNoticeEnablesTheButton) {
  videoLoaded = false;
  Open();
  Settle();
  EXPECT_FALSE(c->btnAds->Interactable());
  EXPECT_EQ(c->txtAds->GetText(), LanguageConfig::common_loading);
  videoLoaded = true;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_TRUE(c->btnAds->Interactable());
  // The same opening first gets a refused video and then a rewarded one, so a refusal must leave
  // the button usable.
  videoRewards = false;
  Press(c->btnAds.Get());
  EXPECT_TRUE(answers.empty()) << "no reward, the screen stays";
  videoRewards = true;
  Press(c->btnAds.Get());
  EXPECT_EQ(answers, std::vector<bool>{true});
  EXPECT_EQ(videoTags.back(), "suppleGift");
  EXPECT_FALSE(Shown(c));
}

TEST_F(SupplyCrate, WithoutACrateTheDiamondsStay) {
  GameGlobalData::diamond = 50;
  // The body is a number and not a callback, so there is no crate to receive the purchase.
  Manager().ShowView<SupplyCrateView>(Mediators::SUPPLYCRATE_VIEW_CALLBACK, 7);
  c = Manager().GetView<SupplyCrateView>()->component.Get();
  Settle();
  // 50 would cover the price, so the unchanged balance comes from the missing callback.
  Press(c->btnDiamond->btnClick.Get());
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 50);
}

}  // namespace
