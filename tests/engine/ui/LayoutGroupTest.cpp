/*
 * Checks where layout groups, size fitters and wrapped text put their rects, in screen coordinates
 * with y growing downwards. Most tests build a panel of children, configure a group on it, force a
 * layout with RebuildLayout and compare the rects with numbers worked out by hand. The grid cases
 * send the same seven children through a table of settings. The last suite has no expected
 * numbers: it lets the scene's late update settle a list, applies one change, runs another late
 * update, and compares the outcome with a forced rebuild of the same list.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

class LayoutGroups : public UiFixture {
 protected:
  // A 600 x 800 panel at the screen's top left, with `count` children of a given size.
  RectTransform& Panel(int count, Vector2 childSize) {
    Canvas& canvas = MakeCanvas();
    RectTransform& panel = MakeRect("panel", canvas.GetTransform(), {0, 0, 600, 800});
    for (int i = 0; i < count; ++i) {
      RectTransform& child =
          RectTransform::Ensure(scene.CreateObject("item" + std::to_string(i), &panel));
      child.SetSizeDelta(childSize);
    }
    return panel;
  }
  // The cast is unchecked. It holds because every child of these panels goes through
  // RectTransform::Ensure when created; a child with a plain Transform would make it undefined
  // behaviour.
  static RectTransform& Child(RectTransform& panel, int i) {
    return static_cast<RectTransform&>(panel.GetChild(i));
  }
};

TEST_F(LayoutGroups, VerticalStacksFromTheTopWithPaddingAndSpacing) {
  RectTransform& panel = Panel(3, {100, 50});
  auto& group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  // The order is left, right, top, bottom, so children start at x 10 and y 20. Each step down is
  // 50 of height plus 5 of spacing: tops at 20, 75 and 130.
  group.SetPadding({10, 0, 20, 0});
  group.SetSpacing(5);
  RebuildLayout(panel);
  for (int i = 0; i < 3; ++i) {
    ExpectRectNear(Child(panel, i).ScreenRect(), Rect{10, 20 + 55.0f * i, 100, 50});
  }
  EXPECT_NEAR(group.PreferredSize(1), 20 + 3 * 50 + 2 * 5, 1e-3f);
  EXPECT_NEAR(group.PreferredSize(0), 10 + 100, 1e-3f);

  // Centred: the block of 160 sits in the middle of the 780 left under the padding.
  group.SetChildAlignment(TextAnchor::MiddleCenter);
  // The width left beside the padding is 590, so the first child lands at x 10 + 245 = 255 and y
  // 20 + 310 = 330.
  RebuildLayout(panel);
  ExpectRectNear(Child(panel, 0).ScreenRect(),
                 Rect{10 + (590 - 100) / 2.0f, 20 + (780 - 160) / 2.0f, 100, 50});
}

TEST_F(LayoutGroups, HorizontalControlAndExpandShareTheWidth) {
  RectTransform& panel = Panel(3, {100, 50});
  auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetSpacing(30);
  // Axis 0 is width and 1 is height. Control lets the group set a child's size and expand hands
  // out the spare room, so the children's own 100 x 50 no longer shows in the result.
  group.SetChildControlSize(0, true);
  group.SetChildForceExpand(0, true);
  group.SetChildControlSize(1, true);
  group.SetChildForceExpand(1, true);
  RebuildLayout(panel);
  // (600 - 2 * 30) / 3 = 180 each, the full height.
  for (int i = 0; i < 3; ++i) {
    ExpectRectNear(Child(panel, i).ScreenRect(), Rect{210.0f * i, 0, 180, 800});
  }
}

TEST_F(LayoutGroups, FlexibleChildTakesTheLeftoverAndIgnoredChildStays) {
  RectTransform& panel = Panel(3, {100, 50});
  auto& group = panel.GetGameObject().AddComponent<HorizontalLayoutGroup>();
  group.SetChildControlSize(0, true);
  auto& flexible = Child(panel, 1).GetGameObject().AddComponent<LayoutElement>();
  flexible.SetFlexibleSize(0, 1);
  auto& ignored = Child(panel, 2).GetGameObject().AddComponent<LayoutElement>();
  ignored.SetIgnoreLayout(true);
  // Taken before the rebuild, as the ignored child must stay exactly where it was.
  const Rect ignoredBefore = Child(panel, 2).ScreenRect();
  RebuildLayout(panel);
  ExpectRectNear(Child(panel, 0).ScreenRect(), Rect{0, 0, 100, 50});
  // The leftover is 600 - 100 = 500. Had the ignored child counted, its 100 would leave only 400.
  // The height stays 50 because only the width is controlled.
  ExpectRectNear(Child(panel, 1).ScreenRect(), Rect{100, 0, 500, 50});
  ExpectRectNear(Child(panel, 2).ScreenRect(), ignoredBefore);
}

TEST_F(LayoutGroups, InactiveChildrenTakeNoPlace) {
  RectTransform& panel = Panel(3, {100, 50});
  panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  Child(panel, 0).GetGameObject().SetActive(false);
  RebuildLayout(panel);
  // Indices still count the hidden child, so child 1 is now the first one placed and moves up to y
  // 0.
  ExpectRectNear(Child(panel, 1).ScreenRect(), Rect{0, 0, 100, 50});
  ExpectRectNear(Child(panel, 2).ScreenRect(), Rect{0, 50, 100, 50});
}

struct GridCase {
  // Becomes the suffix of the test's name, so it must be unique in the table and hold only
  // letters, digits and underscores.
  const char* name;
  GridConstraint constraint;
  // Columns or rows, as the constraint says. The flexible case passes 1 and still gets five
  // columns, so the count does not bind there.
  int count;
  GridCorner corner;
  GridAxis axis;
  int columns, rows;
  Vector2 fifthCell;  // screen top-left of child 4
};

class Grid : public LayoutGroups, public ::testing::WithParamInterface<GridCase> {};

TEST_P(Grid, PlacesCellsByConstraintCornerAndAxis) {
  const GridCase& c = GetParam();
  RectTransform& panel = Panel(7, {10, 10});
  auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
  grid.SetCellSize({100, 80});
  grid.SetSpacing({20, 10});
  grid.SetPadding({5, 5, 5, 5});
  grid.SetConstraint(c.constraint);
  grid.SetConstraintCount(c.count);
  grid.SetStartCorner(c.corner);
  grid.SetStartAxis(c.axis);
  RebuildLayout(panel);
  // The free dimension is rounded up to hold all seven: three columns need 3 rows, five need 2,
  // and two fixed rows need 4 columns.
  EXPECT_EQ(grid.Columns(), c.columns);
  EXPECT_EQ(grid.Rows(), c.rows);
  // Cells repeat every 120 across and 90 down. With three columns, child 4 is row 1, column 1, at
  // (125, 95). Filling by column with two rows puts it at the top of column 2, x 245. From the
  // lower left with two columns it is in the third row from the bottom, which is the second of
  // four from the top, so y is 95 again: the corner changes the order inside the block, not where
  // the block sits.
  const Rect fifth = Child(panel, 4).ScreenRect();
  EXPECT_NEAR(fifth.x, c.fifthCell.x, 1e-2f);
  EXPECT_NEAR(fifth.y, c.fifthCell.y, 1e-2f);
  EXPECT_NEAR(fifth.width, 100, 1e-2f);
  EXPECT_NEAR(fifth.height, 80, 1e-2f);
}

// Flexible in a 600-wide panel with padding 5 + 5: floor((590 + 20) / 120) = 5 columns.
INSTANTIATE_TEST_SUITE_P(Cells, Grid,
                         ::testing::Values(GridCase{"threeColumns",
                                                    GridConstraint::FixedColumnCount,
                                                    3,
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    3,
                                                    3,
                                                    {5 + 120, 5 + 90}},
                                           GridCase{"flexibleFitsFive",
                                                    GridConstraint::Flexible,
                                                    1,
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Horizontal,
                                                    5,
                                                    2,
                                                    {5 + 4 * 120, 5}},
                                           GridCase{"twoRowsByColumn",
                                                    GridConstraint::FixedRowCount,
                                                    2,
                                                    GridCorner::UpperLeft,
                                                    GridAxis::Vertical,
                                                    4,
                                                    2,
                                                    {5 + 2 * 120, 5}},
                                           GridCase{"fromUpperRight",
                                                    GridConstraint::FixedColumnCount,
                                                    4,
                                                    GridCorner::UpperRight,
                                                    GridAxis::Horizontal,
                                                    4,
                                                    2,
                                                    {5 + 3 * 120, 5 + 90}},
                                           GridCase{"fromLowerLeft",
                                                    GridConstraint::FixedColumnCount,
                                                    2,
                                                    GridCorner::LowerLeft,
                                                    GridAxis::Horizontal,
                                                    2,
                                                    4,
                                                    {5, 5 + 90}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LayoutGroups, GridOfEmptyCellsKeepsOneColumn) {
  RectTransform& panel = Panel(3, {10, 10});
  auto& grid = panel.GetGameObject().AddComponent<GridLayoutGroup>();
  // Zero-sized cells give no usable answer to how many fit across, so the result must fall back to
  // one column, with a row per child.
  grid.SetCellSize({0, 0});
  RebuildLayout(panel);
  EXPECT_EQ(grid.Columns(), 1);
  EXPECT_EQ(grid.Rows(), 3);
}

TEST_F(LayoutGroups, FitterGrowsScrollContentWithItsRows) {
  RectTransform& panel = Panel(4, {200, 100});
  // Moving the pivot from the centre to the top edge would drop the 800-high panel by half its
  // height. Anchored positions grow upwards, so adding 400 cancels that.
  panel.SetPivot({0.5f, 1});
  panel.SetAnchoredPosition(panel.AnchoredPosition() + Vector2{0, 400});  // top back at 0
  auto& group = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  group.SetSpacing(20);
  group.SetPadding({0, 0, 10, 10});
  auto& fitter = panel.GetGameObject().AddComponent<ContentSizeFitter>();
  fitter.SetVerticalFit(FitMode::PreferredSize);
  const float top = panel.ScreenRect().y;
  RebuildLayout(panel);
  EXPECT_NEAR(panel.Size().y, 10 + 4 * 100 + 3 * 20 + 10, 1e-3f);
  EXPECT_NEAR(panel.ScreenRect().y, top, 1e-3f);  // grew downwards from its top pivot

  // No forced rebuild this time: the new row has to be picked up by the scene's own pass. The
  // height goes from 480 to 600, one row of 100 plus 20 of spacing.
  RectTransform::Ensure(scene.CreateObject("item4", &panel)).SetSizeDelta({200, 100});
  scene.RunStartAndUpdate();  // the next frame's layout pass
  scene.RunLateUpdate();
  EXPECT_NEAR(panel.Size().y, 10 + 5 * 100 + 4 * 20 + 10, 1e-3f);
  ExpectRectNear(Child(panel, 4).ScreenRect(), Rect{0, top + 10 + 4 * 120, 200, 100});
}

TEST_F(LayoutGroups, NestedGroupsSizeFromTheInsideOut) {
  // A column of rows; each row is a horizontal group sized by a fitter from its cells.
  RectTransform& panel = Panel(0, {});
  // The column does not control sizes, so it stacks rows at whatever size their fitters gave them,
  // and those must be settled first. Row 0 is 2 * 50 + 5 = 105 wide and 40 high, so row 1 starts
  // at 40 + 10 = 50. Row 1 is 3 * 50 + 2 * 5 = 160 wide, its third cell at 2 * 55 = 110.
  auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(10);
  for (int r = 0; r < 2; ++r) {
    RectTransform& row = RectTransform::Ensure(scene.CreateObject("row", &panel));
    auto& line = row.GetGameObject().AddComponent<HorizontalLayoutGroup>();
    line.SetSpacing(5);
    auto& fitter = row.GetGameObject().AddComponent<ContentSizeFitter>();
    fitter.SetHorizontalFit(FitMode::PreferredSize);
    fitter.SetVerticalFit(FitMode::PreferredSize);
    for (int c = 0; c < r + 2; ++c) {
      RectTransform::Ensure(scene.CreateObject("cell", &row)).SetSizeDelta({50, 40 + 10.0f * r});
    }
  }
  RebuildLayout(panel);
  ExpectRectNear(Child(panel, 0).ScreenRect(), Rect{0, 0, 105, 40});
  ExpectRectNear(Child(panel, 1).ScreenRect(), Rect{0, 50, 160, 50});
  ExpectRectNear(Child(Child(panel, 1), 2).ScreenRect(), Rect{110, 50, 50, 50});
}

TEST_F(LayoutGroups, TextWrapsAtTheWidthItIsGiven) {
  RectTransform& panel = Panel(0, {});
  auto& column = panel.GetGameObject().AddComponent<VerticalLayoutGroup>();
  column.SetChildControlSize(0, true);
  column.SetChildForceExpand(0, true);
  column.SetChildControlSize(1, true);
  RectTransform& label = RectTransform::Ensure(scene.CreateObject("label", &panel));
  auto& text = label.GetGameObject().AddComponent<Text>("aaaa bbbb cccc");
  // Fixed metrics keep the widths and line heights below independent of any loaded font.
  text.SetMetrics(&FontMetrics::Fallback());
  text.SetFontSize(20);  // 10 per character, lines of 24
  // Width must be settled before height: the 14 characters need 140 on one line, and only the
  // given 100 forces the second line that makes the height 2 * 24 = 48.
  panel.SetSizeDelta({100, 800});
  RebuildLayout(panel);
  // 100 wide holds "aaaa bbbb" (90); "cccc" goes to a second line.
  EXPECT_NEAR(label.Size().x, 100, 1e-3f);
  EXPECT_NEAR(label.Size().y, 48, 1e-3f);
  ASSERT_EQ(text.Layout().lines.size(), 2u);
  EXPECT_EQ(text.Layout().lines[1].runs[0].text, "cccc");
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

// The frame's layout pass runs only when something it reads changed. Each change below
// must reach it: after the change and one pass, the list stands exactly where a forced
// full layout puts it.
struct LayoutChange {
  const char* name;
  std::function<void(Scene&, RectTransform& list)> change;
  // Lets GoogleTest print the case by name instead of as raw bytes.
  friend std::ostream& operator<<(std::ostream& out, const LayoutChange& c) {
    return out << c.name;
  }
};

class LayoutChanges : public UiFixture, public ::testing::WithParamInterface<LayoutChange> {};

// Lists the list's own rect, then each row followed by its children. Hidden rows are included and
// the order follows child indices, so two snapshots of the same tree can be compared entry by
// entry.
std::vector<Rect> Placement(RectTransform& list) {
  std::vector<Rect> rects{list.ScreenRect()};
  for (int i = 0; i < list.ChildCount(); ++i) {
    auto& row = static_cast<RectTransform&>(list.GetChild(i));
    rects.push_back(row.ScreenRect());
    for (int j = 0; j < row.ChildCount(); ++j) {
      rects.push_back(static_cast<RectTransform&>(row.GetChild(j)).ScreenRect());
    }
  }
  return rects;
}

TEST_P(LayoutChanges, ReachTheNextPass) {
  const LayoutChange& c = GetParam();
  Canvas& canvas = MakeCanvas();
  RectTransform& frame = MakeRect("frame", canvas.GetTransform(), {0, 0, 600, 1200});
  RectTransform& list = RectTransform::Ensure(scene.CreateObject("list", &frame));
  // Stretched across the top edge of the frame, the list takes its width from the frame and, with
  // a top pivot, grows downwards.
  list.SetAnchors({0, 1}, {1, 1});
  list.SetPivot({0.5f, 1});
  auto& column = list.GetGameObject().AddComponent<VerticalLayoutGroup>();
  column.SetSpacing(10);
  column.SetChildControlSize(0, true);
  column.SetChildForceExpand(0, true);
  list.GetGameObject().AddComponent<ContentSizeFitter>().SetVerticalFit(FitMode::PreferredSize);
  for (int i = 0; i < 4; ++i) {
    RectTransform& row =
        RectTransform::Ensure(scene.CreateObject("row" + std::to_string(i), &list));
    row.SetSizeDelta({100, 80});
    row.GetGameObject().AddComponent<HorizontalLayoutGroup>().SetChildControlSize(1, true);
    RectTransform& label = RectTransform::Ensure(scene.CreateObject("label", &row));
    label.SetSizeDelta({200, 40});
    label.GetGameObject().AddComponent<Text>("row").SetFontSize(30);
  }
  // Settles the layout before the change. Otherwise the pass after it would be the first one, and
  // would run whether or not the change was noticed.
  scene.RunStartAndUpdate();
  scene.RunLateUpdate();
  c.change(scene, list);
  scene.RunLateUpdate();
  // Copied before the forced rebuild, which moves the same objects.
  const std::vector<Rect> passed = Placement(list);
  RebuildLayout(list);
  const std::vector<Rect> forced = Placement(list);
  ASSERT_EQ(passed.size(), forced.size()) << c.name;
  for (std::size_t i = 0; i < passed.size(); ++i) ExpectRectNear(passed[i], forced[i]);
}

RectTransform& Row(RectTransform& list, int i) {
  return static_cast<RectTransform&>(list.GetChild(i));
}

// Each entry reaches the layout by a different route: a text, the active state, the child list, a
// new component, a group setting, the parent's size, a child's position and a disabled group.
INSTANTIATE_TEST_SUITE_P(
    Tracked, LayoutChanges,
    ::testing::Values(
        LayoutChange{"text grows",
                     [](Scene&, RectTransform& list) {
                       Row(list, 1).GetChild(0).GetGameObject().GetComponent<Text>()->SetFontSize(
                           90);
                     }},
        LayoutChange{
            "row hidden",
            [](Scene&, RectTransform& list) { Row(list, 0).GetGameObject().SetActive(false); }},
        LayoutChange{
            "row added",
            [](Scene& s, RectTransform& list) {
              // Adds 300 of row and 10 of spacing, so the fitted height should go from 350 to 660.
              RectTransform::Ensure(s.CreateObject("extra", &list)).SetSizeDelta({100, 300});
            }},
        LayoutChange{"row taken out of the layout",
                     [](Scene&, RectTransform& list) {
                       Row(list, 2).GetGameObject().AddComponent<LayoutElement>().SetIgnoreLayout(
                           true);
                     }},
        LayoutChange{"spacing changed",
                     [](Scene&, RectTransform& list) {
                       list.GetGameObject().GetComponent<VerticalLayoutGroup>()->SetSpacing(40);
                     }},
        LayoutChange{"frame resized",
                     [](Scene&, RectTransform& list) {
                       // Only the parent is written to; the list narrows through its stretched
                       // anchors.
                       static_cast<RectTransform*>(list.Parent())->SetSizeDelta({300, 1200});
                     }},
        LayoutChange{"row moved by hand",
                     [](Scene&, RectTransform& list) {
                       // The column owns the row's position, so a forced rebuild puts it back. A
                       // pass that missed the move would leave the row here and the two snapshots
                       // would differ.
                       Row(list, 3).SetAnchoredPosition({250, -700});
                     }},
        LayoutChange{
            "row's group disabled", [](Scene&, RectTransform& list) {
              Row(list, 1).GetGameObject().GetComponent<HorizontalLayoutGroup>()->SetEnabled(false);
            }}));

}  // namespace
}  // namespace engine::uitest
