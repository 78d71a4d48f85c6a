// The main screen in the running game: its first fill, the buy button, the screen
// buttons and the battle starts, all through taps.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "engine/ui/Image.h"
#include "game/core/GameTypes.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/MergeUtils.h"
#include "game/core/SavedKeys.h"
#include "game/core/dev/TestData.h"
#include "game/economy/home/MainViewComponent.h"
#include "game/economy/home/MainViewMediator.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

using G = GameGlobalData;

// Drives the main screen of a fully booted game and checks what a player would see, what the
// wallet and board hold, and which notifications went out. Most tests call Start, then tap an
// object by its path or send a notification, and read the result from the view component, the
// globals or the recorder. Globals written directly by a test do not repaint the screen, so such
// tests send the matching notification afterwards. Delays and countdowns are crossed by stepping
// game time. The parameterised classes reuse the same fixture for their tables.
class MainScreen : public HomeFixture {
 protected:
  // Usable only after Start and until the view is removed: ViewOf throws for an unregistered view,
  // and the component is dereferenced without a check.
  MainViewComponent& C() { return *ViewOf<MainView>().component; }
  // Works the price out afresh from the board's current best offer, so its value changes with a
  // buy. A test that needs the old price has to keep it before tapping.
  float PriceOfBuy() {
    MergeSystem& board = MergeSystem::Instance();
    return GameDataHelper::Instance().GetPlaneCost(
        board.GetTargetCost(board.GetMostFavorableCostId()));
  }
  std::string BuyText() { return C().btnBuy->txtContent->GetText(); }
  /// The home screen up with the endless mode open, its free plays used up and their
  /// refresh `seconds` away.
  void StartWithEndlessRefreshIn(double seconds) {
    G::isFirstEndless = false;
    Start();
    daily.endlessOpen = true;
    G::isFirstEndless = false;
    G::endlessLevelFreeCount = 3;
    // The refresh time is an absolute wall-clock timestamp, not a remaining duration, which is why
    // the current time is added.
    G::endlessLevelRefreshTime = MergeUtils::GetCurrentTimeStamp() + seconds;
    ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_ENDLESS_LEVEL_STATE);
  }
};

TEST_F(MainScreen, FirstFillShowsTheWalletTheBuyPriceAndLogsInOnce) {
  Start();
  ASSERT_TRUE(ViewOf<MainView>().IsShow());
  ASSERT_TRUE(ViewOf<TopBannerView>().IsShow());
  EXPECT_EQ(CountHeard("MAIN_LOGIN"), 1);
  EXPECT_EQ(BuyText(), GameUtils::FloatToUnit(PriceOfBuy()));
  EXPECT_EQ(C().btnBuy->txtContent->GetColor(), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(TextOf<MainView>("eventHandlerStart/txtStart"), LanguageConfig::main_startGame);
  EXPECT_EQ(TextOf<TopBannerView>("bar/gold/txtGold"), GameUtils::DoubleToUnit3(1000));
  EXPECT_TRUE(C().btnBuy->GetGameObject().ActiveSelf());
  EXPECT_FALSE(C().btnSale->GetGameObject().ActiveSelf());
  // The selected look turns on the board layer.
  auto* mediator =
      ApplicationFacade::Instance().RetrieveMediator<MainViewMediator>("MainViewMediator");
  ASSERT_NE(mediator, nullptr);
  ASSERT_NE(mediator->planeModel(), nullptr);
}

// The wallet starts at 1000 and the price is kept before the tap, because PriceOfBuy already
// answers with the next price afterwards.
TEST_F(MainScreen, BuyPaysPlacesAnAircraftAndShowsTheNextPrice) {
  Start();
  float price = PriceOfBuy();
  int before = AircraftCount();
  Tap<MainView>("btnBuy");
  EXPECT_EQ(AircraftCount(), before + 1);
  EXPECT_DOUBLE_EQ(G::gold, 1000 - static_cast<double>(price));
  EXPECT_EQ(BuyText(), GameUtils::FloatToUnit(PriceOfBuy())) << "already the next price";
  EXPECT_GT(PriceOfBuy(), price) << "the price advances with each buy";
  EXPECT_EQ(TextOf<TopBannerView>("bar/gold/txtGold"), GameUtils::DoubleToUnit3(G::gold));
}

// Payment, new aircraft and raised cost must reach the store in a single save, so that a save
// never holds one without the others. The new aircraft lands in place 1, the first free one after
// the default board's place 0.
TEST_F(MainScreen, BuyIsSavedOnceWithItsPaymentAircraftAndPrice) {
  Start();
  const float price = PriceOfBuy();
  // Taken before the tap, since the buy raises this aircraft's cost and the board's best offer
  // could then be another id.
  const int id = MergeSystem::Instance().GetMostFavorableCostId();
  const int saves = app.Store().SaveCount();
  Tap<MainView>("btnBuy");
  EXPECT_EQ(app.Store().SaveCount(), saves + 1) << "one save, at the end";
  EXPECT_EQ(app.Store().GetString("GameGold", ""),
            GameUtils::RoundTripText(1000 - static_cast<double>(price)));
  EXPECT_EQ(app.Store().GetString("MergeTargets", ""),
            R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1}])");
  EXPECT_FLOAT_EQ(app.Store().GetFloat("MergeTargetsBuyCost" + std::to_string(id), 0),
                  MergeSystem::Instance().GetTargetCost(id));
}

