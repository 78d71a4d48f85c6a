// The speed-up popup opened from the main screen: purchases by diamonds and by video,
// the cap, the bar, and the celebration when it closes after a purchase.
#include <gtest/gtest.h>

#include "engine/render/Armature.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/home/SkeletalAnimViewComponent.h"
#include "game/economy/home/SpeedUpViewComponent.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

using G = GameGlobalData;

// Opens the speed-up popup from the main screen's button with a chosen diamond balance and a
// chosen bank of speed-up seconds. A purchase is counted by its TIMER_SPEED_UP notification, and
// its effect is read from the global wallet and bank and from the popup's bar and texts. Open has
// to run first, since it starts the game and shows the view that the helpers read. The celebration
// is a separate view, which appears when the popup closes after a purchase.
class SpeedUpPopup : public HomeFixture {
 protected:
  void Open(float diamonds, double bank) {
    Saved saved;
    saved.diamond = diamonds;
    Start(saved);
    // Set after Start, so that start-up cannot overwrite it, and before the tap, so that the popup
    // draws this bank when it opens.
    G::speedupTime = bank;
    Tap<MainView>("btnSpeed");
    app.StepSeconds(0.45f);  // the pop-in
    ASSERT_TRUE(ViewOf<SpeedUpView>().IsShow());
  }
  SpeedUpViewComponent& C() { return *ViewOf<SpeedUpView>().component; }
  float BarWidth() { return C().rectTranProgress->SizeDelta().x; }
  int Purchases() { return CountHeard("TIMER_SPEED_UP"); }
};

TEST_F(SpeedUpPopup, OpeningWithAnEmptyBankShowsNothingLeft) {
  Open(0, 0);
  EXPECT_FLOAT_EQ(BarWidth(), 0);
  EXPECT_EQ(C().txtTime->GetText(), "00:00");
  EXPECT_TRUE(UIViewManager::Instance().IsSpriteMarkActive());
  EXPECT_EQ(C().txtAds->GetText(), LanguageConfig::common_vedioFree);
}

TEST_F(SpeedUpPopup, TenDiamondsBuyOneSpeedUpAndLeaveNone) {
  Open(10, 0);
  EXPECT_EQ(C().btnDiamond->txtContent->GetText(), "10");
  EXPECT_EQ(C().btnDiamond->txtContent->GetColor(), (engine::Color{1, 1, 1, 1}));
  Tap<SpeedUpView>("panel/btnDiamond");
  ASSERT_EQ(Purchases(), 1);
  // The 150 is the number of seconds added: an empty bank reads 02:30 afterwards, and 1439 becomes
  // 1589 in the cap test.
  EXPECT_EQ(std::any_cast<std::vector<int>>(LastHeard("TIMER_SPEED_UP")->body),
            (std::vector<int>{150, 2}));
  EXPECT_FLOAT_EQ(G::diamond, 0);
  // The bar is 730 wide at 1440 s, so 150 s gives about 76.04.
  EXPECT_NEAR(BarWidth(), 150 * 730.0f / 1440, 0.01);
  EXPECT_EQ(C().txtTime->GetText(), "02:30");
  // The price turns red as soon as the balance, now 0, no longer covers the 10 diamonds.
  EXPECT_EQ(C().btnDiamond->txtContent->GetColor(), (engine::Color{1, 1.0f / 3, 1.0f / 3, 1}));
  Tap<SpeedUpView>("panel/btnDiamond");
  EXPECT_TRUE(HeardTip(LanguageConfig::common_notEnoughDiamond));
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(SpeedUpPopup, JustBelowTheCapStillSellsThenRefuses) {
  Open(100, 1439);
  // The cap looks at the bank before the purchase, not at the result: 1439 still sells and may
  // overshoot to 1589, and the next try is refused.
  Tap<SpeedUpView>("panel/btnAds");
  EXPECT_EQ(Purchases(), 1);
  EXPECT_DOUBLE_EQ(G::speedupTime, 1589);
  EXPECT_FLOAT_EQ(BarWidth(), 730) << "the bar stops at full width";
  // Opened with 100 diamonds, so the refusal cannot come from the price.
  Tap<SpeedUpView>("panel/btnDiamond");
  EXPECT_TRUE(HeardTip(LanguageConfig::speedup_full));
  EXPECT_EQ(Purchases(), 1);
}

TEST_F(SpeedUpPopup, VideoGoneToastsOnClickAndTheRefreshAnimatesTheDots) {
  Open(0, 0);
  // The popup opened with a video at hand; losing it afterwards shows up at the click, and the
  // button locks once the notice arrives.
  ASSERT_TRUE(C().btnAds->Interactable());
  NoVideo();
  Tap<SpeedUpView>("panel/btnAds");
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
  EXPECT_EQ(Purchases(), 0);
  ApplicationFacade::Instance().SendNotification(Mediators::AD_VIDEO_ONLOAD_NOTICE,
                                                 std::string("x"));
  EXPECT_FALSE(C().btnAds->Interactable());
  EXPECT_EQ(C().txtAds->GetText(), LanguageConfig::common_loading);
  app.StepSeconds(0.5f);
  EXPECT_FALSE(C().txtAdsAnim->GetText().empty()) << "the dots are typing";
  // With isTest on, a video counts as available again, but the button changes when the next notice
  // is sent.
  Tarnwick::AdManager::Instance().isTest = true;
  ApplicationFacade::Instance().SendNotification(Mediators::AD_VIDEO_ONLOAD_NOTICE,
                                                 std::string("x"));
  EXPECT_TRUE(C().btnAds->Interactable());
  EXPECT_EQ(C().txtAdsAnim->GetText(), "");
  // Half a second more would let a typing animation that was still running write into the cleared
  // text.
  app.StepSeconds(0.5f);
  EXPECT_EQ(C().txtAdsAnim->GetText(), "") << "the dots stopped";
}

TEST_F(SpeedUpPopup, TwoPurchasesCelebrateOnceWhenClosed) {
  Open(30, 0);
  Tap<SpeedUpView>("panel/btnDiamond");
  Tap<SpeedUpView>("panel/btnAds");
  EXPECT_EQ(Purchases(), 2);
  // The celebration is held back while the popup is open, so two purchases lead to one.
  EXPECT_EQ(CountHeard("DG_VIEW_SPEED_UP"), 0);
  Tap<SpeedUpView>("panel/btnClose");
  EXPECT_FALSE(ViewOf<SpeedUpView>().IsShow());
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());
  EXPECT_EQ(CountHeard("DG_VIEW_SPEED_UP"), 1);
  auto& celebration = ViewOf<SkeletalAnimView>();
  ASSERT_TRUE(celebration.IsShow());
  engine::Armature& armature = *celebration.component->dgSpeedUp;
  EXPECT_TRUE(armature.GetGameObject().ActiveSelf());
  EXPECT_EQ(armature.CurrentAnimation(), "speedup_en");
  // Two seconds outlast the animation, after which both the armature and its view have hidden
  // themselves.
  app.StepSeconds(2);
  EXPECT_FALSE(armature.GetGameObject().ActiveSelf());
  EXPECT_FALSE(celebration.IsShow());

  // Reopened and closed without a purchase: no celebration.
  Tap<MainView>("btnSpeed");
  app.StepSeconds(0.45f);
  Tap<SpeedUpView>("panel/btnClose");
  // Still 1, so the first close used up the pending celebration.
  EXPECT_EQ(CountHeard("DG_VIEW_SPEED_UP"), 1);
}

}  // namespace
}  // namespace home_test
