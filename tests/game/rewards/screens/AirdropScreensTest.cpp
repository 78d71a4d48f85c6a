// The airdrop crate's flight and tap, and the airdrop reward screen.
#include <gtest/gtest.h>

#include "game/core/CoinAnimArg.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/AirdropView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Plays the crate's flight on simulated time and checks what the reward screen shows and pays. The
// two views are linked by the shared AirdropManager: its pending state tells whether the next
// crate has been asked for, and isShow whether the reward screen is up. An untouched crate makes
// that request itself at 30 seconds, while a tapped one hands the duty to the reward screen, which
// asks on closing. Fly or OpenReward must run before a test uses crate or c, as these pointers are
// null until then.
class Airdrop : public daily_test::DailyScreens {
 protected:
  Airdrop() {
    Manager().RegisterView(std::make_unique<AirdropView>());
    Manager().RegisterView(std::make_unique<AirdropObj>());
  }
  AirdropManager& Model() { return AirdropManager::Instance(); }
  // The final step runs a frame, so the layout exists before a test reads positions or taps the
  // crate.
  void Fly() {
    Manager().ShowView<AirdropObj>(Mediators::AirDrop_Obj_INIT);
    crate = Manager().GetView<AirdropObj>()->component.Get();
    ASSERT_NE(crate, nullptr);
    app.Step();
  }
  void OpenReward() {
    Manager().ShowViewCallBack<AirdropView>(Mediators::AirDrop_VIEW_INIT);
    c = Manager().GetView<AirdropView>()->component.Get();
    ASSERT_NE(c, nullptr);
    app.Step();
  }
  // Whether the next crate has been asked for (its timer is set).
  bool Asked() { return Model().IsPending(); }
  AirdropObjComponent* crate = nullptr;
  AirdropViewComponent* c = nullptr;
};

TEST_F(Airdrop, ACrateLeftAloneAsksForTheNextAt30AndLeavesAt36) {
  Fly();
  EXPECT_TRUE(Shown(crate));
  const engine::Vector3 start = crate->GetTransform().LocalPosition();
  // The INIT is repeated with no time passing in between, so an equal height means the running
  // flight was left alone.
  Manager().ShowView<AirdropObj>(Mediators::AirDrop_Obj_INIT);
  EXPECT_EQ(crate->GetTransform().LocalPosition().y, start.y)
      << "a second INIT does not restart the flight";
  EXPECT_GE(start.y, 650);
  EXPECT_LT(start.y, 750);
  // The two waits straddle the 30 second mark: 29.8 is just short of it and 29.8 + 0.4 = 30.2 is
  // just past it.
  app.StepSeconds(29.8f);
  EXPECT_FALSE(Asked());
  app.StepSeconds(0.4f);
  EXPECT_TRUE(Asked());
  EXPECT_TRUE(Shown(crate));
  // This brings the total to 36.2 seconds, just past the exit at 36.
  app.StepSeconds(6.0f);
  EXPECT_FALSE(Shown(crate));
  EXPECT_TRUE(Asked());
}

TEST_F(Airdrop, ATapOpensTheRewardScreenAndTheCrateAsksNothingItself) {
  Fly();
  app.StepSeconds(10);
  Press(crate->btnOpen.Get());
  EXPECT_FALSE(Shown(crate));
  c = Manager().GetView<AirdropView>()->component.Get();
  ASSERT_NE(c, nullptr);
  EXPECT_TRUE(Shown(c));
  EXPECT_TRUE(Model().isShow);
  EXPECT_TRUE(Blocked());
  // 10 + 30 = 40 seconds is past both the request and the exit of an untouched flight, so a timer
  // surviving the tap would show here.
  app.StepSeconds(30);
  EXPECT_FALSE(Asked()) << "the reward screen asks when it closes";
  Press(c->close.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Model().isShow);
  EXPECT_TRUE(Asked());
  EXPECT_FALSE(Blocked());
}

TEST_F(Airdrop, ABattleClosesTheCrateAndItsLaterStepsDoNothing) {
  Fly();
  app.StepSeconds(5);
  Send(Mediators::AirDrop_Obj_CLOSE);
  EXPECT_FALSE(Shown(crate));
  // 5 + 40 = 45 seconds covers the 30 and 36 second steps of the closed flight.
  app.StepSeconds(40);
  EXPECT_FALSE(Asked());
  Fly();
  app.StepSeconds(20);
  EXPECT_TRUE(Shown(crate)) << "the earlier flight's exit does not hide a later crate";
}

