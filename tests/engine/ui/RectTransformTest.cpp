/*
 * Checks how anchors, pivot, size delta and anchored position decide where a rectangle lies, and
 * how those values are read back after moves and reparenting. The first tests use bare parents
 * around the origin with y pointing up; the later ones place rectangles on a canvas and compare
 * them in screen coordinates, where y points down. Expected values are worked out by hand, so a
 * change to a parent size or to the canvas reference size shifts them.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::uitest {
namespace {

// The label tells apart the several comparisons made in one test, as a failure here reports a line
// of this helper.
void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

// A child of a 400 x 200 parent whose pivot is at its centre.
struct PlacementCase {
  // Also becomes the suffix of the test name, so it must be unique and made of letters, digits and
  // underscores.
  const char* name;
  // The size is the parent size times the anchor span, plus sizeDelta. The pivot lies at
  // anchoredPosition from a point between the two anchors, chosen by the pivot's own fractions.
  Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Vector2 size;           // resulting rectangle size
  Vector2 localPosition;  // pivot in the parent's local space
  // offsetMin runs from the lower-left anchor to the lower-left corner, offsetMax from the
  // upper-right anchor to the upper-right corner, so insets at the top and right are negative.
  Vector2 offsetMin, offsetMax;
};

// UiFixture is already the test base, so the parameter comes in through the separate interface
// class.
class Placement : public UiFixture, public ::testing::WithParamInterface<PlacementCase> {};

TEST_P(Placement, FollowsAnchorsAndPivot) {
  const PlacementCase& c = GetParam();
  GameObject& parentObject = scene.CreateObject("parent");
  RectTransform& parent = RectTransform::Ensure(parentObject);
  // The parent has no parent of its own, so its size is just the delta, and its pivot stays at the
  // world origin. World and parent space therefore coincide, which the corner checks below rely
  // on.
  parent.SetSizeDelta({400, 200});
  GameObject& childObject = scene.CreateObject("child", &parent);
  RectTransform& child = RectTransform::Ensure(childObject);
  child.SetAnchors(c.anchorMin, c.anchorMax);
  child.SetPivot(c.pivot);
  child.SetSizeDelta(c.sizeDelta);
  child.SetAnchoredPosition(c.anchoredPosition);

  ExpectNear(child.Size(), c.size, "size");
  ExpectNear(child.LocalPosition().XY(), c.localPosition, "local position");
  ExpectNear(child.OffsetMin(), c.offsetMin, "offset min");
  ExpectNear(child.OffsetMax(), c.offsetMax, "offset max");
  // The world corners are the rectangle around the pivot, in the parent's space.
  const auto corners = child.WorldCorners();
  // Corners run from bottom left through top left to top right. For "topRightPivot" the first is
  // (190, 90) - (100, 50) = (90, 40), and the third is back at (190, 90).
  ExpectNear(corners[0].XY(), c.localPosition - Vector2{c.pivot.x * c.size.x, c.pivot.y * c.size.y},
             "bottom-left corner");
  ExpectNear(corners[2].XY(), corners[0].XY() + c.size, "top-right corner");
}

// Two cases traced: "stretchAll" spans the whole parent, so its size is 400 - 20 by 200 - 40, and
// the missing 20 and 40 are shared by both sides as offsets of 10 and 20. "stretchWidthTopEdge"
// hangs from the top edge at y 100, so its pivot lies at 100 - 5 = 95 and its lower offset is -5 -
// 30 = -35.
INSTANTIATE_TEST_SUITE_P(Anchors, Placement,
                         ::testing::Values(PlacementCase{"centre",
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {0.5f, 0.5f},
                                                         {10, 20},
                                                         {100, 50},
                                                         {100, 50},
                                                         {10, 20},
                                                         {-40, -5},
                                                         {60, 45}},
                                           PlacementCase{"bottomLeftCorner",
                                                         {0, 0},
                                                         {0, 0},
                                                         {0, 0},
                                                         {5, 5},
                                                         {100, 50},
                                                         {100, 50},
                                                         {-195, -95},
                                                         {5, 5},
                                                         {105, 55}},
                                           PlacementCase{"topRightPivot",
                                                         {1, 1},
                                                         {1, 1},
                                                         {1, 1},
                                                         {-10, -10},
                                                         {100, 50},
                                                         {100, 50},
                                                         {190, 90},
                                                         {-110, -60},
                                                         {-10, -10}},
                                           PlacementCase{"stretchAll",
                                                         {0, 0},
                                                         {1, 1},
                                                         {0.5f, 0.5f},
                                                         {0, 0},
                                                         {-20, -40},
                                                         {380, 160},
                                                         {0, 0},
                                                         {10, 20},
                                                         {-10, -20}},
                                           PlacementCase{"stretchWidthTopEdge",
                                                         {0, 1},
                                                         {1, 1},
                                                         {0.5f, 1},
                                                         {0, -5},
                                                         {0, 30},
                                                         {400, 30},
                                                         {0, 95},
                                                         {0, -35},
                                                         {0, -5}},
                                           PlacementCase{"stretchHeightOffCentrePivot",
                                                         {0.25f, 0},
                                                         {0.25f, 1},
                                                         {0, 0.5f},
                                                         {0, 0},
                                                         {40, 0},
                                                         {40, 200},
                                                         {-100, 0},
                                                         {0, 0},
                                                         {40, 0}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(UiFixture, OffsetsSetTheEdgesAndKeepTheOtherEdge) {
  GameObject& parentObject = scene.CreateObject("parent");
  RectTransform& parent = RectTransform::Ensure(parentObject);
  parent.SetSizeDelta({400, 200});
  RectTransform& child = RectTransform::Ensure(scene.CreateObject("child", &parent));
  child.Stretch();
  child.SetOffsetMin({10, 20});
  child.SetOffsetMax({-30, -40});
  // What is left between the insets: 400 - 10 - 30 by 200 - 20 - 40.
  ExpectNear(child.Size(), {360, 140}, "size");
  ExpectNear(child.OffsetMin(), {10, 20}, "offset min");
  ExpectNear(child.OffsetMax(), {-30, -40}, "offset max");
  const Rect r = child.GetRect();
  // GetRect is relative to the child's pivot, so the local position has to be added to reach
  // parent space: -200 + 10 and -100 + 20.
  ExpectNear(child.LocalPosition().XY() + r.Min(), {-190, -80}, "lower-left edge");

  // A stretched child follows its parent's size at once.
  parent.SetSizeDelta({600, 300});
  // The offsets stay as they were, so the same 40 and 60 are taken off the new parent size.
  ExpectNear(child.Size(), {560, 240}, "size after the parent grew");
}

TEST_F(UiFixture, PivotChangeMovesTheRectangleAroundTheAnchoredPoint) {
  RectTransform& rect = RectTransform::Ensure(scene.CreateObject("r"));
  rect.SetSizeDelta({100, 40});
  rect.SetAnchoredPosition({10, 10});
  // The anchored position is kept and the rectangle moves instead: its top-left corner goes from
  // (-40, 30) to (10, 10).
  rect.SetPivot({0, 1});
  EXPECT_EQ(rect.AnchoredPosition(), (Vector2{10, 10}));
  ExpectNear(rect.WorldCorners()[1].XY(), {10, 10}, "top-left corner on the anchored point");
}

// The anchored position has to follow changes made through the general transform calls too. World
// and anchored values agree here because the rectangle is anchored at the canvas's lower-left
// corner, which lies at the world origin with scale 1.
TEST_F(UiFixture, MovingTheTransformIsReadBackAsAnchoredPosition) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rect = MakeRect("r", canvas.GetTransform(), {100, 100, 50, 50});
  rect.SetPosition({300, 400, 0});
  ExpectNear(rect.AnchoredPosition(), {300, 400}, "anchored position after a world move");
  rect.Translate({10, 0, 0});
  ExpectNear(rect.AnchoredPosition(), {310, 400}, "after a translate");
}

TEST_F(UiFixture, ReparentingKeepsTheWorldPlaceAndRereadsAnchors) {
  Canvas& canvas = MakeCanvas();
  RectTransform& a = MakeRect("a", canvas.GetTransform(), {0, 0, 400, 400});
  RectTransform& b = MakeRect("b", canvas.GetTransform(), {500, 500, 200, 200});
  RectTransform& child = MakeRect("child", a, {50, 50, 20, 20});
  // Copied before the move, as Position would afterwards be computed through the new parent.
  const Vector3 world = child.Position();
  child.SetParent(&b);
  ExpectNear(child.Position().XY(), world.XY(), "world position");
  // Anchored at b's bottom left (screen 500, 700 -> canvas y 1220).
  ExpectNear(child.AnchoredPosition(), Vector2{60, 1920 - 60} - Vector2{500, 1220}, "anchored");
  ExpectRectNear(child.ScreenRect(), Rect{50, 50, 20, 20});
}

TEST_F(UiFixture, RootCanvasScalesWithTheScreen) {
  struct ScaleCase {
    Vector2 screen;
    float match;
    float scale;
  };
  // The ratios are taken against 1080 x 1920. At 540 x 960 both are 0.5, so the match value makes
  // no difference there.
  const ScaleCase cases[] = {
      {{1080, 1920}, 0, 1},
      {{540, 960}, 0, 0.5f},
      {{540, 960}, 1, 0.5f},
      // Wider screen: width says 1, height says 0.5; halfway is the geometric mean.
      {{1080, 960}, 0, 1},
      {{1080, 960}, 1, 0.5f},
      {{1080, 960}, 0.5f, 0.70710678f}};
  Canvas& canvas = MakeCanvas();
  for (const ScaleCase& c : cases) {
    Canvas::SetScreenSize(c.screen);
    canvas.SetMatchWidthOrHeight(c.match);
    // Called once both inputs are set, so that the scale read below belongs to this case.
    canvas.FitToScreen();
    EXPECT_NEAR(canvas.ScaleFactor(), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y;
    const RectTransform& rect = canvas.GetRectTransform();
    // The canvas size is in its own units and grows as the scale falls: 1080 x 960 at scale 0.5
    // gives 2160 x 1920, which still covers exactly the screen.
    ExpectNear(rect.Size(), c.screen / c.scale, "canvas size");
    ExpectRectNear(rect.ScreenRect(), Rect{0, 0, c.screen.x, c.screen.y});
  }
}

TEST_F(UiFixture, ScreenPointsMapWithTheYAxisFlipped) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rect = MakeRect("r", canvas.GetTransform(), {100, 200, 300, 100});
  ExpectRectNear(rect.ScreenRect(), Rect{100, 200, 300, 100});
  // The test points lie one pixel inside or outside the edges, so the result does not depend on
  // how a point right on an edge is treated.
  EXPECT_TRUE(rect.ContainsScreenPoint({101, 201}));
  EXPECT_TRUE(rect.ContainsScreenPoint({399, 299}));
  EXPECT_FALSE(rect.ContainsScreenPoint({250, 199}));
  EXPECT_FALSE(rect.ContainsScreenPoint({250, 301}));
  ExpectNear(rect.ScreenToLocal({250, 250}), {0, 0}, "centre");
  // Local coordinates start at the pivot, here the centre (250, 250), with y up: the upper edge is
  // 50 above it, so y is +50 although the screen y is smaller.
  ExpectNear(rect.ScreenToLocal({100, 200}), {-150, 50}, "top-left corner");
}

TEST_F(UiFixture, ScaledAndRotatedElementsMapThroughTheirTransform) {
  Canvas& canvas = MakeCanvas();
  RectTransform& rect = MakeRect("r", canvas.GetTransform(), {400, 400, 200, 100});
  rect.SetLocalScale({2, 2, 1});
  // Scaling works around the centre (500, 450), so the doubled size of 400 x 200 starts at 300 and
  // 350.
  ExpectRectNear(rect.ScreenRect(), Rect{300, 350, 400, 200});
  rect.SetLocalScale({1, 1, 1});
  rect.SetLocalEulerAngles({0, 0, 90});
  // Turned by 90 degrees about the same centre, the element covers x 450 to 550 and y 350 to 550.
  // The scale was set back first so that only the turn counts.
  const Rect turned = rect.ScreenRect();
  EXPECT_NEAR(turned.width, 100, 1e-2f);
  EXPECT_NEAR(turned.height, 200, 1e-2f);
  EXPECT_TRUE(rect.ContainsScreenPoint({500, 360}));   // inside once turned upright
  EXPECT_FALSE(rect.ContainsScreenPoint({420, 450}));  // inside only before the turn
}

}  // namespace
}  // namespace engine::uitest
