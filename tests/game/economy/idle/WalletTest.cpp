// The wallet command: amounts at once, coin flights that credit and save at the claim
// while the counter counts up a fifth per coin as it lands, the battle's temporary
// wallet and the battle boxes' queue. (The flights through the whole game, with the
// real banner layout, are in tests/app/CoinFlightTest.cpp.)
#include "game/core/CoinAnimArg.h"
#include "game/economy/home/TopBannerMediate.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/home/TopBannerViewComponent.h"
#include "game/economy/wallet/Wallet.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

class Wallet : public IdleFixture {
 protected:
  Wallet() {
    GameGlobalData::gold = 1000;
    GameGlobalData::diamond = 10;
  }

  /// A top banner whose counters sit at the top of the screen.
  void ShowBanner() {
    UIViewManager& views = UIViewManager::Instance();
    if (!views.HasLayer(120)) views.SpawnLayer(120, 120, UIViewManager::Type::Sprite);
    FloatItemMgr::Instance().Init(&views.GetLayerTran(120));
    engine::GameObject& root = app.GetScene().CreateObject("banner");
    auto& counters = root.AddComponent<TopBannerViewComponent>();
    engine::GameObject& gold = app.GetScene().CreateObject("gold", &root.GetTransform());
    gold.GetTransform().SetPosition({-3, 8, 0});
    engine::GameObject& diamond = app.GetScene().CreateObject("diamond", &root.GetTransform());
    diamond.GetTransform().SetPosition({3, 8, 0});
    counters.tranGold = &gold.GetTransform();
    counters.tranDiamond = &diamond.GetTransform();
    banner_ = std::make_unique<TopBannerView>();
    banner_->component = &counters;
    Port<ICoinCounters>::Use(*banner_);
    ApplicationFacade::Instance().RegisterMediator(std::make_unique<TopBannerMediate>(*banner_));
  }

  std::unique_ptr<TopBannerView> banner_;
};

struct AtOnceCase {
  const char* name;
  std::any body;
  double gold;
  float diamond;
  const char* sent;
};

TEST_F(Wallet, AmountsAtOnceInArrivalOrder) {
  const AtOnceCase cases[] = {
      {"GOLD_UPDATE", 250.5, 1250.5, 10, "SET_GOLD"},
      {"GOLD_UPDATE", -200.0, 1050.5, 10, "SET_GOLD"},  // a purchase
      {"GOLD_UPDATE", 50, 1100.5, 10, "SET_GOLD"},      // an int body counts too
      {"DIAMOND_UPDATE", 5.0f, 1100.5, 15, "SET_DIAMOND"},
      {"DIAMOND_UPDATE", -15.0f, 1100.5, 0, "SET_DIAMOND"},
  };
  int step = 0;
  for (const AtOnceCase& c : cases) {
    Send(c.name, c.body);
    ++step;
    EXPECT_DOUBLE_EQ(GameGlobalData::gold, c.gold) << "step " << step;
    EXPECT_FLOAT_EQ(GameGlobalData::diamond, c.diamond) << "step " << step;
    ASSERT_FALSE(idle.empty());
    EXPECT_EQ(idle.back().name, c.sent) << "step " << step;
  }
}

TEST_F(Wallet, WrongBodyChangesNothing) {
  Send("GOLD_UPDATE", std::string("100"));
  Send("GOLD_UPDATE_ANIM", 100.0);
  Send("DIAMOND_UPDATE");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1000);
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 10);
  EXPECT_EQ(CountIdle("SET_GOLD") + CountIdle("SET_DIAMOND"), 0);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 3u);
}

TEST_F(Wallet, SaleIsCreditedAndSavedAtTheClaimWhileFiveCoinsLand) {
  ShowBanner();
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{300, {1, -2, 0}});
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1300) << "in the wallet at the claim";
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 1300) << "and in the store";
  EXPECT_DOUBLE_EQ(::Wallet::Instance().InFlight(Currency::Gold), 300);
  std::vector<double> inFlight;
  for (int frame = 0; frame < 120 && ::Wallet::Instance().InFlight(Currency::Gold) > 0; ++frame) {
    const double before = ::Wallet::Instance().InFlight(Currency::Gold);
    app.Step();
    if (::Wallet::Instance().InFlight(Currency::Gold) != before)
      inFlight.push_back(::Wallet::Instance().InFlight(Currency::Gold));
  }
  ASSERT_FALSE(inFlight.empty());
  EXPECT_DOUBLE_EQ(::Wallet::Instance().InFlight(Currency::Gold), 0);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1300) << "landing credits nothing twice";
  EXPECT_EQ(CountIdle("SET_GOLD"), 6) << "the claim, then one redraw per coin";
}

