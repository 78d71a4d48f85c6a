// The new-aircraft celebration: its timeline, a dropped second announcement, and what
// closing sets going (airdrops, the upgrade counter, the place effect, the tutorial).
#include "engine/scene/Time.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/popups/NewPlaneViewComponent.h"
#include "game/economy/popups/NewPlaneViewMediator.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"
#include "tests/game/economy/FakeEconomyDailyFeatures.h"
#include "tests/game/economy/popups/PopupFixture.h"

namespace popup_test {
namespace {

// Plays the new-aircraft celebration on a booted board and checks both its timeline and what
// closing it triggers. Announce sends the opening notification with an aircraft id, RunTo or
// StepSeconds moves the clock, and the tests read the view's elements directly or tap a close
// control. The effects of closing are read from the daily fake, PlaneUpManager's counter and the
// recorded notifications. Boot has to come first, because it registers the view that C() looks up.
class NewPlaneTest : public PopupFixture {
 protected:
  // Constructed after the base fixture has reset the singletons, and destroyed before the base
  // resets them again.
  FakeEconomyDailyFeatures daily;  // the airdrops' start
  NewPlaneViewComponent& C() { return *Views().GetView<NewPlaneView>()->component; }
  // Reads the element's own flag, not its parents', and counts a null element as hidden. A false
  // result therefore does not prove that the element exists.
  bool Shown(engine::Component* c) { return c && c->GetGameObject().ActiveSelf(); }
  bool Shown(engine::GameObject* o) { return o && o->ActiveSelf(); }
  void Announce(int id) { Views().ShowView<NewPlaneView>("NEW_PLANE_VIEW_INIT", id); }
  /// Steps until `seconds` after the announcement made at `start`.
  void RunTo(double start, double seconds) {
    while (engine::Time::Now() - start + 1e-6 < seconds) app.Step();
  }
};

TEST_F(NewPlaneTest, TimelineRevealsPicturesNameDescriptionAndCloseControls) {
  BootAtLevel(5);
  // Taken before the announcement, so every beat is measured from one origin and step rounding
  // does not add up from beat to beat.
  const double start = engine::Time::Now();
  Announce(5);
  // The merging pair shows the level below the announced one: announcing 5 gives two pictures of 4
  // and one of 5.
  EXPECT_EQ(C().plane_1->Sprite(), "Sprite/sprites_plane/plane_4");
  EXPECT_EQ(C().plane_2->Sprite(), "Sprite/sprites_plane/plane_4");
  EXPECT_EQ(C().plane_new->Sprite(), "Sprite/sprites_plane/plane_5");
  EXPECT_EQ(C().planenew_txt->GetText(), PlaneConfig::Instance().GetPlaneName(5));
  EXPECT_EQ(C().Title->GetText(), LanguageConfig::newPlane_title);

  struct Beat {
    double at;
    bool effect, name, description, closeControls;
  };
  // Beats bracket the reveals instead of pinning exact moments: the effect must appear between
  // 0.45 and 0.55 s, the name by 1.85, the description between 1.85 and 2.1, and the close
  // controls between 2.1 and 3.1.
  for (Beat b : {Beat{0.45, false, false, false, false}, Beat{0.55, true, false, false, false},
                 Beat{1.85, true, true, false, false}, Beat{2.1, true, true, true, false},
                 Beat{3.1, true, true, true, true}}) {
    RunTo(start, b.at);
    SCOPED_TRACE(b.at);
    EXPECT_EQ(Shown(C().hecheng_01.Get()), b.effect);
    EXPECT_EQ(Shown(C().planenew_txt.Get()), b.name);
    EXPECT_EQ(Shown(C().planenext.Get()), b.description);
    EXPECT_EQ(Shown(C().close.Get()), b.closeControls);
    EXPECT_EQ(Shown(C().btnCloseBottom.Get()), b.closeControls);
  }
  // The two aircraft have merged into the new one.
  EXPECT_FALSE(Shown(C().plane_1.Get()));
  EXPECT_FALSE(Shown(C().plane_2.Get()));
  EXPECT_NEAR(C().plane_new->GetTransform().LocalScale().x, 1, 1e-3);
  // The last fades and scalings need longer than the 3.1 s beat that shows the close controls, so
  // their end values are read at 3.5 s.
  RunTo(start, 3.5);
  EXPECT_NEAR(C().planenext_nextTxt->Alpha(), 1, 1e-3);
  EXPECT_NEAR(C().txtCloseBottom->GetTransform().LocalScale().x, 1, 1e-3);
}

TEST_F(NewPlaneTest, SecondAnnouncementWhileShowingIsDropped) {
  BootAtLevel(6);
  Announce(5);
  app.StepSeconds(1);
  // Arrives one second into the first celebration, before its close controls appear. The name must
  // still be that of aircraft 5 three seconds later, so the second id is neither shown at once nor
  // queued.
  Announce(6);
  app.StepSeconds(3);
  EXPECT_EQ(C().planenew_txt->GetText(), PlaneConfig::Instance().GetPlaneName(5));
  EXPECT_TRUE(Views().IsSpriteMarkActive());
}

struct PlaceCase {
  int id;
  bool opensPlace;
};
class NewPlanePlace : public NewPlaneTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(NewPlanePlace, PlaceNoteFollowsTheTable) {
  const PlaceCase c = GetParam();
  // Checks the table before the view, so a changed table row fails here and not as a display
  // error. Ids start at 1, hence the row at id - 1.
  ASSERT_EQ(GameGlobalData::mergeTargetJson[c.id - 1].UnLockPlace > 0, c.opensPlace);
  BootAtLevel(c.id);
  Announce(c.id);
  // Past the 3.1 s beat by which the timeline test expects the close controls.
  app.StepSeconds(3.2f);
  EXPECT_EQ(Shown(C().place.Get()), c.opensPlace);
}
INSTANTIATE_TEST_SUITE_P(Levels, NewPlanePlace,
                         ::testing::Values(PlaceCase{5, false}, PlaceCase{6, true}));

TEST_F(NewPlaneTest, ClosingRestartsAirdropsAndCountsTheOfferFromLevelSix) {
  BootAtLevel(6);
  Announce(6);
  app.StepSeconds(3.2f);
  Tap<NewPlaneView>("panel/btnCloseBottom");
  EXPECT_FALSE(Views().GetView<NewPlaneView>()->IsShow());
  EXPECT_FALSE(Views().IsSpriteMarkActive());
  EXPECT_EQ(daily.airdropStarts, 1);
  // The counter goes from -1, the value the level 5 test below still finds after closing, to 0.
  EXPECT_EQ(PlaneUpManager::Instance().times, 0);  // counting starts
  // The default save has guide index -1, so no tutorial step is waiting to come back.
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_VIEW_SHOW"), 0);
  // A new announcement plays again after closing.
  Announce(6);
  EXPECT_TRUE(ApplicationFacade::Instance()
                  .RetrieveMediator<NewPlaneViewMediator>(NewPlaneViewMediator::NAME)
                  ->IsShowing());
}

TEST_F(NewPlaneTest, ClosingBelowLevelSixLeavesTheOfferCounter) {
  BootAtLevel(5);
  Announce(5);
  app.StepSeconds(3.2f);
  Tap<NewPlaneView>("panel/close");
  EXPECT_EQ(PlaneUpManager::Instance().times, -1);
}

TEST_F(NewPlaneTest, MergeStepOfTheTutorialFinishesAndComesBackOnClose) {
  SavedBoard saved;
  saved.unlockID = 2;
  // Guide index 1 is the merge step; finishing it must leave the index at 2.
  saved.guideIndex = 1;
  Boot(saved);
  Views().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW");  // the merge step
  app.Step();
  Announce(2);
  // Stops the test here if nothing was heard, because the next check dereferences the last
  // notification.
  ASSERT_EQ(CountHeard("NEWPLAYERGUIDE_FINISH"), 1);
  EXPECT_EQ(std::any_cast<GuideIndexType>(LastHeard("NEWPLAYERGUIDE_FINISH")->body),
            GuideIndexType::MergePlane);
  app.StepSeconds(3.2f);
  Tap<NewPlaneView>("panel/close");
  // One showing was sent by the test itself above, and the second comes from closing the
  // celebration.
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_VIEW_SHOW"), 2);
  EXPECT_TRUE(Views().GetView<NewPlayerGuideView>()->IsShow());
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 2);
  EXPECT_TRUE(Child<NewPlayerGuideView>("steps/step2").ActiveSelf());
}

}  // namespace
}  // namespace popup_test
