// Coin flights through the whole game: the real top banner layout, its counters and
// the coins on layer 120, all through the main camera; and payouts played on a save.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "app/GameWiring.h"
#include "engine/app/SceneScriptHost.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestApp.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GamePrefsHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/popups/ShopView.h"
#include "game/economy/popups/ShopViewComponent.h"
#include "game/economy/wallet/Wallet.h"
#include "game/economy/wallet/commands/WalletCommand.h"
#include "game/rewards/AirdropManager.h"
#include "tests/app/WholeGame.h"

namespace {

class CoinFlight : public ::testing::Test {
 protected:
  CoinFlight() {
    game_ = std::make_unique<skymerge::WiredGame>(app.App());
    app.Step(2);
  }
  ~CoinFlight() override { EndWholeGame(game_); }

  // The counter's centre on screen, in the world.
  engine::Vector2 CounterInWorld(const char* name) {
    auto* rect = dynamic_cast<engine::RectTransform*>(&app.GetScene().Find(name)->GetTransform());
    const engine::Vector2 screen = rect->ScreenRect().Center();
    return engine::Camera::Main()->ScreenToWorldPoint({screen.x, screen.y, 0}).XY();
  }

  // World positions of the coins (or diamonds) flying now.
  template <class T>
  std::vector<engine::Vector2> Flying() {
    std::vector<engine::Vector2> points;
    engine::Transform& layer =
        UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_120);
    for (int i = 0; i < layer.ChildCount(); ++i) {
      engine::GameObject& item = layer.GetChild(i).GetGameObject();
      if (item.ActiveInHierarchy() && item.GetComponent<T>()) {
        points.push_back(item.GetTransform().Position().XY());
      }
    }
    return points;
  }

  // Steps until nothing of the kind flies; the last points seen and the seconds taken.
  template <class T>
  float FlyOut(std::vector<engine::Vector2>& last) {
    float seconds = 0;
    for (; seconds < 5; seconds += 1.0f / 60) {
      app.Step();
      auto now = Flying<T>();
      if (now.empty()) break;
      last = now;
    }
    return seconds;
  }

  engine::testing::TestApp app;
  std::unique_ptr<skymerge::WiredGame> game_;
};

TEST_F(CoinFlight, GoldLandsOnTheCounterWithinASecondAndIsSavedAtTheClaim) {
  const double before = GameGlobalData::gold;
  ApplicationFacade::Instance().SendNotification("GOLD_UPDATE_ANIM", CoinAnimArg{300, {1, -2, 0}});
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, before + 300);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), before + 300);
  EXPECT_EQ(Flying<FloatGold>().size(), 5u);

  std::vector<engine::Vector2> last;
  const float seconds = FlyOut<FloatGold>(last);
  EXPECT_LT(seconds, 1.0f);
  const engine::Vector2 counter = CounterInWorld("tranGold");
  ASSERT_FALSE(last.empty());
  for (engine::Vector2 p : last) EXPECT_LT(engine::Distance(p, counter), 0.5f);
  EXPECT_DOUBLE_EQ(Wallet::Instance().InFlight(Currency::Gold), 0);
  auto* text = app.GetScene().Find("txtGold")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "1.3K");
}

TEST_F(CoinFlight, DiamondsLandOnTheirCounter) {
  ApplicationFacade::Instance().SendNotification("DIAMOND_UPDATE_ANIM", CoinAnimArg{20, {}});
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 20);
  auto* text = app.GetScene().Find("txtDiamond")->GetComponent<engine::Text>();
  EXPECT_EQ(text->GetText(), "0") << "the counter takes them as they land";
  std::vector<engine::Vector2> last;
  EXPECT_LT(FlyOut<FloatDiamond>(last), 1.0f);
  const engine::Vector2 counter = CounterInWorld("tranDiamond");
  for (engine::Vector2 p : last) EXPECT_LT(engine::Distance(p, counter), 0.5f);
  EXPECT_EQ(text->GetText(), "20");
}

}  // namespace

