// The settings switches and the rating prompt.
#include <gtest/gtest.h>

#include "game/core/sound/AudioManager.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/SettingView.h"
#include "tests/game/rewards/screens/DailyScreensFixture.h"

namespace {

// Covers two screens that act on flags in GameGlobalData. The settings screen rereads the sound
// and shake flags whenever it is shown, and its switches write them back and set the audio
// volumes. The rating screen keeps the chosen stars between openings, and on submit it records the
// rating and may pass the store address to the fixture's fake browser, which only collects it in
// opened.
class Settings : public daily_test::DailyScreens {
 protected:
  Settings() { Manager().RegisterView(std::make_unique<SettingView>()); }
  void Open() {
    Manager().ShowView<SettingView>(Mediators::SETTING_VIEW_INIT);
    c = Manager().GetView<SettingView>()->component.Get();
    ASSERT_NE(c, nullptr);
    Settle();
  }
  // Both pictures are tested, so a switch showing both or neither counts as neither on nor off.
  bool SoundOn() const { return Shown(c->SoundOpenObjects[0]) && !Shown(c->SoundCloseObjects[0]); }
  bool SoundOff() const { return !Shown(c->SoundOpenObjects[0]) && Shown(c->SoundCloseObjects[0]); }
  bool ShakeOn() const { return Shown(c->ShakeOpenObjects[0]) && !Shown(c->ShakeCloseObjects[0]); }
  bool ShakeOff() const { return !Shown(c->ShakeOpenObjects[0]) && Shown(c->ShakeCloseObjects[0]); }
  SettingViewComponent* c = nullptr;
};

TEST_F(Settings, PicturesFollowTheFlagsOnEveryShow) {
  GameGlobalData::isSound = false;
  GameGlobalData::IsShake = false;
  Open();
  EXPECT_TRUE(SoundOff());
  EXPECT_TRUE(ShakeOff());
  EXPECT_TRUE(Blocked());
  Press(c->btnClose.Get());
  EXPECT_FALSE(Blocked());
  // The flag changes while the screen is closed, so only a fresh read on the next show can pick it
  // up.
  GameGlobalData::isSound = true;  // changed on the pause screen
  Open();
  EXPECT_TRUE(SoundOn());
}

TEST_F(Settings, SwitchesFlipTheFlagsAndTheVolume) {
  GameGlobalData::isSound = true;
  GameGlobalData::IsShake = true;
  Open();
  Press(c->btnSound.Get());
  EXPECT_FALSE(GameGlobalData::isSound);
  EXPECT_TRUE(SoundOff());
  // Muting sets both volumes to 0 and leaves the players' flag as the record of the choice.
  EXPECT_FLOAT_EQ(AudioManager::Instance().volumeBgm(), 0);
  EXPECT_FLOAT_EQ(AudioManager::Instance().volumeSound(), 0);
  Press(c->btnSound.Get());
  EXPECT_TRUE(GameGlobalData::isSound);
  EXPECT_FLOAT_EQ(AudioManager::Instance().volumeBgm(), 1);
  Press(c->btnShake.Get());
  EXPECT_FALSE(GameGlobalData::IsShake);
  EXPECT_TRUE(ShakeOff());
  // Flipping shake must leave the sound switch as it was.
  EXPECT_TRUE(SoundOn());
}

// Opens the rating prompt with a web address in place, so that a submit can reach the fake
// browser.
class Rating : public daily_test::DailyScreens {
 protected:
  Rating() {
    Manager().RegisterView(std::make_unique<GradeView>());
    // Set after the base constructor has reset GameGlobalData, so that reset cannot undo it.
    GameGlobalData::GARDE_URL = "https://example.com/store/skymerge";
  }
  void Open() {
    Manager().ShowView<GradeView>(Mediators::GRADE_VIEW_INIT);
    c = Manager().GetView<GradeView>()->component.Get();
    ASSERT_NE(c, nullptr);
    app.Step();
  }
  // Counts the lit star pictures, which equals the current rating.
  int Filled() const {
    int n = 0;
    for (const auto& s : c->imgStars) n += Shown(s);
    return n;
  }
  GradeComponent* c = nullptr;
};

TEST_F(Rating, StartsAtFiveStarsAndKeepsTheChoiceAcrossOpenings) {
  Open();
  EXPECT_EQ(Filled(), 5);
  // Star buttons count from 0, so button 1 gives two stars.
  Press(c->btnStars[1].Get());
  EXPECT_EQ(Filled(), 2);
  Press(c->notnow.Get());
  EXPECT_FALSE(Shown(c));
  EXPECT_FALSE(Blocked());
  EXPECT_FALSE(GameGlobalData::gradeGP) << "not now records nothing";
  Open();
  EXPECT_EQ(Filled(), 2);
}

TEST_F(Rating, OnlyFourOrFiveStarsOpenTheStorePageAnySubmitRecordsTheRating) {
  struct Case {
    int star;
    bool opens;
  };
  // The star here is a button index: 2 means three stars and stays below the limit, 3 means four
  // stars and opens the page.
  for (Case k : {Case{2, false}, Case{3, true}, Case{4, true}, Case{0, false}}) {
    SCOPED_TRACE(k.star);
    // The screen and its choice carry over between cases, so both results are reset to make each
    // submit prove itself.
    opened.clear();
    GameGlobalData::gradeGP = false;
    Open();
    Press(c->btnStars[k.star].Get());
    Press(c->submit.Get());
    EXPECT_EQ(opened.size(), k.opens ? 1u : 0u);
    EXPECT_TRUE(GameGlobalData::gradeGP);
    EXPECT_FALSE(Shown(c));
  }
}

TEST_F(Rating, AnAddressThatIsNotWebIsRefused) {
  // Five stars are still selected from the start, so the submit does try to open the page and the
  // scheme alone stops it; the rating is recorded all the same.
  GameGlobalData::GARDE_URL = "file:///etc/passwd";
  Open();
  Press(c->submit.Get());
  EXPECT_TRUE(opened.empty());
  EXPECT_TRUE(app.Log().Contains("refused", engine::LogLevel::Error));
  EXPECT_TRUE(GameGlobalData::gradeGP);
}

}  // namespace
