// The tutorial: each step's panel, finger, hole and touch blocking, the press targets'
// requests, finishing steps, and an index outside the steps.
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/popups/NewPlayerGuideViewComponent.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"
#include "tests/game/economy/popups/PopupFixture.h"

namespace popup_test {
namespace {

class GuideTest : public PopupFixture {
 protected:
  void ShowStep(int index) {
    GameGlobalData::NewPlayerGuideIndex = index;
    Views().ShowView<NewPlayerGuideView>("NEWPLAYERGUIDE_VIEW_SHOW");
    app.Step(2);
  }
  void Finish(GuideIndexType step) {
    ApplicationFacade::Instance().SendNotification("NEWPLAYERGUIDE_FINISH", step);
  }
  NewPlayerGuideViewComponent& C() { return *Views().GetView<NewPlayerGuideView>()->component; }
  bool Showing() { return Views().GetView<NewPlayerGuideView>()->IsShow(); }

  /// A button of the main screen's layer under the tutorial, at a screen rectangle.
  engine::Button& ButtonBelow(engine::Rect screen) {
    engine::GameObject& object = app.GetScene().CreateObject("below", &Views().GetLayerTran(50));
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 1}, {0, 1});
    rect.SetPivot({0, 1});
    rect.SetSizeDelta({screen.width, screen.height});
    rect.SetAnchoredPosition({screen.x, -screen.y});
    object.AddComponent<engine::Image>();
    auto& button = object.AddComponent<engine::Button>();
    button.OnClick().AddListener([this] { ++belowClicks; });
    return button;
  }
  engine::Rect HoleOnScreen(int step) {
    return engine::RectTransform::Of(
               Child<NewPlayerGuideView>("GuideMask/guide" + std::to_string(step)))
        ->ScreenRect();
  }

  int belowClicks = 0;
};

TEST_F(GuideTest, EachStepShowsItsPanelHoleAndBlocker) {
  struct Step {
    int index;
    bool blocksBoard;
    bool fingerBounces;
  };
  Boot();
  for (Step s : {Step{0, true, true}, Step{1, false, false}, Step{2, true, true}}) {
    SCOPED_TRACE(s.index);
    ShowStep(s.index);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(C().GuideObjects[i]->ActiveSelf(), i == s.index);
    EXPECT_EQ(Views().IsSpriteMarkActive(), s.blocksBoard);
    EXPECT_EQ(engine::Tweens::IsTweening(*C().FingerIconTransforms[s.index]), s.fingerBounces);
    ASSERT_TRUE(C().GuideMaskComponent->IsGuiding());
    // The hole is the step's marker, in fractions of the full screen (from the bottom).
    const engine::Rect hole = C().GuideMaskComponent->HoleRect();
    const engine::Rect marker = HoleOnScreen(s.index);
    const engine::Vector2 screen = engine::Canvas::ScreenSize();
    EXPECT_NEAR(hole.x * screen.x, marker.x, 1);
    EXPECT_NEAR((1 - hole.y - hole.height) * screen.y, marker.y, 1);
    EXPECT_NEAR(hole.width * screen.x, marker.width, 1);
    EXPECT_NEAR(hole.height * screen.y, marker.height, 1);
  }
  EXPECT_EQ(TextOf<NewPlayerGuideView>("steps/step0/tip/txt_tip1"), LanguageConfig::guide_detail1);
}

TEST_F(GuideTest, DarkBandsCoverEverythingButTheHole) {
  Boot();
  ShowStep(0);
  const engine::Rect hole = HoleOnScreen(0);
  float area = 0;
  for (const char* name : {"below", "above", "left", "right"}) {
    engine::GameObject& band = Child<NewPlayerGuideView>(std::string("GuideMask/bands/") + name);
    ASSERT_TRUE(band.ActiveSelf()) << name;
    const engine::Rect r = engine::RectTransform::Of(band)->ScreenRect();
    EXPECT_FALSE(r.Overlaps(engine::Rect{hole.x + 1, hole.y + 1, hole.width - 2, hole.height - 2}))
        << name;
    area += r.width * r.height;
  }
  const engine::Vector2 screen = engine::Canvas::ScreenSize();
  EXPECT_NEAR(area + hole.width * hole.height, screen.x * screen.y, screen.x * 2);
}