namespace {

// Payout paths the scripts cannot reach from a new game, played on a prepared save.
class PayoutOnASave : public ::testing::Test {
 protected:
  ~PayoutOnASave() override { EndWholeGame(game_); }
  void Boot() {
    game_ = std::make_unique<skymerge::WiredGame>(app.App());
    app.Step(2);
  }
  engine::GameObject* Find(const char* path) { return app.GetScene().Find(path); }
  void Tap(const char* path) {
    const auto point = engine::SceneScriptHost(app.App()).ScreenPointOf(path);
    ASSERT_TRUE(point) << path;
    app.Tap(*point);
    app.Step();
  }
  std::string Text(const char* path) {
    return engine::SceneScriptHost(app.App()).TextOf(path).value_or("<no text>");
  }
  /// A save past the tutorial at level 8 with that gold, one aircraft 8 on the board.
  void SaveAtLevel8(const char* gold) {
    app.Store().SetString("GameGold", gold);
    app.Store().SetInt("GameUnLockID", 8);
    app.Store().SetInt("PlayerNewGuideIndex", -1);
    app.Store().SetString("MergeTargets", R"([{"placeIndex":0,"id":8}])");
  }
  /// Opens the shop; the row of the aircraft at that 0-based index.
  ShopPlaneItem* ShopRow(int index) {
    Tap("btnShop");
    app.StepSeconds(0.5f);
    ShopView* shop = UIViewManager::Instance().GetView<ShopView>();
    if (!shop || !shop->component) return nullptr;
    engine::GameObject& item = shop->component->tranPlaneParent->GetChild(index).GetGameObject();
    return item.GetComponent<ShopPlaneItem>();
  }
  /// Frames (at most 2000) until done; each frame first waits for the ad SDK's threads.
  template <class Done>
  void StepUntil(Done done) {
    for (int i = 0; i < 2000 && !done(); ++i) app.Step();
  }

  engine::testing::TestApp app;
  std::unique_ptr<skymerge::WiredGame> game_;
};

TEST_F(PayoutOnASave, GoldExchangeForDiamondsPaysHoursOfEarningAndSavesBoth) {
  app.Store().SetString("GameGold", "50");
  app.Store().SetFloat("GameDiamond", 100);
  app.Store().SetInt("PlayerNewGuideIndex", -1);
  Boot();
  Tap("btnBuy");  // 50 gold is short of the first aircraft's 100
  app.StepSeconds(0.5f);
  ASSERT_NE(Find("btn_buy3"), nullptr) << "the gold exchange is open";
  const double hour = 3600 * MergeSystem::Instance().GetEarningDuration();
  ASSERT_GT(hour, 0);
  Tap("btn_buy3");  // 36 diamonds for two hours of earning
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 50 + 2 * hour);
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 64);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 50 + 2 * hour) << "saved at the claim";
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 64) << "with its payment";
  app.StepSeconds(1);
  EXPECT_DOUBLE_EQ(Wallet::Instance().InFlight(Currency::Gold), 0);
  EXPECT_EQ(Text("txtGold"), GameUtils::DoubleToUnit3(GameGlobalData::gold));
  EXPECT_EQ(Text("txtDiamond"), "64");
}

TEST_F(PayoutOnASave, UpgradeOfferIsPaidAndSavedAtTheBuyAndItsCloseDeliversTheAircraft) {
  SaveAtLevel8("100000");
  Boot();
  // The offer counter well into its later period: the next gold buy offers.
  PlaneUpManager::Instance().times = 4;
  PlaneUpManager::Instance().superposition = 100;
  MergeSystem& board = MergeSystem::Instance();
  const int id = board.GetMostFavorableCostId();
  const double price = GameDataHelper::Instance().GetPlaneCost(board.GetTargetCost(id));
  Tap("btnBuy");
  ASSERT_NE(Find("MainCanvas/LayerUI_110/ui_planeupview/panel/close"), nullptr) << "the offer";
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 100000 - price);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 100000 - price);
  EXPECT_TRUE(board.giftMgr()->GetData().empty()) << "the offer delivers, not the buy";

  Tap("MainCanvas/LayerUI_110/ui_planeupview/panel/close");
  const std::string gifts = app.Store().GetString("MergeGifts", "");
  EXPECT_NE(gifts.find("\"targetID\":" + std::to_string(id)), std::string::npos)
      << "the bought aircraft's box is saved at once: " << gifts;
  app.StepSeconds(1);
  EXPECT_EQ(Text("txtGold"), GameUtils::DoubleToUnit3(GameGlobalData::gold));
}

