// The board's purchases and the speed-up bought without a screen: what each outcome pays,
// changes on the board and leaves in the store, saved once per purchase.
#include "game/core/SaveScope.h"
#include "game/economy/MergeTarget.h"
#include "game/economy/Purchases.h"
#include "game/economy/offline/SpeedUpPurchase.h"
#include "game/economy/wallet/Wallet.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

using G = GameGlobalData;

constexpr const char* kFullBoard =
    R"([{"placeIndex":0,"id":1},{"placeIndex":1,"id":1},{"placeIndex":2,"id":1},)"
    R"({"placeIndex":3,"id":1},{"placeIndex":4,"id":1},{"placeIndex":5,"id":1}])";

class Purchase : public IdleFixture {
 protected:
  engine::MemoryStore& Memory() { return app.Store(); }
  int Aircraft() { return static_cast<int>(Board().targetMgr()->GetList().size()); }
  /// The upgrade offer opens on the next gold purchase.
  static void OfferOnNextBuy() {
    PlaneUpManager& planeUp = PlaneUpManager::Instance();
    planeUp.openPlaneUpLv = 0;
    planeUp.times = 2;
    planeUp.rateArr[2] = 100;
  }
};

enum class Pay { Gold, GoldAsBox, Diamonds };

struct BuyCase {
  const char* what;
  Pay pay;
  const char* targets;
  double gold;
  float diamond;
  bool offer;  // the upgrade offer is due
  int id;      // 0: the cheapest for gold
  PurchaseResult result;
  int aircraftAdded;
  int boxesAdded;
};

TEST_F(Purchase, EachOutcomePaysChangesTheBoardAndSavesOnce) {
  const BuyCase cases[] = {
      {"gold onto the board", Pay::Gold, kOneAircraft, 1e6, 0, false, 0, PurchaseResult::Bought,
       1, 0},
      {"gold as a box", Pay::GoldAsBox, kOneAircraft, 1e6, 0, false, 1, PurchaseResult::Bought, 0,
       1},
      {"gold, the offer delivers it", Pay::Gold, kOneAircraft, 1e6, 0, true, 0,
       PurchaseResult::UpgradeOffered, 0, 0},
      {"gold, the offer delivers the box", Pay::GoldAsBox, kOneAircraft, 1e6, 0, true, 1,
       PurchaseResult::UpgradeOffered, 0, 0},
      {"gold, one short", Pay::Gold, kOneAircraft, -1, 0, false, 0,
       PurchaseResult::NotEnoughGold, 0, 0},
      {"gold, full board", Pay::Gold, kFullBoard, 1e6, 0, false, 0, PurchaseResult::BoardFull, 0,
       0},
      {"gold, no such aircraft", Pay::Gold, kOneAircraft, 1e6, 0, false, 999,
       PurchaseResult::NoSuchAircraft, 0, 0},
      {"diamonds", Pay::Diamonds, kOneAircraft, 0, 1e4, false, 1, PurchaseResult::Bought, 0, 1},
      {"diamonds, the offer is not rolled", Pay::Diamonds, kOneAircraft, 0, 1e4, true, 1,
       PurchaseResult::Bought, 0, 1},
      {"diamonds, one short", Pay::Diamonds, kOneAircraft, 0, -1, false, 1,
       PurchaseResult::NotEnoughDiamonds, 0, 0},
      {"diamonds, full board", Pay::Diamonds, kFullBoard, 0, 1e4, false, 1,
       PurchaseResult::BoardFull, 0, 0},
  };
  for (const BuyCase& c : cases) {
    SCOPED_TRACE(c.what);
    ResetEconomy();
    Singletons::ResetAll();
    WalletCommand::Install();
    SpeedUpCommand::Install();
    Port<EconomyDailyFeatures>::Use(daily);
    MergeSystem& board = BootIdle(With(6, 0, c.targets));
    if (c.offer) OfferOnNextBuy();
    const int id = c.id ? c.id : board.GetMostFavorableCostId();
    const float goldCost = board.GetTargetCost(id);
    const double goldPrice = GameDataHelper::Instance().GetPlaneCost(goldCost);
    const float diamondPrice = std::floor(board.GetTargetDiamondCost(id));
    // -1: one short of the price.
    G::gold = c.gold < 0 ? goldPrice - 1 : c.gold;
    G::diamond = c.diamond < 0 ? diamondPrice - 1 : c.diamond;
    const double gold = G::gold;
    const float diamond = G::diamond;
    const int aircraft = Aircraft();
    const std::size_t boxes = Boxes().size();
    const int saves = Memory().SaveCount();

    AircraftPurchase out;
    if (c.pay == Pay::Diamonds) {
      out = BuyAircraftWithDiamonds(board, id, PlaneMGiftHelper::kRewardBox);
    } else {
      const Delivery how = c.pay == Pay::GoldAsBox ? Delivery::AsBox(PlaneMGiftHelper::kRewardBox)
                                                   : Delivery::OnBoard();
      out = BuyAircraftWithGold(board, id, how);
    }

    EXPECT_EQ(out.result, c.result);
    EXPECT_EQ(out.id, id);
    const bool paid = c.result == PurchaseResult::Bought || c.result == PurchaseResult::UpgradeOffered;
    const double goldPaid = paid && c.pay != Pay::Diamonds ? goldPrice : 0;
    const float diamondsPaid = paid && c.pay == Pay::Diamonds ? diamondPrice : 0;
    EXPECT_DOUBLE_EQ(G::gold, gold - goldPaid);
    EXPECT_FLOAT_EQ(G::diamond, diamond - diamondsPaid);
    EXPECT_EQ(Aircraft(), aircraft + c.aircraftAdded);
    EXPECT_EQ(out.placed != nullptr, c.aircraftAdded == 1);
    EXPECT_EQ(Boxes().size(), boxes + static_cast<std::size_t>(c.boxesAdded));
    EXPECT_EQ(Memory().SaveCount(), saves + (paid ? 1 : 0)) << "one save per purchase";
    if (c.pay == Pay::Diamonds) {
      EXPECT_EQ(board.GetTargetDiamondCost(id) > diamondPrice, paid) << "the price advances";
    } else if (c.result != PurchaseResult::NoSuchAircraft) {
      EXPECT_EQ(board.GetTargetCost(id) > goldCost, paid) << "the price advances";
    }
    if (paid) {
      // What a kill right after the purchase finds.
      EXPECT_EQ(Memory().GetString("GameGold", ""), GameUtils::RoundTripText(G::gold));
      EXPECT_FLOAT_EQ(Memory().GetFloat("GameDiamond", -1), G::diamond);
      EXPECT_EQ(Memory().GetString("MergeTargets", "").size() > std::string(c.targets).size(),
                c.aircraftAdded == 1);
      const std::string costKey =
          (c.pay == Pay::Diamonds ? "MergeTargetsBuyDiamondCost" : "MergeTargetsBuyCost") +
          std::to_string(id);
      EXPECT_TRUE(Memory().HasKey(costKey)) << costKey;
    }
  }
}

