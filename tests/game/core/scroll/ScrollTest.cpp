// Carousels, the list navigator and the drifting backgrounds.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/core/scroll/UICenterOnChild.h"
#include "game/core/scroll/UIScrollViewNevigation.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

class ScrollComponents : public screens_test::ScreensFixture {
 protected:
  // A horizontal scroll view over a grid of `children` 1080-wide cells.
  UICenterOnChild& MakeCarousel(int children) {
    engine::GameObject& view = engine::CreateObject("view");
    // Stays inactive until the content and UIGrid are set, so the carousel is first activated with
    // its references in place.
    view.SetActive(false);
    engine::RectTransform::Ensure(view).SetSizeDelta({1080, 600});
    auto& scroll = view.AddComponent<engine::ScrollRect>();
    scroll.SetVertical(false);
    // Without inertia the view does not coast after a release, so only the carousel's own easing
    // moves it.
    scroll.SetInertia(false);
    engine::GameObject& grid = engine::CreateObject("grid", &view.GetTransform());
    auto& gridRect = engine::RectTransform::Ensure(grid);
    gridRect.SetSizeDelta({1080.0f * static_cast<float>(children), 600});
    for (int i = 0; i < children; ++i) {
      engine::RectTransform::Ensure(
          engine::CreateObject("page" + std::to_string(i), &grid.GetTransform()));
    }
    scroll.SetContent(&gridRect);
    auto& carousel = view.AddComponent<UICenterOnChild>();
    carousel.UIGrid = &grid.GetTransform();
    view.SetActive(true);
    return carousel;
  }
  // The position is set before the drag begins and does not change before it ends, so the snap
  // depends on that position alone.
  static void EndDragAt(UICenterOnChild& carousel, float position) {
    carousel.scrollRect->SetHorizontalNormalizedPosition(position);
    engine::PointerEventData event;
    carousel.OnBeginDrag(event);
    carousel.OnEndDrag(event);
  }
};

// The normalized position at release and the page index expected to win.
struct SnapCase {
  float released;
  int page;
};

class Snap : public ScrollComponents, public ::testing::WithParamInterface<SnapCase> {};

TEST_P(Snap, ReleasedDragSnapsToTheNearestPage) {
  auto& carousel = MakeCarousel(5);
  carousel.InitPageArray();
  int ended = 0;
  carousel.dragEndCallback = [&] { ++ended; };
  EndDragAt(carousel, GetParam().released);
  EXPECT_EQ(carousel.GetCurrentPageIndex(), GetParam().page);
  EXPECT_FLOAT_EQ(carousel.targetPagePosition, carousel.pageArray[GetParam().page]);
  EXPECT_EQ(ended, 1);
}

// Five children give pages at 0, 0.5 and 1, so the halfway points are 0.25 and 0.75. The release
// at 0.25 is a tie and goes to the lower page, 0.74 is just short of the next one, and -0.2 is an
// overscroll that must still land on page 0.
INSTANTIATE_TEST_SUITE_P(Releases, Snap,
                         ::testing::Values(SnapCase{0.3f, 1}, SnapCase{0.25f, 0}, SnapCase{0.8f, 2},
                                           SnapCase{-0.2f, 0}, SnapCase{0.74f, 1}));

// The first and last children are spacers, so five children make three pages and page i centres
// child i + 1. Stepping past either end keeps the current index.
TEST_F(ScrollComponents, PagesSitBetweenTheSpacersAndStepWithinBounds) {
  auto& carousel = MakeCarousel(5);
  carousel.InitPageArray();
  EXPECT_EQ(carousel.GetTotalPages(), 3);
  EXPECT_EQ(carousel.pageArray, (std::vector<float>{0, 0.5f, 1}));
  EXPECT_EQ(carousel.GetCenterChild()->GetGameObject().Name(), "page1");
  carousel.ToLeft();
  EXPECT_EQ(carousel.GetCurrentPageIndex(), 0);
  carousel.SetCurrentPageIndex(2);
  carousel.ToRight();
  EXPECT_EQ(carousel.GetCurrentPageIndex(), 2);
  EXPECT_EQ(carousel.GetCenterChild()->GetGameObject().Name(), "page3");
  // The index changes at once, but the scroll position follows over the next frames, so time has
  // to pass before it is read.
  RunUntil(1.5);
  EXPECT_NEAR(carousel.scrollRect->HorizontalNormalizedPosition(), 1.0f, 0.01f)
      << "the view eases to the target page";
}

// With one page the usual spacing of 1 / (pages - 1) has a zero divisor, and a NaN target would
// spread to the scroll position. The single page must sit at 0 instead.
TEST_F(ScrollComponents, OnePageCarouselDoesNotDivideByZero) {
  auto& carousel = MakeCarousel(3);
  carousel.InitPageArray();
  ASSERT_EQ(carousel.pageArray.size(), 1u);
  EXPECT_FLOAT_EQ(carousel.pageArray[0], 0);
  EndDragAt(carousel, 0.6f);
  EXPECT_EQ(carousel.GetCurrentPageIndex(), 0);
  EXPECT_FALSE(std::isnan(carousel.targetPagePosition));
  carousel.ToRight();
  EXPECT_EQ(carousel.GetCurrentPageIndex(), 0);

  // Two children are both spacers and leave no page to snap to, so ending a drag must not report a
  // page change through the callback.
  auto& empty = MakeCarousel(2);
  empty.InitPageArray();
  EXPECT_TRUE(empty.pageArray.empty());
  int ended = 0;
  empty.dragEndCallback = [&] { ++ended; };
  EndDragAt(empty, 0.5f);
  EXPECT_EQ(ended, 0);
}