// Six places, none locked, and six aircraft leave no room. The same 1000 gold pays for an aircraft
// in the buy test, so only the missing place can cause the refusal here.
TEST_F(MainScreen, FullBoardToastsAndPaysNothing) {
  Saved saved;
  saved.placeCount = 6;
  saved.lockCount = 0;
  saved.targets = R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1},{"placeIndex":2,"id":1},)"
                  R"({"placeIndex":3,"id":1},{"placeIndex":4,"id":1},{"placeIndex":5,"id":1}])";
  Start(saved);
  ASSERT_TRUE(MergeSystem::Instance().IsFull());
  Tap<MainView>("btnBuy");
  EXPECT_TRUE(HeardTip(LanguageConfig::common_notEnoughPlace));
  EXPECT_DOUBLE_EQ(G::gold, 1000);
  EXPECT_EQ(AircraftCount(), 6);
}

TEST_F(MainScreen, GoldShortOfThePriceTurnsItRedAndOpensTheExchange) {
  Saved saved;
  saved.gold = 0;
  Start(saved);
  // One below the price is the nearest whole amount that must still be refused. The price is known
  // only once the board is up, so the gold is set after Start and SET_GOLD makes the button
  // recolour.
  G::gold = PriceOfBuy() - 1;
  ApplicationFacade::Instance().SendNotification(Mediators::SET_GOLD);
  EXPECT_EQ(C().btnBuy->txtContent->GetColor(), (engine::Color{1, 1.0f / 3, 1.0f / 3, 1}));
  int before = AircraftCount();
  Tap<MainView>("btnBuy");
  EXPECT_EQ(CountHeard("Gold_Exchange_VIEW_INIT"), 1);
  EXPECT_DOUBLE_EQ(G::gold, PriceOfBuy() - 1);
  EXPECT_EQ(AircraftCount(), before);
}

// The offer replaces the placing, not the payment: gold drops by the price, the aircraft count
// stays, and the notification carries the id that was being bought.
TEST_F(MainScreen, UpgradeOfferTakesTheBuyAndPlacesNothing) {
  Start();
  PlaneUpManager& planeUp = PlaneUpManager::Instance();  // the third buy, at certain odds
  // An opening level of 0, two buys already counted and a chance of 100 for the next one take all
  // luck out of the offer.
  planeUp.openPlaneUpLv = 0;
  planeUp.times = 2;
  planeUp.rateArr[2] = 100;
  int id = MergeSystem::Instance().GetMostFavorableCostId();
  int before = AircraftCount();
  const double price = PriceOfBuy();
  Tap<MainView>("btnBuy");
  EXPECT_EQ(AircraftCount(), before);
  EXPECT_DOUBLE_EQ(G::gold, 1000 - price) << "paid";
  const Heard* offer = LastHeard("PLANE_UP_VIEW_INIT");
  ASSERT_NE(offer, nullptr);
  EXPECT_EQ(std::any_cast<int>(offer->body), id);
}

// The path is looked up from the root of MainView. The notification must also be listed in
// RecordedNames, or the recorder does not hear it and the count stays 0.
struct ScreenButton {
  const char* path;
  const char* notification;
};
// MainScreen is already a gtest fixture, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class MainScreenButton : public MainScreen, public ::testing::WithParamInterface<ScreenButton> {};

