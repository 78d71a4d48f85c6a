// The looks carousel: centring the aircraft in use, locked and open pages, choosing and
// the bars.
#include "engine/ui/Image.h"
#include "game/core/LanguageConfig.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "game/economy/popups/SelectViewMediator.h"
#include "tests/game/economy/popups/PopupFixture.h"

namespace popup_test {
namespace {

// Drives the looks carousel by page and checks the buttons, locks, scales and property bars that
// follow from the centred aircraft. Open shows the view and lets half a second pass, and SwipeTo
// moves to a page and reports the end of a drag, after which the mediator updates the view. Pages
// and cells count from 0 while aircraft ids count from 1, so page 2 is aircraft 3. The tests set
// planeID between Boot and Open, because booting loads the saved values.
class SelectTest : public PopupFixture {
 protected:
  void Open() {
    Views().ShowViewCallBack<SelectView>("Select_VIEW_INIT");
    app.StepSeconds(0.5f);
  }
  SelectViewComonent& C() { return *Views().GetView<SelectView>()->component; }
  SelectViewMediator& Mediator() {
    return *ApplicationFacade::Instance().RetrieveMediator<SelectViewMediator>(
        SelectViewMediator::NAME);
  }
  bool Shown(engine::Component* c) { return c && c->GetGameObject().ActiveSelf(); }
  // Sets the page and then calls the drag handler itself, since no pointer drag takes place; the
  // handler is what brings the buttons and texts up to date.
  void SwipeTo(int page) {
    C().CenterOnChild->SetCurrentPageIndex(page);
    Mediator().OnDragEnd();
  }
  SelectItemComponent& Cell(int index) {
    return *Views().GetView<SelectView>()->itemComponents.at(index);
  }
};

TEST_F(SelectTest, OpensOnTheAircraftInUse) {
  BootAtLevel(5);
  GameGlobalData::planeID = 3;
  Open();
  EXPECT_EQ(Mediator().CurChooseIndex(), 2);
  EXPECT_EQ(C().CenterOnChild->GetCenterChild(), &Cell(2).GetTransform());
  EXPECT_FLOAT_EQ(Cell(2).GetTransform().LocalScale().x, 1.4f);
  EXPECT_TRUE(Shown(C().btnUsed.Get()));
  EXPECT_FALSE(Shown(C().btnSelect.Get()));
  EXPECT_EQ(C().txtLevel->GetText(), "Lv.3");
  EXPECT_EQ(C().txtTitle->GetText(), LanguageConfig::select_title);
  EXPECT_EQ(Views().GetView<SelectView>()->itemComponents.size(),
            GameGlobalData::mergeTargetJson.size());
}

TEST_F(SelectTest, LockedPageShowsNoButtonAndOpenPagesCanBeChosen) {
  BootAtLevel(5);
  GameGlobalData::planeID = 5;
  Open();
  // Page 7 is aircraft 8, above the unlocked level 5, so neither button may show.
  SwipeTo(7);
  EXPECT_FALSE(Shown(C().btnSelect.Get()));
  EXPECT_FALSE(Shown(C().btnUsed.Get()));
  EXPECT_EQ(Cell(7).imgPlane->GetColor(), engine::Color::Black());
  EXPECT_TRUE(Shown(Cell(7).imgLock.Get()));
  EXPECT_EQ(C().txtPlane->GetText(), PlaneConfig::Instance().GetPlaneName(8));
  EXPECT_FLOAT_EQ(Cell(2).GetTransform().LocalScale().x, 1);  // the old centre shrinks back

  // Page 1 is aircraft 2, which is unlocked but not in use, so it can be chosen; the notification
  // carries the id 2, not the page.
  SwipeTo(1);
  ASSERT_TRUE(Shown(C().btnSelect.Get()));
  Tap<SelectView>("panel/btnSelect");
  ASSERT_EQ(CountHeard("SET_CUR_PLANE"), 1);
  EXPECT_EQ(std::any_cast<int>(LastHeard("SET_CUR_PLANE")->body), 2);
  EXPECT_FALSE(Views().GetView<SelectView>()->IsShow());
  EXPECT_FALSE(Views().IsSpriteMarkActive());
  EXPECT_EQ(GameGlobalData::unlockID, 5);  // a look, not the stats
}

TEST_F(SelectTest, AnAircraftUnlockedMeanwhileLosesItsLock) {
  BootAtLevel(5);
  GameGlobalData::planeID = 1;
  Open();
  EXPECT_TRUE(Shown(Cell(5).imgLock.Get()));
  Tap<SelectView>("panel/close");
  // Changed while the view is closed, so the next opening must refresh a cell that was built
  // locked. Cell 5 is aircraft 6.
  GameGlobalData::unlockID = 6;
  Open();
  EXPECT_FALSE(Shown(Cell(5).imgLock.Get()));
  EXPECT_EQ(Cell(5).imgPlane->GetColor(), engine::Color::White());
}

TEST_F(SelectTest, TopAircraftFillsEveryBar) {
  BootAtLevel(50);
  GameGlobalData::planeID = 50;
  Open();
  for (engine::Image* bar :
       {C().propertyFire.Get(), C().propertySpeed.Get(), C().propertyGold.Get()}) {
    // 394 is the full bar width, reached by all three properties at aircraft 50; the height must
    // stay at 20.
    EXPECT_FLOAT_EQ(bar->GetRectTransform().SizeDelta().x, 394);
    EXPECT_FLOAT_EQ(bar->GetRectTransform().SizeDelta().y, 20);
  }
}

}  // namespace
}  // namespace popup_test