// This variant has no spacers, so four children are four pages, 1/3 apart.
TEST_F(ScrollComponents, PagedVariantCountsEveryChild) {
  engine::GameObject& view = engine::CreateObject("view");
  view.SetActive(false);
  engine::GameObject& grid = engine::CreateObject("grid", &view.GetTransform());
  for (int i = 0; i < 4; ++i) engine::CreateObject("p", &grid.GetTransform());
  auto& pages = view.AddComponent<UICenterOnChildWithPage>();
  pages.UIGrid = &grid.GetTransform();
  view.SetActive(true);
  // InitPageArray is not called here; the pages must be ready after the first frame.
  app.Step();
  EXPECT_EQ(pages.GetTotalPages(), 4);
  EXPECT_NEAR(pages.pageArray[1], 1.0f / 3, 1e-6f);
  // A hidden child stops being a page, but the count is read only after Refresh.
  grid.GetTransform().GetChild(3).GetGameObject().SetActive(false);
  pages.Refresh();
  EXPECT_EQ(pages.GetTotalPages(), 3);
}

TEST_F(ScrollComponents, NavigatorBringsARowToTheTopOneFrameLater) {
  engine::GameObject& list = engine::CreateObject("list");
  auto& content = engine::RectTransform::Ensure(list);
  // Anchor and pivot at the top left make y 0 the unscrolled position, and a larger y moves the
  // list up.
  content.SetAnchors({0, 1}, {0, 1});
  content.SetPivot({0, 1});
  content.SetSizeDelta({600, 1200});
  auto& group = list.AddComponent<engine::VerticalLayoutGroup>();
  group.SetPadding({.top = 10});
  group.SetSpacing(20);
  std::vector<engine::RectTransform*> rows;
  for (int i = 0; i < 6; ++i) {
    auto& row = engine::RectTransform::Ensure(engine::CreateObject("row", &list.GetTransform()));
    row.SetSizeDelta({600, 100});
    rows.push_back(&row);
  }
  // The rows need their laid-out positions before the navigator measures one, so the layout is not
  // left to a later frame.
  engine::RebuildLayout(content);
  auto& nav = engine::CreateObject("nav").AddComponent<UIScrollViewNevigation>();
  nav.content = &content;
  nav.NevigateVertical(rows[3]);
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 0) << "waits a frame";
  app.Step(2);
  // Rows repeat every 100 + 20 = 120 units after a padding of 10, so row 3 starts 370 below the
  // content's top. The content is expected to rise by 380.
  EXPECT_FLOAT_EQ(content.AnchoredPosition().y, 380);
}

TEST_F(ScrollComponents, BackgroundItemsWrapAndSpeedUpsEaseBack) {
  UIViewManager::Instance();  // the screen height comes from the manager
  engine::GameObject& layer = engine::CreateObject("bg");
  // Inactive until the lists are filled. trans and speeds go by the same index, so each added item
  // needs its own speed.
  layer.SetActive(false);
  auto& item = engine::RectTransform::Ensure(engine::CreateObject("cloud", &layer.GetTransform()));
  item.SetSizeDelta({200, 200});
  // One unit above the bottom border, which is half the 1920 screen plus half the item's height:
  // -(960 + 100) = -1060. An item past it is fully out of view.
  item.SetAnchoredPosition({0, -1059});
  auto& strip =
      engine::CreateObject("strip", &layer.GetTransform()).AddComponent<engine::RawImage>();
  auto& widget = strip.GetGameObject().AddComponent<RawImageWidget>();
  widget.rimgBg = &strip;
  widget.speed = 0.1f;
  auto& background = layer.AddComponent<UIBackgroundItem>();
  background.trans.emplace_back(&item);
  background.widgets.emplace_back(&widget);
  background.speeds.push_back(100);
  layer.SetActive(true);
  EXPECT_FLOAT_EQ(background.bottomBorder(0), -1060);
  EXPECT_FLOAT_EQ(background.topBorder(0), 1060);
  // Nothing scrolls until Play is called.
  EXPECT_TRUE(background.isPause);

  background.Play();
  // Moves 100 * 0.1 = 10 units, to -1069. That is already past the border, but the item wraps only
  // in the next step: it is put at 1060 and then moved by 10, which gives 1050.
  background.Step(0.1f);
  EXPECT_NEAR(item.AnchoredPosition().y, -1069, 1e-3f);
  background.Step(0.1f);
  EXPECT_NEAR(item.AnchoredPosition().y, 1050, 1e-3f) << "re-enters at the top in the same step";

  // The items run at 4 times and the strip at 6 times their normal speed. Both hold for about
  // three seconds and then ease down to 1, so the samples fall before, during and after that fall.
  background.SpeedUp(true);
  EXPECT_FLOAT_EQ(background.speedUpFactor(), 4);
  EXPECT_FLOAT_EQ(widget.speedUp, 6);
  RunUntil(2.9);
  EXPECT_FLOAT_EQ(background.speedUpFactor(), 4);
  RunUntil(3.5);
  EXPECT_GT(background.speedUpFactor(), 1);
  EXPECT_LT(background.speedUpFactor(), 4);
  EXPECT_LT(widget.speedUp, 6);
  RunUntil(4.2);
  EXPECT_FLOAT_EQ(background.speedUpFactor(), 1);
  EXPECT_FLOAT_EQ(widget.speedUp, 1);
}

}  // namespace
