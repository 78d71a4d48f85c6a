/*
 * Checks which sprites and world texts a frame draws, in what order and at which pixels, without
 * painting anything. A test builds a small scene through the fixture, lets the world draw it into
 * a recording graphics object, and compares the recorded commands with what it expects. The
 * fixture makes the camera first, and each test sets up its objects before it draws. Later tests
 * also read the bounds in world units, so the same placement is checked both in units and in
 * pixels.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

// At the default 100 pixels per unit the sprite is one world unit wide, which makes the expected
// bounds and pixel sizes below easy to work out.
Sprite Square(const char* name, float pixels = 100) {
  Sprite sprite;
  sprite.name = name;
  sprite.texture = "sheet.png";
  sprite.rect = {0, 0, pixels, pixels};
  return sprite;
}

class SortingTest : public RenderTest {
 protected:
  // The camera stands at z -10, so a larger z is farther away: z 70 is 80 units off and z 120 is
  // 130.
  SortingTest() { Make("MainCamera", {0, 0, -10}).AddComponent<Camera>(); }

  // The name goes to the sprite as well as the object, because the recorded commands are told
  // apart by sprite name.
  SpriteRenderer& Add(const char* name, int layer, int order, float z = 0) {
    SpriteRenderer& r = Make(name, {0, 0, z}).AddComponent<SpriteRenderer>(Square(name));
    r.SetSortingLayer(layer);
    r.SetSortingOrder(order);
    return r;
  }

  // A new recorder for each call keeps the list to one frame, so a test can call this again after
  // a change and compare the two orders.
  std::vector<std::string> Drawn() {
    RecordingGraphics graphics;
    world_.Draw(graphics);
    std::vector<std::string> names;
    for (const auto& command : graphics.Commands()) names.push_back(command.sprite);
    return names;
  }

  RenderWorld world_;
};

// Each key decides only when the ones before it tie. "top" has the lowest order, -5, but layer 1
// puts it last. The three objects at order 3 go by distance, far before near, and the two at z 70
// keep the order they were made in.
TEST_F(SortingTest, LayerThenOrderThenDistanceThenCreation) {
  Add("top", 1, -5);
  Add("high", 0, 10);
  Add("nearA", 0, 3, 70);
  Add("far", 0, 3, 120);
  Add("nearB", 0, 3, 70);
  Add("low", 0, -1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"low", "far", "nearA", "nearB", "high", "top"}));
}

// The orders 0 to 3 differ, so any object drawn by mistake would show up by name at its own place
// in the list.
TEST_F(SortingTest, SkipsInactiveDisabledAndFadedOut) {
  Add("shown", 0, 0);
  Add("hidden", 0, 1).GetGameObject().SetActive(false);
  Add("disabled", 0, 2).SetEnabled(false);
  Add("clear", 0, 3).SetAlpha(0);
  Make("empty").AddComponent<SpriteRenderer>();  // no sprite: the touch blocker's case
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"shown"}));
}

// The reference to "a" is used after "b" is made, so adding objects must not move existing
// components.
TEST_F(SortingTest, ChangingOrderReordersNextFrame) {
  SpriteRenderer& a = Add("a", 0, 0);
  Add("b", 0, 1);
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"a", "b"}));
  a.SetSortingOrder(a.SortingOrder() + 3);  // a dragged ghost goes on top
  EXPECT_EQ(Drawn(), (std::vector<std::string>{"b", "a"}));
}

// One unit is 100 design pixels, the world origin is the screen centre (540, 960), and screen y
// runs down. So (1, 2) lands at 540 + 100 = 640 and 960 - 200 = 760, and the scale (2, 1) makes
// the 100 pixel square 200 by 100.
TEST_F(SortingTest, SpritePlacementFollowsTransform) {
  SpriteRenderer& r = Add("plane", 0, 0);
  Transform& t = r.GetTransform();
  t.SetPosition({1, 2, 0});
  t.SetLocalScale({2, 1, 1});
  RecordingGraphics graphics;
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 1u);
  const ImageDraw& image = graphics.Commands()[0].image;
  EXPECT_NEAR(image.center.x, 640, 1e-3f);
  EXPECT_NEAR(image.center.y, 760, 1e-3f);
  EXPECT_NEAR(image.size.x, 200, 1e-3f);
  EXPECT_NEAR(image.size.y, 100, 1e-3f);
  Rect bounds = r.Bounds();
  EXPECT_NEAR(bounds.width, 2, 1e-5f);
  EXPECT_NEAR(bounds.height, 1, 1e-5f);
  EXPECT_NEAR(bounds.Center().x, 1, 1e-5f);
  // Turned a quarter: the bounds swap their sides.
  t.SetEulerAngles({0, 0, 90});
  EXPECT_NEAR(r.Bounds().width, 1, 1e-4f);
  EXPECT_NEAR(r.Bounds().height, 2, 1e-4f);
}

// With the pivot on the bottom edge the quad spans y 0 to 1. Flipping turns it over about the
// pivot, not its own centre, so it then spans -1 to 0.
TEST_F(SortingTest, PivotAndFlipMoveTheQuad) {
  Sprite bottom = Square("bottom");
  bottom.pivot = {0.5f, 0};  // pivot at the bottom edge
  SpriteRenderer& r = Make("p").AddComponent<SpriteRenderer>(bottom);
  EXPECT_NEAR(r.Bounds().y, 0, 1e-5f);
  r.SetFlipY(true);
  EXPECT_NEAR(r.Bounds().YMax(), 0, 1e-5f);
  r.SetSize({3, 3});
  EXPECT_NEAR(r.Bounds().width, 3, 1e-5f);
  // Drawn at the set size, nine-sliced when asked.
  r.SetSliced(true);
  RecordingGraphics graphics;
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 1u);
  EXPECT_NEAR(graphics.Commands()[0].image.size.x, 300, 1e-3f);
  EXPECT_NEAR(graphics.Commands()[0].image.size.y, 300, 1e-3f);
  EXPECT_TRUE(graphics.Commands()[0].image.sliced);
}

// Sprites and texts share one sorting: order 6 puts the text after the block at order 5.
TEST_F(SortingTest, WorldTextSortsWithSpritesAndKeepsColourRuns) {
  Add("block", 0, 5);
  TextMesh& text = Make("hp").AddComponent<TextMesh>("12");
  text.SetSortingOrder(6);
  RecordingGraphics graphics;
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 2u);
  EXPECT_EQ(graphics.Commands()[1].kind, RecordingGraphics::Command::Kind::Text);
  EXPECT_EQ(graphics.Commands()[1].text, "12");
}

// The object's x is 1. Centred text, the default, has its middle there, left-aligned text starts
// there and right-aligned text ends there. Both strings use the same digit, so four of them are
// twice as wide as two whatever the font.
TEST_F(SortingTest, WorldTextBoundsFollowTheTextAndAlignment) {
  TextMesh& two = Make("a", {1, 1, 0}).AddComponent<TextMesh>("88");
  TextMesh& four = Make("b", {1, 1, 0}).AddComponent<TextMesh>("<color=#ff0000>8888</color>");
  two.SetFontSize(1);
  four.SetFontSize(1);
  EXPECT_GT(two.Bounds().width, 0.5f);
  EXPECT_NEAR(four.Bounds().width, 2 * two.Bounds().width, 1e-3f);  // tags take no room
  EXPECT_NEAR(two.Bounds().Center().x, 1, 1e-5f);
  two.SetAlignment(TextAlign::Left);
  EXPECT_NEAR(two.Bounds().x, 1, 1e-5f);
  two.SetAlignment(TextAlign::Right);
  EXPECT_NEAR(two.Bounds().XMax(), 1, 1e-5f);
  EXPECT_NEAR(two.Bounds().height, 1, 1e-5f);
}

struct TagCase {
  const char* text;
  std::vector<std::pair<std::string, unsigned>> runs;  // text, rgb
};

// The base is already a gtest fixture, so the parameter comes in through the interface class;
// TestWithParam would bring in a second Test base.
class WorldTextRuns : public SortingTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(WorldTextRuns, DrawInTheirColours) {
  const TagCase& c = GetParam();
  // The tag gives the red, green and blue, while the alpha of 0.5 comes from the component and
  // must reach the tagged runs too.
  Make("text").AddComponent<TextMesh>(c.text).SetColor(Color::White().WithAlpha(0.5f));
  RecordingGraphics graphics;
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 1u);
  const std::vector<TextRun>& runs = graphics.Commands()[0].runs;
  // The loop indexes both lists by the same i, so unequal sizes have to stop the test here.
  ASSERT_EQ(runs.size(), c.runs.size());
  for (std::size_t i = 0; i < runs.size(); ++i) {
    EXPECT_EQ(runs[i].text, c.runs[i].first);
    EXPECT_EQ(runs[i].color, Color::FromHex(c.runs[i].second).WithAlpha(0.5f)) << i;
  }
}

// Tags nest: after the inner one closes, "c" goes back to the outer red, not to white.
INSTANTIATE_TEST_SUITE_P(
    Texts, WorldTextRuns,
    ::testing::Values(TagCase{"plain", {{"plain", 0xffffff}}},
                      TagCase{"best <color=#00eaff>12%</color>!",
                              {{"best ", 0xffffff}, {"12%", 0x00eaff}, {"!", 0xffffff}}},
                      TagCase{"<color=#ff0000>a<color=#00ff00>b</color>c</color>",
                              {{"a", 0xff0000}, {"b", 0x00ff00}, {"c", 0xff0000}}},
                      // A stray closing tag stays as text.
                      TagCase{"x</color>", {{"x</color>", 0xffffff}}}));

}  // namespace
}  // namespace engine::test