TEST_F(Wallet, TheCounterCountsUpAsTheCoinsLand) {
  ShowBanner();
  engine::GameObject& text = app.GetScene().CreateObject("txtGold");
  auto& txtGold = text.AddComponent<engine::Text>();
  banner_->component->txtGold = &txtGold;
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{300, {}});
  EXPECT_EQ(txtGold.GetText(), "1K") << "nothing has landed yet";
  app.StepSeconds(1);
  EXPECT_EQ(txtGold.GetText(), "1.3K");
}

TEST_F(Wallet, DiamondFlightAndCentreFlights) {
  ShowBanner();
  OfflineMgr::ResetForTests();
  Send("DIAMOND_UPDATE_ANIM", CoinAnimArg{20, {}});
  Send("COIN_ADD_ANIM", 500.0);
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 30);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 1500);
  app.StepSeconds(2);
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 30);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1500);
  EXPECT_FLOAT_EQ(::Wallet::Instance().InFlight(Currency::Diamond), 0);
  EXPECT_EQ(CountIdle("SET_DIAMOND"), 6);
}

TEST_F(Wallet, FlightWithoutCountersIsALoudErrorAndStillCredits) {
  Send("GOLD_UPDATE_ANIM", CoinAnimArg{300, {}});
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1300);
  EXPECT_DOUBLE_EQ(::Wallet::Instance().InFlight(Currency::Gold), 0) << "nothing in the air";
  EXPECT_TRUE(app.Log().Contains("no coin counters", engine::LogLevel::Error));
}

TEST_F(Wallet, OfflineEarningOnceOrWithItsFactor) {
  BootIdle(With(6, 2));
  Store().SetString("MergeOffline",
                    GameUtils::RoundTripText(MergeUtils::GetCurrentTimeStamp() - 600));
  int seconds = 0;
  OfflineMgr::Instance().CheckOfflineEarning([&](int s) { seconds = s; });
  ASSERT_EQ(seconds, 600);
  const double earning = OfflineMgr::Instance().curOfflineEarning();
  ASSERT_GT(earning, 0);
  const double start = GameGlobalData::gold;

  Send("COIN_OFFLINE_ADD");
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, start + earning);
  Send("COIN_OFFLINE_ADD", 3);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, start + 4 * earning);
  Send("COIN_OFFLINE_ADD_ANIM", 3);  // credited at the claim, flown or not
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, start + 7 * earning);
}

TEST_F(Wallet, BattleTemporaryWallet) {
  GameGlobalData::sceneBuffBattleGold = 1.2;
  Send("TEMP_GOLD_ADD", 100.0);
  Send("TEMP_GOLD_ADD", 100.0);
  Send("TEMP_DIAMOND_ADD", 1.0f);
  Send("TEMP_PLANE_GIFT_ADD");
  Send("TEMP_PLANE_GIFT_ADD");
  EXPECT_DOUBLE_EQ(GameGlobalData::tempGold, 240);
  EXPECT_FLOAT_EQ(GameGlobalData::tempDiamond, 1);
  EXPECT_EQ(GameGlobalData::tempPlaneGift, (std::vector<int>{0, 0}));
  EXPECT_EQ(CountIdle("SET_TEMP_GOLD"), 2);
  EXPECT_EQ(CountIdle("SET_TEMP_DIAMOND"), 1);
  EXPECT_EQ(CountIdle("SET_TEMP_PLANE_GIFT"), 2);
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1000) << "the real wallet is untouched";
}

TEST_F(Wallet, BattleBoxesJoinTheQueueWithBoxesLeftFromASave) {
  BootIdle(SavedBoard{});
  GameGlobalData::planeGift = {0};  // left from an earlier save
  GameGlobalData::tempPlaneGift = {0, 0, 0};
  Send("PLANE_GIFT_ADD");
  EXPECT_EQ(Helper().cacheList.size(), 4u);
  for (auto w : Helper().cacheList) EXPECT_EQ(w, PlaneMGiftHelper::CacheWeight::Height);
  EXPECT_TRUE(GameGlobalData::planeGift.empty());
  EXPECT_EQ(GameGlobalData::tempPlaneGift.size(), 3u) << "the result screen empties it";
}

}  // namespace
}  // namespace idle_test
