// The popups inside the whole game: start-up registers every home screen in the game's
// order, and the player reaches the popups from the main screen: the tutorial from the
// first fill to the first battle, a purchase in the shop paid by the game's wallet, and
// a new look chosen in the hangar.
#include "engine/render/Camera.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/economy/home/EconomyStartup.h"
#include "game/economy/popups/NewPlaneView.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "game/economy/popups/ShopView.h"
#include "game/economy/popups/ShopViewComponent.h"
#include "game/economy/popups/ShopViewMediator.h"
#include "tests/game/FolderLayoutTypes.h"
#include "tests/game/economy/home/HomeFixture.h"

namespace home_test {
namespace {

// The home screens and the popups, in the game's order.
struct FlowParts : HomeParts {
  void RegisterViews(UIViewManager& views) override {
    views.RegisterView(std::make_unique<TopBannerView>());
    views.RegisterView(std::make_unique<MainView>());
    views.RegisterView(std::make_unique<ShopView>());
    views.RegisterView(std::make_unique<OfflineView>());
    views.RegisterView(std::make_unique<NewPlaneView>());
    views.RegisterView(std::make_unique<SkeletalAnimView>());
    views.RegisterView(std::make_unique<TipView>());
    views.RegisterView(std::make_unique<SpeedUpView>());
    views.RegisterView(std::make_unique<BackgroundView>());
    views.RegisterView(std::make_unique<SelectView>());
    views.RegisterView(std::make_unique<PlaneUpView>());
    views.RegisterView(std::make_unique<NewPlayerGuideView>());
  }
};

class HomeFlowTest : public HomeFixture {
 protected:
  HomeFlowTest() {
    // The game's gift boxes, so that a bought aircraft arrives as in the game.
    InstallLayoutTypes({&RegisterCoreLayoutComponents, &RegisterEconomyLayoutComponents});
    parts = &flowParts;
  }
  FlowParts flowParts;

  engine::Vector2 PlaceOnScreen(int index) {
    MergePlace* place = MergeSystem::Instance().placeMgr()->At(index);
    const engine::Vector3 world = place->GetTransform().Position() + engine::Vector3{0, 0.3f, 0};
    const engine::Vector3 s = UIViewManager::Instance().mainCamera()->WorldToScreenPoint(world);
    return {s.x, s.y};
  }
  bool StepShown(int step) {
    return ViewOf<NewPlayerGuideView>().IsShow() &&
           Child<NewPlayerGuideView>("steps/step" + std::to_string(step)).ActiveSelf();
  }
};

TEST_F(HomeFlowTest, TutorialRunsFromTheFirstFillToTheFirstBattle) {
  Saved saved;
  saved.unlockID = 1;
  saved.guideIndex = 0;
  saved.lockCount = 0;
  Start(saved);
  ASSERT_TRUE(StepShown(0));
  EXPECT_TRUE(UIViewManager::Instance().IsSpriteMarkActive());

  Tap<NewPlayerGuideView>("targets/target0");  // the buy button, through the hole
  EXPECT_EQ(AircraftCount(), 2);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 1);
  app.StepSeconds(0.3f);
  ASSERT_TRUE(StepShown(1));
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());

  app.Drag(PlaceOnScreen(0), PlaceOnScreen(1), 0.2f);  // the merge, through the hole
  app.StepSeconds(0.5f);
  ASSERT_TRUE(ViewOf<NewPlaneView>().IsShow());
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, 2);
  EXPECT_FALSE(ViewOf<NewPlayerGuideView>().IsShow());

  app.StepSeconds(3.2f);
  Tap<NewPlaneView>("panel/close");
  ASSERT_TRUE(StepShown(2));

  Tap<NewPlayerGuideView>("targets/target2");  // the start button
  EXPECT_EQ(CountHeard("GAME_START"), 1);
  EXPECT_EQ(GameGlobalData::NewPlayerGuideIndex, -1);
  EXPECT_FALSE(ViewOf<NewPlayerGuideView>().IsShow());
}

TEST_F(HomeFlowTest, TutorialHolesLieOverTheMainScreenControls) {
  Saved saved;
  saved.unlockID = 1;
  saved.guideIndex = 0;
  Start(saved);
  auto screenRect = [](engine::GameObject& o) {
    return engine::RectTransform::Of(o)->ScreenRect();
  };
  struct Hole {
    const char* marker;
    const char* control;
  };
  for (Hole h :
       {Hole{"GuideMask/guide0", "btnBuy"}, Hole{"GuideMask/guide2", "eventHandlerStart"}}) {
    SCOPED_TRACE(h.control);
    const engine::Rect hole = screenRect(Child<NewPlayerGuideView>(h.marker));
    const engine::Rect control = screenRect(Child<MainView>(h.control));
    EXPECT_TRUE(hole.Contains(control.Center()));
    EXPECT_GE(hole.width, control.width * 0.9f);
    EXPECT_GE(hole.height, control.height * 0.9f);
  }
  // The merge hole holds the first two places.
  const engine::Rect merge = screenRect(Child<NewPlayerGuideView>("GuideMask/guide1"));
  EXPECT_TRUE(merge.Contains(PlaceOnScreen(0)));
  EXPECT_TRUE(merge.Contains(PlaceOnScreen(1)));
}

TEST_F(HomeFlowTest, ShopPurchaseIsPaidFromTheWallet) {
  Saved saved;
  saved.gold = 1e6;
  Start(saved);
  Tap<MainView>("btnShop");
  app.StepSeconds(0.5f);
  ASSERT_TRUE(ViewOf<ShopView>().IsShow());
  auto* shop =
      ApplicationFacade::Instance().RetrieveMediator<ShopViewMediator>(ShopViewMediator::NAME);
  ShopPlaneItem& row = *shop->Rows().at(0);
  const double price =
      GameDataHelper::Instance().GetPlaneCost(MergeSystem::Instance().GetTargetCost(1));
  auto* rect = engine::RectTransform::Of(row.btnBuyGold->GetGameObject());
  app.Tap(rect->ScreenRect().Center());
  EXPECT_DOUBLE_EQ(GameGlobalData::gold, 1e6 - price);
  ASSERT_EQ(MergeSystem::Instance().giftMgr()->GetData().size(), 1u);
  EXPECT_EQ(MergeSystem::Instance().giftMgr()->GetData()[0].targetID, 1);
  Tap<ShopView>("panel/btnClose");
  EXPECT_FALSE(UIViewManager::Instance().IsSpriteMarkActive());
}

TEST_F(HomeFlowTest, HangarChoiceChangesTheLookOnly) {
  Saved saved;
  saved.unlockID = 3;
  Start(saved);
  GameGlobalData::planeID = 3;
  Tap<MainView>("btnSelect");
  app.StepSeconds(0.6f);
  ASSERT_TRUE(ViewOf<SelectView>().IsShow());
  ASSERT_TRUE(Child<SelectView>("panel/btnUsed").ActiveSelf());
  auto& carousel = *ViewOf<SelectView>().component->CenterOnChild;
  carousel.SetCurrentPageIndex(0);
  carousel.dragEndCallback();
  Tap<SelectView>("panel/btnSelect");
  EXPECT_EQ(GameGlobalData::planeID, 1);
  EXPECT_EQ(GameGlobalData::unlockID, 3);
  EXPECT_FALSE(ViewOf<SelectView>().IsShow());
}

}  // namespace
}  // namespace home_test
