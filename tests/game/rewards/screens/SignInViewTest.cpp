// The sign-in screen: day looks by claims made, the highlight, plain and doubled claims,
// the reward button's loading state.
#include <gtest/gtest.h>

#include "engine/base/Clock.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/screens/SignInView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Drives the daily sign-in screen through the screen manager and turns its widgets into a
// seven-letter string and an index that a test can compare in one line. Open shows the view, keeps
// a raw pointer to its component and lets the screen settle; the helpers read through that
// pointer, so Open has to run first. Claim count and claim time live in the shared SignInManager.
// A test sets them before opening, since a change made there behind an open board shows only at
// the next opening.
class SignInScreen : public daily_test::DailyScreens {
 protected:
  SignInScreen() { Manager().RegisterView(std::make_unique<SignInView>()); }
  void Open() {
    Manager().ShowView<SignInView>(Mediators::SIGN_IN_VIEW_INIT);
    c = Manager().GetView<SignInView>()->component.Get();
    // A failed ASSERT here leaves Open only, so the calling test still goes on with a null c.
    ASSERT_NE(c, nullptr);
    Settle();
  }
  // Per day: 'g' claimed, 'c' open today, 's' coming, '?' otherwise.
  std::string Looks() const {
    std::string out;
    for (int i = 0; i < 7; ++i) {
      const bool g = Shown(c->got[i]), cur = Shown(c->showcur[i]), s = Shown(c->show[i]);
      // The bools add up as 0 or 1, so exactly one mark must show: a day with both got and show
      // lit sums to 2 and reads '?', as does a day with none.
      out += (g + cur + s) != 1 ? '?' : g ? 'g' : cur ? 'c' : 's';
    }
    return out;
  }
  int Highlight() const {
    // -1 means no day is lit and 99 more than one, so a stray second highlight can't pass for a
    // valid day.
    int at = -1;
    for (int i = 0; i < 7; ++i)
      if (Shown(c->imgBg[i])) at = at == -1 ? i : 99;
    return at;
  }
  SignInMediator& Mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SignInMediator>(SignInMediator::NAME);
  }
  SignInComponent* c = nullptr;
};

TEST_F(SignInScreen, AFirstOpeningOffersDayOneWithBothClaims) {
  Open();
  EXPECT_EQ(Looks(), "cssssss");
  EXPECT_EQ(Highlight(), 0);
  EXPECT_TRUE(Shown(c->ads));
  EXPECT_TRUE(Shown(c->btnGet));
  EXPECT_FALSE(Shown(c->btnGot));
  EXPECT_EQ(c->txtShowcurDay[0]->GetText(), GameUtils::Format(LanguageConfig::signin_days, {"1"}));
  EXPECT_EQ(c->txtShowDay[6]->GetText(), GameUtils::Format(LanguageConfig::signin_days, {"7"}));
  EXPECT_TRUE(Blocked());
}

TEST_F(SignInScreen, PlainClaimPaysOnceAndShowsTheClaimedState) {
  Open();
  Press(c->btnGet.Get());
  EXPECT_EQ(SignInManager::Instance().signinDays, 1);
  EXPECT_EQ(Looks(), "gssssss");
  EXPECT_EQ(Highlight(), 1) << "the highlight moves to the next claimable step";
  EXPECT_FALSE(Shown(c->btnGet));
  EXPECT_FALSE(Shown(c->ads));
  EXPECT_TRUE(Shown(c->btnGot));
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 4) << "day one's diamonds, once";
  EXPECT_EQ(SignInManager::Instance().Signin(1), -1) << "one claim a day";
}

TEST_F(SignInScreen, ThreeClaimsMadeAndTodayClaimed) {
  SignInManager::Instance().SetSignInDaysDB(3);
  SignInManager::Instance().SetSigninTime();
  Open();
  EXPECT_EQ(Looks(), "gggssss");
  EXPECT_EQ(Highlight(), 3);
  EXPECT_TRUE(Shown(c->btnGot));
  EXPECT_FALSE(Shown(c->btnGet));
}

TEST_F(SignInScreen, AfterTheSeventhClaimALaterVisitStartsANewCycle) {
  SignInManager::Instance().SetSignInDaysDB(7);
  SignInManager::Instance().SetSigninTime();
  // The clock moves on a full day, 86400 s, after the claim time is set; otherwise the visit would
  // fall on the day of the seventh claim.
  engine::Clock::Advance(86400);
  Open();
  EXPECT_EQ(Looks(), "cssssss");
}

TEST_F(SignInScreen, DoubledClaimPaysOnlyFromARewardedVideo) {
  videoRewards = false;
  Open();
  Press(c->ads.Get());
  EXPECT_EQ(videoTags, std::vector<std::string>{"signin"});
  EXPECT_EQ(SignInManager::Instance().signinDays, 0) << "a refused video claims nothing";
  videoRewards = true;
  Press(c->ads.Get());
  EXPECT_EQ(SignInManager::Instance().signinDays, 1);
  EXPECT_TRUE(Shown(c->btnGot));
  EXPECT_FLOAT_EQ(GameGlobalData::diamond, 8) << "day one's diamonds, twice, once";
}

TEST_F(SignInScreen, NoVideoMeansLoadingDotsAndAToast) {
  videoLoaded = false;
  Open();
  EXPECT_FALSE(c->ads->Interactable());
  EXPECT_EQ(c->txtBtnAds->GetText(), LanguageConfig::common_loading);
  app.StepSeconds(1.1f);
  EXPECT_FALSE(c->txtAdsAnim->GetText().empty()) << "the dots type themselves";
  // The button is not interactable now, so the handler is called directly to reach the toast.
  Mediator().OnClickAds();
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_noVedio});
  EXPECT_TRUE(videoTags.empty());
  videoLoaded = true;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_TRUE(c->ads->Interactable());
  EXPECT_EQ(c->txtBtnAds->GetText(), LanguageConfig::common_getReward2);
  EXPECT_EQ(c->txtAdsAnim->GetText(), "");
}

TEST_F(SignInScreen, ASecondInitWhileOpenChangesNothingAndCloseReleasesTheBoard) {
  Open();
  SignInManager::Instance().SetSignInDaysDB(2);
  Send(Mediators::SIGN_IN_VIEW_INIT);
  EXPECT_EQ(Looks(), "cssssss");
  Press(c->close.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(Highlight(), -1);
  // With no video loaded, a screen still listening would disable the button on this notice.
  videoLoaded = false;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_TRUE(c->ads->Interactable()) << "closed: the notice changes nothing";
  Open();
  EXPECT_EQ(Looks(), "ggcssss");
}

}  // namespace