TEST_F(Purchase, APurchaseInsideALargerStepWaitsForItsSave) {
  MergeSystem& board = BootIdle(With(6, 0));
  G::gold = 1e6;
  const int saves = Memory().SaveCount();
  {
    SaveScope step;
    ASSERT_EQ(BuyAircraftWithGold(board, 1, Delivery::OnBoard()).result, PurchaseResult::Bought);
    ASSERT_EQ(BuyAircraftWithGold(board, 1, Delivery::OnBoard()).result, PurchaseResult::Bought);
    EXPECT_EQ(Memory().SaveCount(), saves);
  }
  EXPECT_EQ(Memory().SaveCount(), saves + 1);
  EXPECT_EQ(Aircraft(), 3);
}

struct SpeedUpCase {
  const char* what;
  float diamond;
  double bank;
  SpeedUpResult result;
  float diamondAfter;
  double bankAfter;  // a purchase starts the countdown, which shows one second less at once
};

TEST_F(Purchase, SpeedUpForDiamondsUntilTheBankIsFull) {
  const SpeedUpCase cases[] = {
      {"ten diamonds buy 150 s", 10, 0, SpeedUpResult::Bought, 0, 149},
      {"just below the cap", 25, 1439, SpeedUpResult::Bought, 15, 1588},
      {"at the cap", 25, 1440, SpeedUpResult::BankFull, 25, 1440},
      {"nine diamonds", 9, 0, SpeedUpResult::NotEnoughDiamonds, 9, 0},
  };
  for (const SpeedUpCase& c : cases) {
    SCOPED_TRACE(c.what);
    G::diamond = c.diamond;
    G::speedupTime = c.bank;
    G::speedUpRate = 1;
    const int saves = Memory().SaveCount();
    EXPECT_EQ(BuySpeedUp(SpeedUpOffer{}), c.result);
    EXPECT_FLOAT_EQ(G::diamond, c.diamondAfter);
    EXPECT_DOUBLE_EQ(G::speedupTime, c.bankAfter);
    const bool bought = c.result == SpeedUpResult::Bought;
    EXPECT_EQ(Memory().SaveCount(), saves + (bought ? 1 : 0));
    if (bought) {
      EXPECT_FLOAT_EQ(Memory().GetFloat("GameDiamond", -1), c.diamondAfter);
      EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetSpeedUpTime(), c.bankAfter);
      EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetSpeedUpRate(), 2);
    }
  }
}

TEST_F(Purchase, SpeedUpByVideoPaysNothingAndIsSaved) {
  G::diamond = 3;
  G::speedupTime = 100;
  const int saves = Memory().SaveCount();
  BuySpeedUpByVideo(SpeedUpOffer{});
  EXPECT_FLOAT_EQ(G::diamond, 3);
  EXPECT_DOUBLE_EQ(G::speedupTime, 249);
  EXPECT_EQ(Memory().SaveCount(), saves + 1);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetSpeedUpTime(), 249);
}

}  // namespace
}  // namespace idle_test
