// The top banner: wallet texts, the relay of gold changes, gold per second and the
// diamonds-by-video button.
#include <gtest/gtest.h>

#include <set>

#include "engine/testing/NotificationRecorder.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/home/TopBannerMediate.h"
#include "game/economy/home/TopBannerViewComponent.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

using G = GameGlobalData;

// Checks the banner on the main screen by sending it notifications or tapping its video button,
// then reading its texts and what it sent on. A gold change goes into the wallet and the text
// first and is then relayed to the main screen and the shop, so that listeners see the new amount.
// Gold per second is worked out afresh on request from the board's earnings, the speed-up rate and
// the buffs.
class TopBanner : public HomeFixture {
 protected:
  TopBannerViewComponent& C() { return *ViewOf<TopBannerView>().component; }
};

TEST_F(TopBanner, GoldChangeUpdatesTheTextBeforeRelayingThePriceStatus) {
  Start();
  // Drops what start-up sent, so that the order collected below comes from this one gold change.
  heard.clear();
  std::string textWhenRelayed;
  // A listener that reads the banner the moment the main screen is told.
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<engine::testing::NotificationRecorder>(
          [&](const engine::Notification&) { textWhenRelayed = C().txtGold->GetText(); },
          std::vector<std::string>{Mediators::MAIN_SET_BUY_PLANE_STATUS}, "Peek"));
  // The body is a change, not a new balance: 1000 + 1234567 gives 1235567. The recorder has to be
  // registered by now, and it runs before this call returns, which is why the local it fills can
  // be read on the next line.
  ApplicationFacade::Instance().SendNotification(Commands::GOLD_UPDATE, 1234567.0);
  EXPECT_EQ(textWhenRelayed, GameUtils::DoubleToUnit3(1000 + 1234567.0));
  std::vector<std::string> order;
  for (const Heard& h : heard) {
    if (h.name == "MAIN_SET_BUY_PLANE_STATUS" || h.name == "SHOP_VIEW_BUY_PLANE_STATUS") {
      order.push_back(h.name);
    }
  }
  // Comparing the whole list also fails on a repeated relay, not just on a wrong order.
  EXPECT_EQ(order,
            (std::vector<std::string>{"MAIN_SET_BUY_PLANE_STATUS", "SHOP_VIEW_BUY_PLANE_STATUS"}));
}

TEST_F(TopBanner, GoldPerSecondIsEarningsTimesSpeedUpTimesBuff) {
  Saved saved;
  saved.targets = R"([{"placeIndex":0,"id":2},{"placeIndex":1,"id":3}])";
  Start(saved);
  G::speedUpRate = 2;
  // A buff of 0.5 is added to a base of 1, so together with the rate of 2 the board's earnings are
  // tripled.
  EarningBuffManager::Instance().AddList(0.5, 1e6, EarningBuffManager::AddType_ChangeBuff);
  ApplicationFacade::Instance().SendNotification(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
  double expected = MergeSystem::Instance().GetEarningDuration() * 2 * 1.5;
  // Without this, a board that earns nothing would let the text comparison pass as zero against
  // zero.
  EXPECT_GT(expected, 0);
  EXPECT_EQ(C().txtSecoundGold->GetText(), GameUtils::Format(LanguageConfig::topbanner_second,
                                                             {GameUtils::DoubleToUnit3(expected)}));
}

TEST_F(TopBanner, EmptyBoardEarnsNothingWhateverTheBuffs) {
  Saved saved;
  saved.targets = "[]";
  Start(saved);
  // Clears whatever targets start-up still put on the board, so the product is 0 * 2 * 3 = 0.
  for (auto* t : MergeSystem::Instance().targetMgr()->GetList()) MergeSystem::Instance().Remove(*t);
  G::speedUpRate = 2;
  EarningBuffManager::Instance().AddList(2.0, 1e6, EarningBuffManager::AddType_ChangeBuff);
  ApplicationFacade::Instance().SendNotification(Mediators::TOP_BANNER_UPDATE_SECOND_GOLD);
  EXPECT_EQ(C().txtSecoundGold->GetText(),
            GameUtils::Format(LanguageConfig::topbanner_second, {GameUtils::DoubleToUnit3(0)}));
}

TEST_F(TopBanner, DiamondTextTruncatesAndTheVideoGrantStaysWithin16To23) {
  Saved saved;
  saved.diamond = 7.9f;
  Start(saved);
  // 7.9 is cut to 7, not rounded up to 8.
  EXPECT_EQ(TextOf<TopBannerView>("bar/diamond/txtDiamond"), "7");
  std::set<int> seen;
  for (int i = 0; i < 120; ++i) {
    Tap<TopBannerView>("bar/diamond/btnAddDiamond");
    const Heard* grant = LastHeard("DIAMOND_UPDATE_ANIM");
    ASSERT_NE(grant, nullptr);
    seen.insert(static_cast<int>(std::any_cast<CoinAnimArg>(grant->body).value));
  }
  // The set is sorted, so its ends are the smallest and largest grants. If the eight values are
  // equally likely, 120 draws miss a given end about once in ten million runs.
  EXPECT_EQ(*seen.begin(), 16);
  EXPECT_EQ(*seen.rbegin(), 23) << "never 24";
}

TEST_F(TopBanner, NoVideoToastsAndGrantsNothing) {
  Start();
  NoVideo();
  Tap<TopBannerView>("bar/diamond/btnAddDiamond");
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
  EXPECT_EQ(CountHeard("DIAMOND_UPDATE_ANIM"), 0);
}

}  // namespace
}  // namespace home_test