TEST_P(MainScreenButton, OpensItsScreen) {
  Start();
  const ScreenButton& b = GetParam();
  // The drawer's buttons are out of sight until it slides in.
  if (std::string(b.path).rfind("trranStorage/", 0) == 0) {
    Tap<MainView>("btnStorage");
    // The drawer needs this time to reach its open position. Tap aims at the button's current
    // screen rect, which moves along with the drawer.
    app.StepSeconds(0.4f);
  }
  Tap<MainView>(b.path);
  EXPECT_EQ(CountHeard(b.notification), 1) << b.path;
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, MainScreenButton,
    ::testing::Values(ScreenButton{"btnShop", "SHOP_VIEW_INIT"},
                      ScreenButton{"btnSpeed", "SPEEDUP_VIEW_INIT"},
                      ScreenButton{"btnVip", "VIP_VIEW_INIT"},
                      ScreenButton{"btnLuckyDraw", "LUCK_DRAW_VIEW_INIT"},
                      ScreenButton{"trranStorage/btnSignIn", "SIGN_IN_VIEW_INIT"},
                      ScreenButton{"trranStorage/btnSetting", "SETTING_VIEW_INIT"},
                      ScreenButton{"trranStorage/btnScene", "SCENE_VIEW_INIT"}));

// Closed means shifted left by exactly the drawer's own width, open means an x of 0. The close
// button and the sprite blocker have to follow both moves, or the board would stay blocked after
// the drawer has gone.
TEST_F(MainScreen, DrawerSlidesInHoldsTheBlockerAndSlidesOut) {
  Start();
  engine::RectTransform& drawer = *C().trranStorage;
  float width = drawer.GetRect().width;
  EXPECT_FLOAT_EQ(drawer.AnchoredPosition().x, -width);
  Tap<MainView>("btnStorage");
  app.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(drawer.AnchoredPosition().x, 0);
  EXPECT_TRUE(C().btnStorageClose->GetGameObject().ActiveSelf());
  EXPECT_TRUE(UIViewManager::Instance().IsSpriteMarkActive());
  Tap<MainView>("btnStorageClose");
  app.StepSeconds(0.4f);
  EXPECT_FLOAT_EQ(drawer.AnchoredPosition().x, -width);
  EXPECT_FALSE(C().btnStorageClose->GetGameObject().ActiveSelf());
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());
}

// The notification body carries only the level type; the press position travels separately through
// TestData and is compared within one pixel.
TEST_F(MainScreen, StartPressSendsANormalLevelWithThePressPosition) {
  Start();
  Tap<MainView>("eventHandlerStart");
  const Heard* start = LastHeard("GAME_START");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(std::any_cast<LevelType>(start->body), LevelType::Level);
  auto* rect =
      dynamic_cast<engine::RectTransform*>(&C().eventHandlerStart->GetGameObject().GetTransform());
  engine::Vector2 centre = rect->ScreenRect().Center();
  EXPECT_NEAR(TestData::clickStartPos.x, centre.x, 1);
  EXPECT_NEAR(TestData::clickStartPos.y, centre.y, 1);
}

// freeCount is the number of tickets left, 3 being full. The endless mode's counter runs the other
// way and counts plays already used. The value in expect names the single reaction allowed.
struct GoldStart {
  int levelID;
  bool first;
  int freeCount;
  bool video;
  const char* expect;  // "none", "start", "intro", "toast"
};
class GoldLevelStart : public MainScreen, public ::testing::WithParamInterface<GoldStart> {};

// All three reactions are checked in every case, so "none" demands silence from each of them and
// the others rule out a second reaction.
TEST_P(GoldLevelStart, FollowsLevelIntroTicketsAndVideo) {
  const GoldStart& c = GetParam();
  Saved saved;
  saved.levelID = c.levelID;
  Start(saved);
  G::isFirstGoldLevel = c.first;
  G::goldLevelFreeCount = c.freeCount;
  // Has to follow Start, which switches the ad manager's test mode on.
  if (!c.video) NoVideo();
  Tap<MainView>("eventHandlerStartGoldLevel");
  // A start earned by video comes a tenth of a second after the reward, so the check waits beyond
  // that.
  app.StepSeconds(0.2f);
  std::string expect = c.expect;
  EXPECT_EQ(CountHeard("GAME_START"), expect == "start" ? 1 : 0);
  EXPECT_EQ(CountHeard("BATTLE_VIEW_INIT"), expect == "intro" ? 1 : 0);
  EXPECT_EQ(HeardTip(LanguageConfig::common_noVedio), expect == "toast");
  if (expect == "start") {
    EXPECT_EQ(std::any_cast<LevelType>(LastHeard("GAME_START")->body), LevelType::Gold);
  }
}