TEST_F(PayoutOnASave, ShopBuyWithDiamondsIsPaidAndSavedWithItsBox) {
  SaveAtLevel8("1000");
  app.Store().SetFloat("GameDiamond", 100);
  Boot();
  // At level 8 the row of aircraft 6 sells for diamonds.
  ShopPlaneItem* row = ShopRow(5);
  ASSERT_TRUE(row && row->btnBuyDiamond && row->btnBuyDiamond->GetGameObject().ActiveSelf());
  const float price = std::floor(MergeSystem::Instance().GetTargetDiamondCost(6));
  row->btnBuyDiamond->btnClick->Click();
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 100 - price);
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 100 - price);
  EXPECT_NE(app.Store().GetString("MergeGifts", "").find("\"targetID\":6"), std::string::npos);
  app.StepSeconds(1);
  EXPECT_EQ(Text("txtDiamond"), std::to_string(static_cast<int>(100 - price)));
}

TEST_F(PayoutOnASave, AirdropRewardByVideoIsInTheWalletAndItsSave) {
  SaveAtLevel8("1000");
  app.Store().SetInt("lastAirDrop", 3);  // with the seed, the next crate holds gold
  Boot();
  // The first crate comes 15 s after the login at level 6 and above.
  for (int i = 0; i < 20 * 60 && !Find("btnOpen"); ++i) app.Step();
  ASSERT_NE(Find("btnOpen"), nullptr) << "no airdrop crate";
  Tap("btnOpen");
  app.StepSeconds(0.5f);
  ASSERT_NE(Find("btnGetRewardADS"), nullptr);
  const double gold = GameGlobalData::gold;
  Tap("btnGetRewardADS");
  StepUntil([this] { return !Find("btnGetRewardADS"); });
  ASSERT_EQ(Find("btnGetRewardADS"), nullptr) << "the video paid and closed the popup";
  ASSERT_EQ(AirdropManager::Instance().GetAirDropIndex(), 2) << "a gold crate";
  EXPECT_GT(GameGlobalData::gold, gold + 1000) << "minutes of earning";
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), GameGlobalData::gold);
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), GameGlobalData::diamond);
  app.StepSeconds(1);
  EXPECT_EQ(Text("txtGold"), GameUtils::DoubleToUnit3(GameGlobalData::gold));
  EXPECT_EQ(Text("txtDiamond"), std::to_string(static_cast<int>(GameGlobalData::diamond)));
}

TEST_F(PayoutOnASave, ShopTakeByVideoDeliversAndSavesTheBoxAndLeavesTheWallet) {
  SaveAtLevel8("1000");
  Boot();
  // At level 8 the row of aircraft 5 is free after a video.
  ShopPlaneItem* row = ShopRow(4);
  ASSERT_TRUE(row && row->btnBuyAds && row->btnBuyAds->GetGameObject().ActiveSelf());
  StepUntil([row] { return row->btnBuyAds->btnClick->Interactable(); });  // the video loads
  const double gold = GameGlobalData::gold;
  row->btnBuyAds->btnClick->Click();
  auto saved = [this] {
    return app.Store().GetString("MergeGifts", "").find("\"targetID\":5") != std::string::npos;
  };
  StepUntil(saved);
  EXPECT_TRUE(saved()) << "the box is saved as it drops";
  EXPECT_GE(GameGlobalData::gold, gold) << "nothing paid (the aircraft may have earned)";
  EXPECT_GE(GamePrefsHelper::Instance().GetGold(), gold);
}

}  // namespace