TEST_F(GuideTest, BuyAndStartTargetsAskTheMainScreenAndOnlyTheHoleTakesTouches) {
  Boot();
  ShowStep(0);
  const engine::Rect hole = HoleOnScreen(0);
  ButtonBelow({0, 0, 1080, 1920});
  app.Tap({540, 200});  // outside the hole: the overlay takes it
  EXPECT_EQ(belowClicks, 0);
  app.Tap(hole.Center());
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_INDEXBUY"), 1);
  EXPECT_FALSE(C().GuideDownCustomEventHandler[0]->GetGameObject().ActiveSelf());

  Finish(GuideIndexType::BuyPlane);
  ShowStep(GameGlobalData::NewPlayerGuideIndex);
  ShowStep(2);
  app.Tap(HoleOnScreen(2).Center());
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_INDEXSTARTGAME"), 1);
}

TEST_F(GuideTest, MergeStepHoleLetsTouchesThroughToWhatLiesBelow) {
  Boot();
  ShowStep(1);
  const engine::Rect hole = HoleOnScreen(1);
  ButtonBelow(hole);
  app.Tap(hole.Center());
  EXPECT_EQ(belowClicks, 1);
}

TEST_F(GuideTest, FinishingAdvancesTheIndexAndHides) {
  Boot();
  struct Case {
    GuideIndexType step;
    int next;
  };
  for (Case c : {Case{GuideIndexType::BuyPlane, 1}, Case{GuideIndexType::MergePlane, 2},
                 Case{GuideIndexType::StartGame, -1}}) {
    ShowStep(static_cast<int>(c.step));
    Finish(c.step);
    EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, c.next);
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(Views().IsSpriteMarkActive());
    EXPECT_FALSE(C().GuideMaskComponent->IsGuiding());
    for (auto& finger : C().FingerIconTransforms) EXPECT_FALSE(engine::Tweens::IsTweening(*finger));
  }
}

TEST_F(GuideTest, FingerReturnsToRestBetweenShowings) {
  Boot();
  ShowStep(0);
  Finish(GuideIndexType::BuyPlane);
  engine::Transform& finger = *C().FingerIconTransforms[0];
  const float rest = finger.LocalPosition().y;
  ShowStep(0);
  app.StepSeconds(0.2f);
  EXPECT_GT(finger.LocalPosition().y, rest + 5);
  Finish(GuideIndexType::BuyPlane);
  EXPECT_FLOAT_EQ(finger.LocalPosition().y, rest);
}

TEST_F(GuideTest, IndexOutsideTheStepsEndsTheTutorial) {
  Boot();
  for (int index : {3, 7}) {
    ShowStep(index);
    EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, -1);
    EXPECT_FALSE(Showing());
  }
}

TEST_F(GuideTest, OnlyTheCurrentStepsTargetIsLiveAndAnotherStepsFinishIsIgnored) {
  Boot();
  ShowStep(2);  // as after a restart between the new aircraft and the first battle
  for (int k : {0, 1}) {
    EXPECT_FALSE(C().GuideDownCustomEventHandler[k]->GetGameObject().ActiveSelf()) << k;
  }
  EXPECT_TRUE(C().GuideDownCustomEventHandler[2]->GetGameObject().ActiveSelf());
  app.Tap(engine::RectTransform::Of(C().GuideDownCustomEventHandler[0]->GetGameObject())
              ->ScreenRect()
              .Center());
  EXPECT_EQ(CountHeard("NEWPLAYERGUIDE_INDEXBUY"), 0) << "the buy target is not live";
  Finish(GuideIndexType::BuyPlane);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 2) << "step 0 is not the current step";
  EXPECT_TRUE(Showing());
  Finish(GuideIndexType::StartGame);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, -1);
}

TEST_F(GuideTest, FinishOfAnUnknownStepIsIgnored) {
  Boot();
  ShowStep(1);
  ApplicationFacade::Instance().SendNotification("NEWPLAYERGUIDE_FINISH", GuideIndexType::None);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 1);
  EXPECT_TRUE(Showing());
  // A plain number is read as the step.
  ApplicationFacade::Instance().SendNotification("NEWPLAYERGUIDE_FINISH", 1);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 2);
}

}  // namespace
}  // namespace popup_test