// Level 19 does nothing even with full tickets, so 20 is where the mode opens. At 20 the first
// visit shows the intro although tickets are there; later visits start with a ticket or through a
// video, and toast when both are lacking.
INSTANTIATE_TEST_SUITE_P(Cases, GoldLevelStart,
                         ::testing::Values(GoldStart{19, false, 3, true, "none"},
                                           GoldStart{20, true, 3, true, "intro"},
                                           GoldStart{20, false, 2, true, "start"},
                                           GoldStart{20, false, 0, true, "start"},
                                           GoldStart{20, false, 0, false, "toast"}));

TEST_F(MainScreen, GoldLevelByVideoStartsATenthOfASecondAfterTheReward) {
  Saved saved;
  saved.levelID = 20;
  Start(saved);
  G::isFirstGoldLevel = false;
  G::goldLevelFreeCount = 0;
  // The counter is compared with its value before the tap. In test mode the reward is immediate,
  // so the count rises at once while the start is still pending.
  int ads = G::goldLevelAdsCount;
  Tap<MainView>("eventHandlerStartGoldLevel");
  EXPECT_EQ(CountHeard("GAME_START"), 0) << "not at once";
  EXPECT_EQ(G::goldLevelAdsCount, ads + 1);
  app.StepSeconds(0.15f);
  EXPECT_EQ(CountHeard("GAME_START"), 1);
}

TEST_F(MainScreen, EndlessStartsOnlyOnceOpenAndCountsFreePlays) {
  Start();
  Tap<MainView>("eventHandlerScene");
  EXPECT_EQ(CountHeard("GAME_START"), 0) << "closed by default";
  EXPECT_TRUE(Child<MainView>("eventHandlerScene/txtLock").ActiveSelf());

  daily.endlessOpen = true;
  // This counts used plays: one used of three leaves two, hence "(2/3)" below.
  G::endlessLevelFreeCount = 1;
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_ENDLESS_LEVEL_STATE);
  EXPECT_EQ(TextOf<MainView>("eventHandlerScene/txtFree"), "(2/3)");
  EXPECT_FALSE(Child<MainView>("eventHandlerScene/txtLock").ActiveSelf());
  Tap<MainView>("eventHandlerScene");
  ASSERT_EQ(CountHeard("GAME_START"), 1);
  EXPECT_EQ(std::any_cast<LevelType>(LastHeard("GAME_START")->body), LevelType::Endless);
}

// The notifications stand in for the player's taps. The default save has the tutorial over, so
// start-up shows no guide and the count of shown guides begins at 0.
TEST_F(MainScreen, TutorialStepsBuyAndStartThenReportTheirStep) {
  using Guide = NewPlayerGuideViewMediator::GuideIndexType;
  Start();
  int before = AircraftCount();
  ApplicationFacade::Instance().SendNotification(Mediators::NEWPLAYERGUIDE_INDEXBUY);
  EXPECT_EQ(AircraftCount(), before + 1);
  ASSERT_NE(LastHeard("NEWPLAYERGUIDE_FINISH"), nullptr);
  EXPECT_EQ(std::any_cast<Guide>(LastHeard("NEWPLAYERGUIDE_FINISH")->body), Guide::BuyPlane);
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_VIEW_SHOW"), 0);
  app.StepSeconds(0.25f);
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_VIEW_SHOW"), 1) << "0.2 s later";

  ApplicationFacade::Instance().SendNotification(Mediators::NEWPLAYERGUIDE_INDEXSTARTGAME);
  ASSERT_NE(LastHeard("GAME_START"), nullptr);
  // No finger touched the start button on this path, so the position is zero and not that of a
  // press.
  EXPECT_EQ(TestData::clickStartPos.x, 0);
  EXPECT_EQ(TestData::clickStartPos.y, 0);
  EXPECT_EQ(std::any_cast<Guide>(LastHeard("NEWPLAYERGUIDE_FINISH")->body), Guide::StartGame);
}

