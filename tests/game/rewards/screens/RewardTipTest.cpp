// The reward popup: icon by kind, texts, a second request while open, the close button.
#include <gtest/gtest.h>

#include <map>

#include "game/rewards/screens/RewardTipView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Checks the reward popup: how a request body of kind, amount and title becomes an icon and two
// texts, and how closing frees the popup for the next request. While the popup is open a further
// request is ignored, so one that should be shown has to come after the close. The popup takes a
// named hold on the shared board blocker, which other popups can hold at the same time.
class RewardTip : public daily_test::DailyScreens {
 protected:
  RewardTip() { Manager().RegisterView(std::make_unique<RewardTipView>()); }
  void Open(std::vector<std::any> body) {
    Manager().ShowView<RewardTipView>(Mediators::REWARD_TIP_VIEW_INIT, std::move(body));
    c = Manager().GetView<RewardTipView>()->component.Get();
    ASSERT_NE(c, nullptr);
  }
  std::string Icon() const { return c->imgReward->Sprite(); }
  RewardTipComponent* c = nullptr;
};

TEST_F(RewardTip, KindTableAndUnknownKindsShowPlainGold) {
  // 7 and -1 lie outside the known kinds 0 to 4 and must give the same picture as kind 0.
  const std::pair<int, const char*> table[] = {
      {0, "luckdraw_jingbi1_icon"}, {1, "luckdraw_zuanshi_icon"}, {2, "airdrop_3"},
      {3, "luckdraw_jingbi6_icon"}, {4, "luckdraw_shouyi_icon"},  {7, "luckdraw_jingbi1_icon"},
      {-1, "luckdraw_jingbi1_icon"}};
  for (auto [kind, sprite] : table) EXPECT_EQ(RewardTipMediator::IconName(kind), sprite) << kind;
}

TEST_F(RewardTip, FillsIconAndTextsFromTheBodyWhateverItsElementTypes) {
  // Pairs a kind as sent with the number it should be read as; text that is no number reads as 0.
  struct Case {
    std::any kind;
    int asInt;
  };
  const Case cases[] = {{1, 1}, {std::string("1"), 1}, {2.0, 2}, {0, 0},
                        {7, 7}, {std::string("x"), 0}};
  std::map<int, std::string> icons;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.asInt);
    Open({k.kind, 20, std::string("VIP2")});
    EXPECT_TRUE(c->imgReward->HasSprite());
    // The first case of a number records its icon and later ones must match it, so the string "1"
    // is held to the icon of the integer 1.
    if (!icons.count(k.asInt)) icons[k.asInt] = Icon();
    EXPECT_EQ(Icon(), icons[k.asInt]);
    EXPECT_EQ(c->txtReward->GetText(), "20");
    EXPECT_EQ(c->txtTitle->GetText(), "VIP2");
    // The pop-in has to finish before the tap, which aims at the button's current place on screen.
    Settle();
    Press(c->btnClose.Get());
    EXPECT_FALSE(Shown(c));
  }
  EXPECT_NE(icons[1], icons[0]) << "diamond and gold differ";
  EXPECT_EQ(icons[7], icons[0]) << "unknown kinds show gold";
}

TEST_F(RewardTip, ASecondRequestWhileOpenKeepsTheFirstRewardAndCloseRefillsNext) {
  Open({1, 20, std::string("Level up")});
  const std::string first = Icon();
  // All three values differ from the first request, so any overwrite would show.
  Open({0, 999, std::string("Other")});
  EXPECT_EQ(c->txtReward->GetText(), "20");
  EXPECT_EQ(Icon(), first);
  EXPECT_TRUE(Blocked());
  Settle();
  Press(c->btnClose.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
  EXPECT_EQ(Count("REWARD_TIP_VIEW_CLOSE"), 1);
  Open({0, 999, std::string("Other")});
  EXPECT_EQ(c->txtReward->GetText(), "999");
  EXPECT_EQ(c->txtTitle->GetText(), "Other");
}

TEST_F(RewardTip, ClosingReleasesOnlyItsOwnHoldOnTheBlocker) {
  // A second holder is set up first, so the blocker must stay active after the popup has let go.
  Manager().SetSpriteMarkActive(true, "OtherPopup");
  Open({2, std::string("x4"), std::string("Box")});
  Settle();
  Press(c->btnClose.Get());
  EXPECT_FALSE(Manager().IsSpriteMarkHeldBy("RewardTipView"));
  EXPECT_TRUE(Blocked()) << "the other popup still holds the board";
}

TEST_F(RewardTip, AMissingBodyIsLoggedAndShowsEmptyTexts) {
  // Shown directly because Open always passes a body.
  Manager().ShowView<RewardTipView>(Mediators::REWARD_TIP_VIEW_INIT);
  c = Manager().GetView<RewardTipView>()->component.Get();
  EXPECT_TRUE(app.Log().Contains("REWARD_TIP_VIEW_INIT without", engine::LogLevel::Error));
  EXPECT_EQ(c->txtReward->GetText(), "");
}

}  // namespace
