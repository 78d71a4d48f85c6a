// The lucky-wheel screen: free-spin texts, the spin from a granted video to the reward
// panel, the busy flag, the reward panel's close.
#include <gtest/gtest.h>

#include <cmath>

#include "game/core/LanguageManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/screens/LuckDrawView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Drives the lucky wheel from opening, through the video and the spin, to the reward panel. The
// free-spin count lives in GameGlobalData and has to be set before Open when a test depends on it,
// since the texts are filled on showing. A granted video starts the spin; the mediator stays busy
// until the panel opens, and that is also when the spin is deducted. The proxy holds the drawn
// slot, against which the wheel's final angle is checked.
class LuckDrawScreen : public daily_test::DailyScreens {
 protected:
  LuckDrawScreen() { Manager().RegisterView(std::make_unique<LuckDrawView>()); }
  void Open() {
    Manager().ShowView<LuckDrawView>(Mediators::LUCK_DRAW_VIEW_INIT);
    c = Manager().GetView<LuckDrawView>()->component.Get();
    ASSERT_NE(c, nullptr);
    Settle();
  }
  LuckDrawViewMediator& Med() {
    return *ApplicationFacade::Instance().RetrieveMediator<LuckDrawViewMediator>(
        LuckDrawViewMediator::NAME);
  }
  LuckDrawProxy& Proxy() { return *DailyFeatures::LuckDraw(); }
  // Brings an angle into 0 to 360 so that whole turns and negative rotation compare equal: -300
  // gives -300 + 360 = 60, and 780 gives 60 + 360 = 420, then 60.
  static float Angle(float z) { return std::fmod(std::fmod(z, 360.0f) + 360.0f, 360.0f); }
  std::string FreeTip(int n) const {
    return LanguageConfig::luckdraw_freetip + LanguageManager::Colon() + std::to_string(n) + "/3";
  }
  LuckDrawViewComponent* c = nullptr;
};

TEST_F(LuckDrawScreen, FullSpinsHideTheCountdownAndSlotTextsFollowTheTable) {
  GameGlobalData::luckDrawFreeCount = 3;
  Open();
  EXPECT_EQ(c->txtFreeTip->GetText(), FreeTip(3));
  EXPECT_FALSE(Shown(c->txtTime));
  EXPECT_TRUE(Shown(c->objLuckDraw));
  EXPECT_FALSE(Shown(c->objReward));
  ASSERT_EQ(c->txtRewards.size(), 6u);
  EXPECT_EQ(c->txtRewards[0]->GetText(), LanguageConfig::luckdraw_planeNew);
  EXPECT_EQ(c->txtRewards[4]->GetText(), LanguageConfig::luckdraw_diamond60);
  EXPECT_TRUE(Blocked());
}

TEST_F(LuckDrawScreen, NoFreeSpinMeansTheButtonDoesNothingEvenWithAVideo) {
  GameGlobalData::luckDrawFreeCount = 0;
  Open();
  // The fake source has a video loaded here, so the missing free spin is the only thing holding
  // the button back.
  Press(c->btnAds.Get());
  EXPECT_TRUE(videoTags.empty());
  EXPECT_TRUE(Toasts().empty());
  EXPECT_FALSE(Med().IsBusy());
}

TEST_F(LuckDrawScreen, AGrantedVideoSpinsOntoTheDrawnSlotThenOpensTheRewardPanel) {
  GameGlobalData::luckDrawFreeCount = 3;
  Open();
  Press(c->btnAds.Get());
  EXPECT_EQ(videoTags, std::vector<std::string>{"luckDraw"});
  ASSERT_TRUE(Med().IsBusy());
  // The slot is already drawn while the wheel is still turning, so it can be read now and compared
  // with the resting angle later.
  const int index = Proxy().LastIndex();
  Press(c->btnClose.Get());
  EXPECT_TRUE(Shown(c)) << "the close button waits for the spin";
  app.StepSeconds(1.5f);
  EXPECT_FALSE(Shown(c->objReward));
  // 1.5 + 1.9 = 3.4 seconds, just past the 3.2 at which the panel opens.
  app.StepSeconds(1.9f);  // 3 s of spin, then 0.2 s
  EXPECT_TRUE(Shown(c->objReward));
  EXPECT_FALSE(Med().IsBusy());
  // Six slots share the circle, 60 degrees each, so slot 2 rests at 120.
  EXPECT_NEAR(Angle(c->tranTable->LocalEulerAngles().z), Angle(index * 60.0f), 0.5f);
  EXPECT_EQ(GameGlobalData::luckDrawFreeCount, 2) << "the spin is spent when the panel opens";
  EXPECT_EQ(c->txtFreeTip->GetText(), FreeTip(2)) << "the count follows the spend";
  EXPECT_TRUE(c->imgReward->HasSprite());
  Press(c->btnRewardClose.Get());
  EXPECT_FALSE(Shown(c->objReward));
  EXPECT_EQ(c->txtFreeTip->GetText(), FreeTip(2));
  EXPECT_TRUE(Shown(c->txtTime)) << "a free spin is on its way";
  // Dropping from 3 to 2 leaves room for another free spin, so the countdown runs and its text
  // appears.
  EXPECT_TRUE(Proxy().IsCounting());
  Press(c->btnClose.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
}

TEST_F(LuckDrawScreen, ARefusedVideoSpendsNothingAndAClickWhileBusyKeepsTheSpin) {
  GameGlobalData::luckDrawFreeCount = 2;
  Open();
  videoRewards = false;
  Press(c->btnAds.Get());
  EXPECT_FALSE(Med().IsBusy());
  EXPECT_EQ(GameGlobalData::luckDrawFreeCount, 2);
  // From here the fake source keeps the callback instead of answering, which freezes the screen
  // between the request and the result.
  holdVideo = true;
  Press(c->btnAds.Get());
  ASSERT_TRUE(Med().IsBusy());
  Press(c->btnAds.Get());
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_noVedio});
  // The two are the refused video and the held one; the press made while busy added none.
  EXPECT_EQ(videoTags.size(), 2u) << "no second video over the first";
  EXPECT_TRUE(Med().IsBusy()) << "still busy: the screen cannot close under the spin";
  // Answers the held request, and only now does the spin start.
  pendingVideo(true);
  app.StepSeconds(3.4f);
  EXPECT_TRUE(Shown(c->objReward));
  EXPECT_EQ(GameGlobalData::luckDrawFreeCount, 1) << "exactly one spin paid";
}

TEST_F(LuckDrawScreen, NoVideoShowsLoadingAndAToast) {
  GameGlobalData::luckDrawFreeCount = 1;
  videoLoaded = false;
  Open();
  EXPECT_FALSE(c->btnAds->Interactable());
  EXPECT_EQ(c->txtBtnFree->GetText(), LanguageConfig::common_loading);
  // A tap cannot get through a disabled button, so the handler is called directly.
  Med().ClickAds();
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_noVedio});
  videoLoaded = true;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_TRUE(c->btnAds->Interactable());
  EXPECT_EQ(c->txtBtnFree->GetText(), LanguageConfig::common_vedioFree);
}

TEST_F(LuckDrawScreen, RewardContentReplacesTheSlotText) {
  Open();
  Send(Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT, std::string("12.5K"));
  EXPECT_EQ(c->txtReward->GetText(), "12.5K");
  // A body that is not a string empties the text rather than leaving the earlier 12.5K standing.
  Send(Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT, 5);
  EXPECT_EQ(c->txtReward->GetText(), "");
}

}  // namespace