// The drawer dot is on while sign-in (0) or scene (2) is due, whatever notice came last. Closing 2
// leaves it on because 0 is still due. Closing 0 then turns it off although the wheel (1) is due,
// since the wheel's button lies outside the drawer. The unknown 7 must change nothing.
TEST_F(MainScreen, NoticesSwitchTheirDotsAndTheDrawerDotIsOnWhileAnyOfItsFeaturesIsDue) {
  Start();
  auto& hub = ApplicationFacade::Instance();
  auto shown = [](const auto& ref) { return ref->GetGameObject().ActiveSelf(); };
  hub.SendNotification(Mediators::NOTICE_SHOW, 0);  // sign-in
  EXPECT_TRUE(shown(C().imgNoticeSignin));
  EXPECT_TRUE(shown(C().imgNoticeStorage));
  hub.SendNotification(Mediators::NOTICE_SHOW_CLOSE, 2);  // scene, checked after it
  EXPECT_FALSE(shown(C().btnScene->imgContent));
  EXPECT_TRUE(shown(C().imgNoticeStorage)) << "the sign-in in the drawer is still due";
  hub.SendNotification(Mediators::NOTICE_SHOW, 1);  // lucky wheel: not in the drawer
  EXPECT_TRUE(shown(C().imgNoticeLuckDraw));
  hub.SendNotification(Mediators::NOTICE_SHOW_CLOSE, 0);
  EXPECT_FALSE(shown(C().imgNoticeStorage)) << "nothing in the drawer is due";
  hub.SendNotification(Mediators::NOTICE_SHOW, 2);
  EXPECT_TRUE(shown(C().imgNoticeStorage));
  hub.SendNotification(Mediators::NOTICE_SHOW, 7);  // unknown: nothing
  EXPECT_TRUE(shown(C().imgNoticeStorage));
}

// Exactly one of the two buttons may be active after each notification. No aircraft is dragged
// here; the test sends the notifications itself.
TEST_F(MainScreen, DragSwapsBuyForSaleAndBack) {
  Start();
  auto& hub = ApplicationFacade::Instance();
  hub.SendNotification(Mediators::MAIN_VIEW_SALE);
  EXPECT_FALSE(C().btnBuy->GetGameObject().ActiveSelf());
  EXPECT_TRUE(C().btnSale->GetGameObject().ActiveSelf());
  hub.SendNotification(Mediators::MAIN_VIEW_BUY);
  EXPECT_TRUE(C().btnBuy->GetGameObject().ActiveSelf());
  EXPECT_FALSE(C().btnSale->GetGameObject().ActiveSelf());
}

TEST_F(MainScreen, TimedBuffCountdownShowsAndKeepsItsLastText) {
  Start();
  // 125 seconds are 2 minutes and 5 seconds, shown as 02:05. Stepping 1.05 s instead of 1 s makes
  // sure that one whole tick has passed, and only one.
  EarningBuffManager::Instance().AddList(0, 125, EarningBuffManager::AddType_Normal);
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_EARNING_UP);
  EXPECT_TRUE(C().imgEarningTime->GetGameObject().ActiveSelf());
  EXPECT_EQ(C().txtEarningTime->GetText(), "02:05");
  app.StepSeconds(1.05f);
  EXPECT_EQ(C().txtEarningTime->GetText(), "02:04") << "counts down live";
  EarningBuffManager::ResetForTests();  // the timed buff is gone
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_EARNING_UP);
  EXPECT_FALSE(C().imgEarningTime->GetGameObject().ActiveSelf());
  // Only the image is hidden when the buff ends; the text is not cleared and still holds the last
  // value.
  EXPECT_EQ(C().txtEarningTime->GetText(), "02:04");
}

TEST_F(MainScreen, ChosenLookReplacesTheTurningModel) {
  Start();
  auto* mediator =
      ApplicationFacade::Instance().RetrieveMediator<MainViewMediator>("MainViewMediator");
  // Held as a Ref because the object is about to be destroyed: a Ref then reads as empty, where a
  // plain pointer would dangle.
  engine::Ref<engine::GameObject> first = mediator->planeModel();
  ASSERT_TRUE(first);
  ApplicationFacade::Instance().SendNotification(Mediators::SET_CUR_PLANE, 2);
  app.Step();
  EXPECT_FALSE(first) << "the old model is gone";
  ASSERT_NE(mediator->planeModel(), nullptr);
  EXPECT_EQ(mediator->planeModel()->Name(), "Aircraft_2");
  EXPECT_EQ(G::planeID, 2);
  // The turning happens on the model's first child, so the rotation has to be read there and not
  // on the named root object.
  engine::Transform& model = mediator->planeModel()->GetTransform().GetChild(0);
  float y0 = model.LocalEulerAngles().y;
  app.Step(10);
  EXPECT_NE(model.LocalEulerAngles().y, y0) << "it turns";
}

