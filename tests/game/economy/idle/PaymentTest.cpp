// The Wallet itself: a price is paid whole or not at all and is saved at once; a credit is
// saved at the claim and, flying, stays InFlight until its coins land on the counter.
#include <cmath>
#include <limits>

#include "game/core/SaveScope.h"
#include "game/economy/wallet/Wallet.h"
#include "tests/game/economy/FixedCoinCounters.h"
#include "tests/game/economy/idle/IdleFixture.h"

namespace idle_test {
namespace {

using G = GameGlobalData;

class Payment : public IdleFixture {
 protected:
  Payment() {
    G::gold = 1000;
    G::diamond = 10;
  }
  ::Wallet& wallet() { return ::Wallet::Instance(); }
  engine::MemoryStore& Memory() { return app.Store(); }
  int Saves() { return Memory().SaveCount(); }
  void ShowCounters() { counters_.Show(); }
  void Land() {
    for (int frame = 0; frame < 240 && (wallet().InFlight(Currency::Gold) > 0 ||
                                        wallet().InFlight(Currency::Diamond) > 0);
         ++frame) {
      app.Step();
    }
  }

  FixedCoinCounters counters_;
};

struct PayCase {
  const char* what;
  Price price;
  bool paid;
  double gold;    // after
  float diamond;  // after
};

TEST_F(Payment, APriceIsPaidWholeOrNotAtAll) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const PayCase cases[] = {
      {"gold, covered", Price::Gold(400), true, 600, 10},
      {"gold, exactly the balance", Price::Gold(1000), true, 0, 10},
      {"gold, one short", Price::Gold(1000.5), false, 1000, 10},
      {"diamonds, covered", Price::Diamonds(4), true, 1000, 6},
      {"diamonds, one short", Price::Diamonds(11), false, 1000, 10},
      {"free", Price::Gold(0), true, 1000, 10},
      {"negative: would be a credit", Price::Gold(-50), false, 1000, 10},
      {"not a number", Price::Diamonds(nan), false, 1000, 10},
  };
  for (const PayCase& c : cases) {
    G::gold = 1000;
    G::diamond = 10;
    Memory().SetString("GameGold", "1000");
    Memory().SetFloat("GameDiamond", 10);
    const int saves = Saves();
    idle.clear();
    EXPECT_EQ(wallet().CanPay(c.price), c.paid) << c.what;
    EXPECT_EQ(wallet().Pay(c.price), c.paid) << c.what;
    EXPECT_DOUBLE_EQ(G::gold, c.gold) << c.what;
    EXPECT_FLOAT_EQ(G::diamond, c.diamond) << c.what;
    EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), c.gold) << c.what << ": the store";
    EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), c.diamond) << c.what;
    EXPECT_EQ(Saves(), saves + (c.paid ? 1 : 0)) << c.what << ": saved at once when paid";
    EXPECT_EQ(CountIdle(c.price.currency == Currency::Gold ? "SET_GOLD" : "SET_DIAMOND"),
              c.paid ? 1 : 0)
        << c.what;
  }
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 2u) << "the impossible prices";
}

TEST_F(Payment, BigGoldKeepsItsUnits) {
  G::gold = 3e15 + 1;
  ASSERT_TRUE(wallet().Pay(Price::Gold(1e15)));
  EXPECT_DOUBLE_EQ(G::gold, 2e15 + 1);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 2e15 + 1);
}

TEST_F(Payment, APaymentInsideAStepIsSavedWithTheStep) {
  const int saves = Saves();
  {
    SaveScope step;
    ASSERT_TRUE(wallet().Pay(Price::Gold(100)));
    ASSERT_TRUE(wallet().Pay(Price::Diamonds(5)));
    EXPECT_EQ(Saves(), saves);
  }
  EXPECT_EQ(Saves(), saves + 1);
}

TEST_F(Payment, ACreditIsSavedAtTheClaimAndLandsFromTheAir) {
  ShowCounters();
  const int saves = Saves();
  wallet().Credit(Currency::Gold, 300, engine::Vector2{1, -2});
  wallet().Credit(Currency::Diamond, 20, engine::Vector2{0, 0});
  EXPECT_DOUBLE_EQ(G::gold, 1300);
  EXPECT_FLOAT_EQ(G::diamond, 30);
  EXPECT_DOUBLE_EQ(GamePrefsHelper::Instance().GetGold(), 1300) << "a kill now keeps it";
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 30);
  EXPECT_EQ(Saves(), saves + 2);
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Gold), 300);
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Diamond), 20);
  // A payment while coins fly spends the whole wallet: what is in the air is already there.
  ASSERT_TRUE(wallet().Pay(Price::Gold(1250)));
  Land();
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Gold), 0);
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Diamond), 0);
  EXPECT_DOUBLE_EQ(G::gold, 50) << "landing credits nothing twice";
  EXPECT_FLOAT_EQ(G::diamond, 30);
  EXPECT_EQ(CountIdle("SET_DIAMOND"), 6) << "the claim, then one redraw per diamond";
}

TEST_F(Payment, ACreditWithoutAStartOrCountersFliesNothing) {
  wallet().Credit(Currency::Diamond, 7, std::nullopt);
  EXPECT_FLOAT_EQ(G::diamond, 17);
  EXPECT_FLOAT_EQ(GamePrefsHelper::Instance().GetDiamond(), 17);
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Diamond), 0);
  EXPECT_EQ(app.Log().Count(engine::LogLevel::Error), 0u) << "no flight asked for";
  wallet().Credit(Currency::Gold, 5, engine::Vector2{0, 0});
  EXPECT_DOUBLE_EQ(G::gold, 1005);
  EXPECT_DOUBLE_EQ(wallet().InFlight(Currency::Gold), 0);
  EXPECT_TRUE(app.Log().Contains("no coin counters", engine::LogLevel::Error));
}

TEST_F(Payment, AnAddIsNotSaved) {
  const int saves = Saves();
  wallet().Add(Currency::Gold, 12.5);
  EXPECT_DOUBLE_EQ(G::gold, 1012.5);
  EXPECT_EQ(Saves(), saves);
}

}  // namespace
}  // namespace idle_test
