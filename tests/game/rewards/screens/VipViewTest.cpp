// The VIP screen: level names, progress, bar, bonuses now and next, the top level.
#include <gtest/gtest.h>

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/rewards/DailyFeaturesInEconomy.h"
#include "game/rewards/VipManager.h"
#include "game/rewards/screens/VipView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Opens the VIP screen at levels from zero to the table's top and compares its texts with the
// level table and with the caps the offline check gives. Level and progress sit in the shared
// VipManager; Open shows the view, keeps its component pointer and lets the screen settle. The
// texts are filled at opening, so a changed model needs a close and another Open before it shows.
class VipScreen : public daily_test::DailyScreens {
 protected:
  VipScreen() { Manager().RegisterView(std::make_unique<VipView>()); }
  void Open() {
    Manager().ShowView<VipView>(Mediators::VIP_VIEW_INIT);
    c = Manager().GetView<VipView>()->component.Get();
    ASSERT_NE(c, nullptr);
    Settle();
  }
  VipComponent* c = nullptr;
};

TEST_F(VipScreen, LevelZeroHasNoBonusOfItsOwn) {
  VipManager& vip = VipManager::Instance();
  vip.lv = 0;
  vip.progress = 0;
  Open();
  EXPECT_EQ(c->txtVip1->GetText(), "VIP0");
  EXPECT_EQ(c->txtVip2->GetText(), "VIP1");
  EXPECT_EQ(c->txtEarningGold->GetText(),
            LanguageConfig::vip_EarningGold + "<color=#a84e00>+0%</color>");
  // No VIP cap yet: the base cap of 3 h applies.
  EXPECT_EQ(c->txtEarningOffline->GetText(),
            LanguageConfig::vip_EarningOffline + "<color=#a84e00>" +
                GameUtils::Format(LanguageConfig::offline_mid, {"180"}) + "</color>");
}

// The offline caps shown now and next are those the offline check applies at that level.
TEST_F(VipScreen, OfflineCapsAreTheOnesTheOfflineCheckApplies) {
  VipManager& vip = VipManager::Instance();
  OfflineMgr& offline = OfflineMgr::Instance();
  DailyFeaturesInEconomy daily;
  // The port is given a local object, so it has to be reset before this test returns and daily is
  // destroyed.
  Port<EconomyDailyFeatures>::Use(daily);
  // Asks the offline check itself: it borrows vip.lv for the call and puts the old level back, so
  // asking about lv + 1 leaves the model where it was. The cap comes in seconds, so 10800 gives
  // "180".
  auto appliedAt = [&](int lv) {
    const int saved = vip.lv;
    vip.lv = lv;
    const int minutes = offline.GetMaxOfflineTime() / 60;
    vip.lv = saved;
    return GameUtils::Format(LanguageConfig::offline_mid, {std::to_string(minutes)});
  };
  // Both ends of the table, the levels next to them and the middle, since the ends are where now
  // and next differ in kind.
  for (int lv : {0, 1, vip.GetMaxLv() / 2, vip.GetMaxLv() - 1, vip.GetMaxLv()}) {
    vip.lv = lv;
    Open();
    EXPECT_EQ(c->txtEarningOffline->GetText(),
              LanguageConfig::vip_EarningOffline + "<color=#a84e00>" + appliedAt(lv) + "</color>")
        << "level " << lv;
    if (lv < vip.GetMaxLv()) {
      EXPECT_EQ(c->txtEarningOfflineNext->GetText(), appliedAt(lv + 1)) << "level " << lv;
    }
    Press(c->close.Get());
  }
  Port<EconomyDailyFeatures>::Reset();
}

TEST_F(VipScreen, ALevelWithTwoOfTheNextLevelsVideos) {
  VipManager& vip = VipManager::Instance();
  // Finds the first level whose next step takes more than two videos, so that progress 2 is
  // unfinished and next.video - 2 is at least 1. With next.video 5 the screen reads 2/5, three
  // videos are left and the bar is 2 / 5 * 550 = 220 wide.
  int lv = 0;
  while (lv < vip.GetMaxLv() && vip.GetJsonByLv(lv + 1).video <= 2) ++lv;
  // Reaching the top level means no step qualified, and lv + 1 would then lie past the table.
  ASSERT_LT(lv, vip.GetMaxLv()) << "the table needs a level of more than two videos";
  const VipStruct next = vip.GetJsonByLv(lv + 1);
  vip.lv = lv;
  vip.progress = 2;
  Open();
  EXPECT_EQ(c->txtVip1->GetText(), "VIP" + std::to_string(lv));
  EXPECT_EQ(c->txtVip2->GetText(), "VIP" + std::to_string(lv + 1));
  EXPECT_EQ(c->txtProgress->GetText(), "2/" + std::to_string(next.video));
  EXPECT_EQ(c->txtDiamond->GetText(), std::to_string(next.diamond));
  EXPECT_EQ(c->txtVedioDetail->GetText(),
            GameUtils::Format(LanguageConfig::vip_VedioDetail, {std::to_string(next.video - 2)}));
  EXPECT_NEAR(c->imgProgress->GetRectTransform().SizeDelta().x, 2.0f / next.video * 550, 0.01f);
  EXPECT_TRUE(Shown(c->root1));
  EXPECT_FALSE(Shown(c->rootMax));
  EXPECT_EQ(c->txtEarningGoldNext->GetText(), "+" + std::to_string(next.earing) + "%");
  EXPECT_FALSE(Shown(c->txtEarningPlace));
  EXPECT_FALSE(Shown(c->txtEarningPlaceNext));
  EXPECT_FALSE(Shown(c->imgNext3));
}

TEST_F(VipScreen, TopLevelShowsMaxTextsAndHidesTheArrows) {
  VipManager& vip = VipManager::Instance();
  vip.lv = vip.GetMaxLv();
  Open();
  EXPECT_TRUE(Shown(c->rootMax));
  EXPECT_FALSE(Shown(c->root1));
  EXPECT_EQ(c->txtEarningGoldNext->GetText(), LanguageConfig::vip_Max);
  EXPECT_EQ(c->txtEarningOfflineNext->GetText(), LanguageConfig::vip_Max);
  const engine::GameObject* title = engine::FindChild(*c->rootMax, "txtMax");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), LanguageConfig::vip_MaxTitle);
  EXPECT_FALSE(Shown(c->imgNext1));
  EXPECT_FALSE(Shown(c->imgNext2));
  EXPECT_FALSE(Shown(c->imgNext3));
  const VipStruct top = vip.GetJsonByLv(vip.lv);
  EXPECT_EQ(c->txtEarningGold->GetText(), LanguageConfig::vip_EarningGold + "<color=#a84e00>+" +
                                              std::to_string(top.earing) + "%</color>");
}

TEST_F(VipScreen, OpenScreenDoesNotFollowTheModelUntilReopened) {
  Open();
  VipManager::Instance().progress = 1;
  Send(Mediators::VIP_VIEW_INIT);
  // Only the first two characters are compared, because the number after the slash depends on the
  // table.
  EXPECT_EQ(c->txtProgress->GetText().substr(0, 2), "0/");
  Press(c->close.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
  Open();
  EXPECT_EQ(c->txtProgress->GetText().substr(0, 2), "1/");
}

}  // namespace