// The screen hands its text writer to the daily features, and the test calls it as the ticket
// countdown would. 3725 seconds are 3600 + 120 + 5, hence 01:02:05. With 3 tickets the line hides
// even though 10 seconds are passed in.
TEST_F(MainScreen, GoldLevelCountdownIsWrittenByTheTicketProxy) {
  Start();
  std::function<void(double)>& setter = daily.goldLevelOnUpdate;
  ASSERT_TRUE(setter) << "handed over at registration";
  G::goldLevelFreeCount = 1;
  setter(3725);
  EXPECT_TRUE(C().txtGoldLevelTime->GetGameObject().ActiveSelf());
  EXPECT_EQ(C().txtGoldLevelTime->GetText(),
            GameUtils::Format(LanguageConfig::main_goldlevel_freeAdd, {"01:02:05"}));
  G::goldLevelFreeCount = 3;
  setter(10);
  EXPECT_FALSE(C().txtGoldLevelTime->GetGameObject().ActiveSelf()) << "hidden while full";
}

// With the refresh 2 s away, the first step of 1.05 s must leave the used count at 3. The second
// brings the total to 2.1 s, which resets it to 0 and sets the refresh time to the next day.
TEST_F(MainScreen, EndlessFreePlaysResetWhenTheRefreshTimeComes) {
  StartWithEndlessRefreshIn(2);
  EXPECT_TRUE(Child<MainView>("eventHandlerScene/txtVideo").ActiveSelf()) << "free plays used up";
  app.StepSeconds(1.05f);
  EXPECT_EQ(G::endlessLevelFreeCount, 3);
  app.StepSeconds(1.05f);
  EXPECT_EQ(G::endlessLevelFreeCount, 0);
  EXPECT_DOUBLE_EQ(G::endlessLevelRefreshTime, GameUtils::GetNextDayTime(0));
  EXPECT_EQ(TextOf<MainView>("eventHandlerScene/txtFree"), "(3/3)");
}

// The refresh is an hour away and the clock moves two hours while paused, so it is an hour overdue
// on return. A countdown fed by game time alone would have seen only about two seconds and still
// be waiting.
TEST_F(MainScreen, EndlessResetCountsTheTimeInTheBackground) {
  StartWithEndlessRefreshIn(3600);
  app.StepSeconds(1.05f);
  // Two hours in the background: the game's timers stand still, the wall clock moves.
  app.App().Pause();
  engine::Clock::Advance(7200);
  app.App().Resume();
  app.StepSeconds(1.05f);
  EXPECT_EQ(G::endlessLevelFreeCount, 0) << "midnight passed while away";
  EXPECT_DOUBLE_EQ(G::endlessLevelRefreshTime, GameUtils::GetNextDayTime(0));
}

// The button's centre is kept before the view goes, as it cannot be looked up afterwards. A tap on
// that same spot must then buy nothing.
TEST_F(MainScreen, ARemovedScreenNoLongerAnswersItsButtons) {
  Start();
  engine::GameObject& buy = Child<MainView>("btnBuy");
  auto* rect = dynamic_cast<engine::RectTransform*>(&buy.GetTransform());
  engine::Vector2 at = rect->ScreenRect().Center();
  UIViewManager::Instance().RemoveView("MainView");
  EXPECT_FALSE(ApplicationFacade::Instance().HasMediator("MainViewMediator"));
  app.Tap(at);
  app.Step();
  EXPECT_DOUBLE_EQ(G::gold, 1000);
}

// level0 is compared only when lv1Shown is true. level1 is the text for a level without a boss.
struct StripCase {
  int levelID;
  bool lv1Shown;
  const char* level0;
  const char* level1;
  const char* level2;
};
class LevelStrip : public MainScreen, public ::testing::WithParamInterface<StripCase> {};

