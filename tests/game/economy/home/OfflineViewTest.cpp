// The offline-earnings popup shown by start-up's offline step (GameParts::ShowOffline):
// the away text, the single and the video claims, and the close button that does nothing.
#include <gtest/gtest.h>

#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/MergeUtils.h"
#include "game/economy/MergePrefs.h"
#include "game/economy/home/OfflineViewComponent.h"
#include "game/economy/home/OfflineViewMediator.h"
#include "game/economy/offline/OfflineMgr.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

// The away text is checked on its own from a table of spans. The popup tests go through Open,
// which dates the saved leave time back, lets the offline manager work out the gold and show the
// popup, and keeps that gold in earning. They then tap buttons and judge a payout by the
// COIN_OFFLINE_ADD_ANIM notification, whose body holds the multiplier, or nothing for the single
// claim. Open has to come first, because the view and the amount the tests read are set up there.
struct AwayCase {
  int seconds;
  const char* hours;  // "" when that part is left out
  const char* minutes;
};
class AwayText : public ::testing::TestWithParam<AwayCase> {};

TEST_P(AwayText, NamesHoursAndMinutesOnlyWhenPresent) {
  const AwayCase& c = GetParam();
  std::string away;
  // Hours and minutes are left out independently: 3700 s is 1 h 1 min 40 s and gives both parts
  // with the seconds dropped, while 59 s gives neither.
  if (*c.hours) away += GameUtils::Format(LanguageConfig::offline_hour, {c.hours});
  if (*c.minutes) away += GameUtils::Format(LanguageConfig::offline_mid, {c.minutes});
  // The colour tags and the comma stay even when both parts are missing, so 59 s still yields an
  // empty coloured span.
  EXPECT_EQ(OfflineViewMediator::AwayText(c.seconds), LanguageConfig::offline_EarningTxt0 +
                                                          "<color=#000000>" + away + "</color>，" +
                                                          LanguageConfig::offline_EarningTxt1);
}

// The 30-hour case shows that hours do not roll over into days.
INSTANTIATE_TEST_SUITE_P(Spans, AwayText,
                         ::testing::Values(AwayCase{3700, "1", "1"}, AwayCase{3600, "1", ""},
                                           AwayCase{59, "", ""},
                                           AwayCase{30 * 3600 + 120, "30", "2"}));

class OfflinePopup : public HomeFixture {
 protected:
  /// Back after `seconds` away: the offline check of the board finds the gold and opens
  /// the popup as start-up does.
  void Open(int seconds) {
    Start();
    // Written after Start, so that nothing start-up does with the stamp can replace it.
    MergeSystem::Instance().mergePrefs()->SetOffline(MergeUtils::GetCurrentTimeStamp() - seconds);
    OfflineMgr::Instance().CheckOfflineEarning([](int away) { ShowOfflineView(away); });
    app.StepSeconds(0.45f);
    // ASSERT macros return from the function they stand in, so Open has to be void.
    ASSERT_TRUE(ViewOf<OfflineView>().IsShow());
    earning = OfflineMgr::Instance().curOfflineEarning();
    ASSERT_GT(earning, 0);
  }
  // Gold for the whole absence before any multiplier; 0 until Open has run.
  double earning = 0;
  OfflineViewComponent& C() { return *ViewOf<OfflineView>().component; }
};

TEST_F(OfflinePopup, ShowsTheAmountAndTheSingleClaimPaysOnceAndCloses) {
  Open(3700);
  EXPECT_DOUBLE_EQ(earning, OfflineMgr::Instance().GetOfflineByTime(3700));
  EXPECT_EQ(C().txtEarning->GetText(), GameUtils::DoubleToUnit3(earning));
  EXPECT_EQ(C().txtOffline->GetText(), OfflineViewMediator::AwayText(3700));
  EXPECT_EQ(C().txtTitle->GetText(), LanguageConfig::offline_title);
  EXPECT_TRUE(UIViewManager::Instance().IsSpriteMarkActive());
  Tap<OfflineView>("panel/btnClose");
  EXPECT_TRUE(ViewOf<OfflineView>().IsShow()) << "the close button does nothing";
  Tap<OfflineView>("panel/btnGet");
  ASSERT_EQ(CountHeard("COIN_OFFLINE_ADD_ANIM"), 1);
  EXPECT_FALSE(LastHeard("COIN_OFFLINE_ADD_ANIM")->body.has_value());
  EXPECT_FALSE(ViewOf<OfflineView>().IsShow());
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());
  // Clicked on the component itself, since the popup is already hidden; the count has to stay at
  // 1.
  C().btnGet->Click();
  EXPECT_EQ(CountHeard("COIN_OFFLINE_ADD_ANIM"), 1) << "a click after the close pays nothing";
}

TEST_F(OfflinePopup, VideoClaimPaysThreeTimes) {
  Open(600);
  EXPECT_EQ(C().txtAds->GetText(), LanguageConfig::common_getReward3);
  Tap<OfflineView>("panel/btnGetAds");
  ASSERT_EQ(CountHeard("COIN_OFFLINE_ADD_ANIM"), 1);
  // The cast throws unless the body holds exactly an int, so the type is checked along with the
  // value.
  EXPECT_EQ(std::any_cast<int>(LastHeard("COIN_OFFLINE_ADD_ANIM")->body), 3);
  EXPECT_FALSE(ViewOf<OfflineView>().IsShow());
}

TEST_F(OfflinePopup, VideoGoneToastsAndKeepsTheSingleClaim) {
  Open(600);
  // Taken away after opening, so the button is still enabled and the tap reaches the no-video
  // path.
  NoVideo();
  Tap<OfflineView>("panel/btnGetAds");
  EXPECT_TRUE(HeardTip(LanguageConfig::common_noVedio));
  EXPECT_TRUE(ViewOf<OfflineView>().IsShow());
  ApplicationFacade::Instance().SendNotification(Mediators::AD_VIDEO_ONLOAD_NOTICE,
                                                 std::string("x"));
  EXPECT_FALSE(C().btnGetAds->Interactable());
  EXPECT_EQ(C().txtAds->GetText(), LanguageConfig::common_loading);
  Tap<OfflineView>("panel/btnGet");
  // A count of 1 also proves that the failed video tap above paid nothing.
  EXPECT_EQ(CountHeard("COIN_OFFLINE_ADD_ANIM"), 1);
  EXPECT_FALSE(ViewOf<OfflineView>().IsShow());
}

}  // namespace
}  // namespace home_test