TEST_F(Airdrop, EachKindShowsItsPictureAndTextAndAVideoPaysIt) {
  std::vector<int> kinds;
  for (int round = 0; round < 6; ++round) {
    // Clearing per round lets the counts below stand for this round's payment alone.
    notes.clear();
    OpenReward();
    const int kind = Model().GetAirDropIndex();
    kinds.push_back(kind);
    const bool pictures[] = {Shown(c->imgReward1), Shown(c->imgReward2), Shown(c->dgBox),
                             Shown(c->imgReward4)};
    // Kinds run from 1 to 4 and the array from 0, so kind 3 must show only pictures[2], the dgBox
    // object; imgReward3 stays hidden for all kinds.
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(pictures[k - 1], k == kind) << "kind " << kind;
    EXPECT_FALSE(Shown(c->imgReward3));
    const std::string text = c->txtReward->GetText();
    if (kind == 1) {
      EXPECT_EQ(text, "<color=#a84e00>" + LanguageConfig::airdrop_earning + "</color>");
    }
    if (kind == 3) {
      EXPECT_EQ(text, "<color=#a84e00>" + LanguageConfig::airdrop_plane + "</color>");
    }
    if (kind == 4) {
      EXPECT_EQ(text.rfind("<color=#b800b1>", 0), 0u);
      // The opening colour tag is 15 characters long, so the number starts at index 15, and stoi
      // stops at the closing tag.
      const int diamonds = std::stoi(text.substr(15));
      EXPECT_GE(diamonds, 16);
      EXPECT_LE(diamonds, 23);
    }
    std::string goldText;
    // The gold text is kept before the press, because the amount is only known from the
    // COIN_ADD_ANIM body sent afterwards.
    if (kind == 2) goldText = text;
    Press(c->btnGetRewardADS.Get());
    EXPECT_FALSE(Shown(c));
    if (kind == 2) {
      ASSERT_EQ(Count("COIN_ADD_ANIM"), 1);
      double paid = 0;
      for (auto& n : notes)
        if (n.name == "COIN_ADD_ANIM") paid = std::any_cast<double>(n.body);
      EXPECT_EQ(goldText, "<color=#a84e00>" + GameUtils::DoubleToUnit3(paid) + "</color>")
          << "pays what it showed";
    }
    if (kind == 4) {
      EXPECT_EQ(Count("DIAMOND_UPDATE_ANIM"), 1);
    }
  }
  // Only neighbouring rounds are compared; a kind may come back after another one.
  for (std::size_t i = 1; i < kinds.size(); ++i)
    EXPECT_NE(kinds[i], kinds[i - 1]) << "never the same kind twice";
  EXPECT_EQ(videoTags.size(), 6u);
  EXPECT_EQ(videoTags[0], "dirdrop");
}

TEST_F(Airdrop, ARefusedOrMissingVideoLeavesTheScreenOpenWithItsReward) {
  videoRewards = false;
  OpenReward();
  const std::string shown = c->txtReward->GetText();
  Press(c->btnGetRewardADS.Get());
  EXPECT_TRUE(Shown(c));
  EXPECT_EQ(c->txtReward->GetText(), shown);
  EXPECT_EQ(Count("COIN_ADD_ANIM") + Count("DIAMOND_UPDATE_ANIM"), 0);
  videoLoaded = false;
  Send(Mediators::AD_VIDEO_ONLOAD_NOTICE, std::string("id"));
  EXPECT_FALSE(c->btnGetRewardADS->Interactable());
  EXPECT_EQ(c->txtADReward->GetText(), LanguageConfig::common_loading);
  // The button is disabled by now, so the mediator is called directly to reach its own check for a
  // missing video.
  ApplicationFacade::Instance()
      .RetrieveMediator<AirdropViewMediator>(AirdropViewMediator::NAME)
      ->ClickGetRewardADS();
  EXPECT_EQ(Toasts(), std::vector<std::string>{LanguageConfig::common_noVedio});
  EXPECT_TRUE(Shown(c));
}

}  // namespace