TEST_P(LevelStrip, ShowsThePreviousCurrentAndNextLevel) {
  const StripCase& c = GetParam();
  Saved saved;
  saved.levelID = c.levelID;
  Start(saved);
  EXPECT_EQ(C().objectLv1->ActiveSelf(), c.lv1Shown);
  if (c.lv1Shown) {
    EXPECT_EQ(C().txtLevel0->GetText(), c.level0);
  }
  // A boss level shows its icon in place of the number, so the expected text is empty there. The
  // game data decides which levels those are.
  bool boss = GameDataHelper::Instance().GetCurLevelStruct().BossID > 0;
  EXPECT_EQ(C().BossIconObject->ActiveSelf(), boss);
  EXPECT_EQ(C().txtLevel1->GetText(), boss ? std::string() : std::string(c.level1));
  EXPECT_EQ(C().txtLevel2->GetText(), c.level2);
}

// Shown numbers are one above the stored id: id 4 is shown as 5, between 4 and 6. Id 0 has no
// level before it, so the left part is hidden.
INSTANTIATE_TEST_SUITE_P(Levels, LevelStrip,
                         ::testing::Values(StripCase{0, false, "", "1", "2"},
                                           StripCase{4, true, "4", "5", "6"}));

TEST_F(MainScreen, IndicatorsShowMultiplierAndSpeedUp) {
  Start();
  // The 0.5 comes on top of the normal rate, giving 150 percent. The very long duration keeps the
  // buff from running out during the test.
  EarningBuffManager::Instance().AddList(0.5, 1e6, EarningBuffManager::AddType_ChangeBuff);
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_EARNING_UP);
  EXPECT_NE(C().txtEarning->GetText().find("150"), std::string::npos) << C().txtEarning->GetText();

  G::speedUpRate = 2;
  // 90 seconds read as 01:30, and the 2.05 s stepped below cover two whole ticks, leaving 88
  // seconds or 01:28.
  G::speedupTime = 90;
  ApplicationFacade::Instance().SendNotification(Mediators::MAIN_VIEW_SET_SPEED_UP);
  EXPECT_NE(C().txtSpeed->GetText().find("200"), std::string::npos) << C().txtSpeed->GetText();
  EXPECT_EQ(C().txtSpeedUpTime->GetText(), "01:30");
  EXPECT_TRUE(C().fxSpeed->ActiveSelf());
  EXPECT_FALSE(C().objSpeedUpObj->ActiveSelf());
  app.StepSeconds(2.05f);
  EXPECT_EQ(C().txtSpeedUpTime->GetText(), "01:28") << "counts down live";
}

// index and unlockID go into the save, while indexAfter is the tutorial step the globals must hold
// once start-up is done.
struct GuideCase {
  int index;
  int unlockID;
  bool shown;
  int indexAfter;
  const char* targets = nullptr;  // nullptr: the default board of one level-1 aircraft
};
class TutorialDecision : public MainScreen, public ::testing::WithParamInterface<GuideCase> {};

TEST_P(TutorialDecision, OnTheFirstFill) {
  const GuideCase& c = GetParam();
  Saved saved;
  saved.guideIndex = c.index;
  saved.unlockID = c.unlockID;
  // The saved place count has to fit the unlocked level; the default is kept where PlacesAt has no
  // answer.
  saved.placeCount = savedkeys::PlacesAt(c.unlockID).value_or(saved.placeCount);
  if (c.targets) saved.targets = c.targets;
  Start(saved);
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_VIEW_SHOW"), c.shown ? 1 : 0);
  EXPECT_EQ(G::NewPlayerGuideIndex, c.indexAfter);
}

// A saved merge step resumes where the board allows: on to the start once a merge
// happened, back to the buy over a single aircraft.
constexpr const char* kTwoLevelOne = R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1}])";
// At step 0, unlock level 1 shows the guide and level 2 ends the tutorial with -1. Step 1 has
// three outcomes: unlock level 5 moves on to 2, two equal aircraft stay at 1 because they can
// still be merged, and the default single aircraft falls back to 0. Step 2 is kept, and a finished
// tutorial stays finished even at unlock level 1.
INSTANTIATE_TEST_SUITE_P(Cases, TutorialDecision,
                         ::testing::Values(GuideCase{0, 1, true, 0}, GuideCase{0, 2, false, -1},
                                           GuideCase{1, 5, true, 2}, GuideCase{2, 1, true, 2},
                                           GuideCase{-1, 1, false, -1},
                                           GuideCase{1, 1, true, 1, kTwoLevelOne},
                                           GuideCase{1, 1, true, 0}));

}  // namespace
}  // namespace home_test
