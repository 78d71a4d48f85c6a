/*
 * Turns small hierarchies of UI elements into draw lists and checks what a renderer would get:
 * order, colour, placement, clipping, masks, text lines and triangles. Each test builds its
 * elements with the fixture's helpers, calls CollectDrawList on the scene and looks items up by
 * object name. The collected lists are a snapshot, so changes to the scene belong before that
 * call. Rectangles given to the helpers and positions in the items are screen pixels with y
 * growing downwards, while meshes and effect distances are written with y upwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shadow.h"
#include "engine/ui/Text.h"

namespace engine::uitest {
namespace {

// Joins the items of the canvases in list order, so one comparison checks both the order of
// canvases and the order within each.
std::vector<std::string> Names(const std::vector<CanvasDrawList>& lists) {
  std::vector<std::string> names;
  for (const CanvasDrawList& list : lists) {
    for (const UiDrawItem& item : list.items) names.push_back(item.graphic->GetGameObject().Name());
  }
  return names;
}

// Returns a reference into the lists, which must therefore be kept in a variable for as long as
// the item is used. The first match wins, so names should be unique within a test. A missing name
// throws, which fails the test at once.
const UiDrawItem& ItemOf(const std::vector<CanvasDrawList>& lists, const std::string& name) {
  for (const CanvasDrawList& list : lists) {
    for (const UiDrawItem& item : list.items) {
      if (item.graphic->GetGameObject().Name() == name) return item;
    }
  }
  throw std::runtime_error("no item " + name);
}

// A triangle over the left half of its rectangle, in its colour.
class HalfTriangle : public Graphic {
 public:
  // Local space has y upwards: the corners are bottom left, top left and bottom centre. The tests
  // rely on that order when they read the triangle's points by index.
  void PopulateMesh(UIMesh& mesh) const override {
    const Rect r = GetRectTransform().GetRect();
    const uint32_t a = mesh.AddVertex({{r.x, r.y}, GetColor(), {0, 0}});
    const uint32_t b = mesh.AddVertex({{r.x, r.YMax()}, GetColor(), {0, 1}});
    const uint32_t c = mesh.AddVertex({{r.Center().x, r.y}, GetColor(), {0.5f, 0}});
    mesh.AddTriangle(a, b, c);
  }
};

// Colours vertices from black at the bottom to white at the top.
class VerticalGradient : public MeshEffect {
 public:
  // Needs two passes, since the height of a vertex means nothing before the lowest and highest are
  // known. The old vertex colour is replaced, not multiplied.
  void ModifyMesh(UIMesh& mesh) const override {
    float lo = 1e30f, hi = -1e30f;
    for (const UIVertex& v : mesh.vertices) {
      lo = std::min(lo, v.position.y);
      hi = std::max(hi, v.position.y);
    }
    for (UIVertex& v : mesh.vertices) {
      // A mesh without height would divide by zero here; its vertices take the bottom colour
      // instead.
      const float t = hi > lo ? (v.position.y - lo) / (hi - lo) : 0;
      v.color = Lerp(Color::Black(), Color::White(), t);
    }
  }
};

class Drawing : public UiFixture {};

// The canvas with the higher order is created first, so the expected result cannot come from
// creation order. Three lists remain, with orders 20, 100 and 130.
TEST_F(Drawing, CanvasesDrawBySortingOrderAndElementsInHierarchyOrder) {
  Canvas& top = MakeCanvas("top", 100);
  Canvas& bottom = MakeCanvas("bottom", 20);
  MakeImage("popup", top.GetTransform(), {0, 0, 10, 10});
  Image& panel = MakeImage("panel", bottom.GetTransform(), {0, 0, 10, 10});
  MakeImage("icon", panel.GetTransform(), {0, 0, 10, 10});
  MakeImage("label", bottom.GetTransform(), {0, 0, 10, 10});
  // A nested canvas that overrides sorting draws with its own order; one that does not
  // is part of its parent.
  RectTransform& layer = MakeRect("layer", bottom.GetTransform(), {0, 0, 10, 10});
  Canvas& overlay = layer.GetGameObject().AddComponent<Canvas>();
  overlay.SetOverrideSorting(true);
  overlay.SetSortingOrder(130);
  MakeImage("toast", layer, {0, 0, 10, 10});
  RectTransform& plain = MakeRect("plain", bottom.GetTransform(), {0, 0, 10, 10});
  // The 500 has no effect without override sorting. If it counted, inPlain would be drawn last and
  // there would be a fourth list.
  plain.GetGameObject().AddComponent<Canvas>().SetSortingOrder(500);
  MakeImage("inPlain", plain, {0, 0, 10, 10});
  // An inactive object gives no item at all, which is why the name is absent from the expected
  // order.
  MakeImage("hidden", bottom.GetTransform(), {0, 0, 10, 10}).GetGameObject().SetActive(false);

  const auto lists = CollectDrawList(scene);
  ASSERT_EQ(lists.size(), 3u);
  EXPECT_EQ(lists[0].sortingOrder, 20);
  EXPECT_EQ(lists[2].canvas, &overlay);
  EXPECT_EQ(Names(lists),
            (std::vector<std::string>{"panel", "icon", "label", "inPlain", "popup", "toast"}));
}

// Colour and tint multiply channel by channel, and the alpha is also multiplied by each group
// above: 0.8 × 0.5 × 0.5 = 0.2. The group on "free" ignores its parents, so the panel's half alpha
// does not reach that image and it stays plain white.
TEST_F(Drawing, ColourCombinesTintAndGroupAlphas) {
  Canvas& canvas = MakeCanvas();
  RectTransform& panel = MakeRect("panel", canvas.GetTransform(), {0, 0, 100, 100});
  panel.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  RectTransform& inner = MakeRect("inner", panel, {0, 0, 100, 100});
  inner.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  Image& image = inner.GetGameObject().AddComponent<Image>();
  image.SetColor({1, 0.5f, 1, 0.8f});
  image.SetTint({0.5f, 1, 1, 1});
  RectTransform& free = MakeRect("free", panel, {0, 0, 100, 100});
  auto& ignoring = free.GetGameObject().AddComponent<CanvasGroup>();
  ignoring.SetIgnoreParentGroups(true);
  free.GetGameObject().AddComponent<Image>();

  const auto lists = CollectDrawList(scene);
  const UiDrawItem& item = ItemOf(lists, "inner");
  EXPECT_EQ(item.color, (Color{0.5f, 0.5f, 1, 0.8f * 0.25f}));
  EXPECT_EQ(ItemOf(lists, "free").color, Color::White());
}

// Rotation and mirroring are reported apart from the rectangle: centre and size are those of the
// upright image, and a negative scale shows up as a flip flag while the size stays positive. The
// centre of 100 + 150 and 200 + 50 is not moved by the turn.
TEST_F(Drawing, PlacementIsInScreenPixelsWithRotationAndFlip) {
  Canvas& canvas = MakeCanvas();
  Image& image = MakeImage("img", canvas.GetTransform(), {100, 200, 300, 100});
  image.GetTransform().SetLocalEulerAngles({0, 0, 30});
  image.GetTransform().SetLocalScale({-1, 1, 1});
  const auto lists = CollectDrawList(scene);
  const UiDrawItem& item = ItemOf(lists, "img");
  EXPECT_EQ(item.kind, UiDrawItem::Kind::Image);
  EXPECT_EQ(item.center, (Vector2{250, 250}));
  EXPECT_NEAR(item.size.x, 300, 1e-3f);
  EXPECT_NEAR(item.size.y, 100, 1e-3f);
  EXPECT_NEAR(item.rotationDegrees, 30, 1e-4f);
  EXPECT_TRUE(item.flipX);
  EXPECT_FALSE(item.flipY);
}

TEST_F(Drawing, MasksGiveClipRectanglesAndInvertedItemsDrawOutside) {
  Canvas& canvas = MakeCanvas();
  RectTransform& view = MakeRect("view", canvas.GetTransform(), {100, 100, 400, 400});
  // Clips by rectangle alone, so the items below it get a clip but no mask item.
  view.GetGameObject().AddComponent<RectMask2D>();
  MakeImage("row", view, {0, 0, 1080, 200});
  RectTransform& spot = MakeRect("spot", view, {200, 200, 100, 100});
  spot.GetGameObject().AddComponent<HalfTriangle>();
  // The mask takes its shape from the graphic on the same object. Hiding that graphic must not
  // remove its item, as the children still need the shape: it stays in the list with visible off
  // and writesMask on.
  spot.GetGameObject().AddComponent<Mask>().SetShowMaskGraphic(false);
  Image& dark = MakeImage("dark", spot, {0, 0, 1080, 1920});
  // An inverted item is drawn where the mask's shape is not, so clipping it to the mask's
  // rectangle would cut away what should show.
  dark.SetMaskInverted(true);
  MakeImage("lit", spot, {0, 0, 1080, 1920});

  const auto lists = CollectDrawList(scene);
  const UiDrawItem& row = ItemOf(lists, "row");
  EXPECT_TRUE(row.clipped);
  ExpectRectNear(row.clip, Rect{100, 100, 400, 400});
  EXPECT_EQ(row.maskItem, -1);

  const UiDrawItem& mask = ItemOf(lists, "spot");
  EXPECT_TRUE(mask.writesMask);
  EXPECT_FALSE(mask.visible);
  EXPECT_EQ(mask.kind, UiDrawItem::Kind::Mesh);
  ASSERT_EQ(mask.triangles.size(), 3u);
  EXPECT_EQ(mask.triangles[1].position, (Vector2{200, 200}));  // top-left on screen
  EXPECT_EQ(mask.triangles[2].position, (Vector2{250, 300}));

  const UiDrawItem& lit = ItemOf(lists, "lit");
  // The index is -1 for an item without a mask, and turned into an unsigned value that would read
  // far outside the list, so the test stops here first.
  ASSERT_GE(lit.maskItem, 0);
  // The mask is named by its index within the same canvas's items, not by a pointer.
  EXPECT_EQ(lists[0].items[static_cast<std::size_t>(lit.maskItem)].graphic,
            spot.GetGameObject().GetComponent<Graphic>());
  EXPECT_EQ(lit.maskDepth, 1);
  // The image is far larger than both clips. What is left is the overlap of view and spot, the
  // spot's own 100 x 100.
  ExpectRectNear(lit.clip, Rect{200, 200, 100, 100});
  const UiDrawItem& inverted = ItemOf(lists, "dark");
  EXPECT_TRUE(inverted.maskInverted);
  ExpectRectNear(inverted.clip, Rect{100, 100, 400, 400});  // the outer clip only
  // Touches keep the mask's rectangle even for an inverted item, so the drawn area and the
  // touchable area differ here.
  ExpectRectNear(inverted.raycastClip, Rect{200, 200, 100, 100});
}

// A partly filled image shrinks its rectangle and its texture window by the same share, so the
// picture is cut and not squeezed: a quarter of 400 is 100 pixels, with a quarter of the texture
// width.
TEST_F(Drawing, FilledAndRawImagesCarryTheirTextureWindow) {
  Canvas& canvas = MakeCanvas();
  Image& bar = MakeImage("bar", canvas.GetTransform(), {0, 0, 400, 40});
  bar.SetSprite("Sprite/sprites_ui", "bar_fill");
  bar.SetType(ImageType::Filled);
  bar.SetFillAmount(0.25f);
  Image& column = MakeImage("column", canvas.GetTransform(), {0, 100, 40, 400});
  // Vertical filling grows from the bottom. Half of 400 leaves 200 pixels starting at 100 + 200 =
  // 300, and as the window counts from the top of the texture, it starts at 0.5.
  column.SetType(ImageType::Filled);
  column.SetFillMethod(FillMethod::Vertical);
  column.SetFillAmount(0.5f);
  // A circular sector cannot be described by a rectangle, so this one becomes a mesh with three
  // points for each triangle.
  Image& dial = MakeImage("dial", canvas.GetTransform(), {500, 500, 100, 100});
  dial.SetType(ImageType::Filled);
  dial.SetFillMethod(FillMethod::Radial360);
  dial.SetFillAmount(0.5f);
  RawImage& strip = MakeRect("strip", canvas.GetTransform(), {0, 600, 1080, 300})
                        .GetGameObject()
                        .AddComponent<RawImage>("Sprite/sprite_scene/day");
  // The component counts v from the bottom and the item from the top, so the window flips: 1 -
  // (1.25 + 0.5) = -0.75. Values outside 0 to 1 are passed on and not clamped.
  strip.SetUvRect({0, 1.25f, 1, 0.5f});

  const auto lists = CollectDrawList(scene);
  const UiDrawItem& b = ItemOf(lists, "bar");
  EXPECT_EQ(b.sprite, "Sprite/sprites_ui/bar_fill");
  ExpectRectNear(b.bounds, Rect{0, 0, 100, 40});
  ExpectRectNear(b.uv, Rect{0, 0, 0.25f, 1});
  const UiDrawItem& c = ItemOf(lists, "column");
  ExpectRectNear(c.bounds, Rect{0, 300, 40, 200});  // the bottom half
  ExpectRectNear(c.uv, Rect{0, 0.5f, 1, 0.5f}, 1e-4f);
  const UiDrawItem& d = ItemOf(lists, "dial");
  EXPECT_EQ(d.kind, UiDrawItem::Kind::Mesh);
  EXPECT_EQ(d.triangles.size(), 18u * 3);
  const UiDrawItem& s = ItemOf(lists, "strip");
  EXPECT_EQ(s.kind, UiDrawItem::Kind::RawImage);
  EXPECT_EQ(s.sprite, "Sprite/sprite_scene/day");
  ExpectRectNear(s.uv, Rect{0, -0.75f, 1, 0.5f}, 1e-4f);
}

// Tags take no width, so the wrap is decided by the visible letters. The first line, "999", is 60
// wide without the space at the break and "gold" is 80; both are set against the right edge at 100
// + 120 = 220. The second line lies one line height lower, 1.2 × 40 = 48.
TEST_F(Drawing, TextLinesArePlacedOnScreenAndEffectsTurnGraphicsIntoMeshes) {
  Canvas& canvas = MakeCanvas();
  Text& text = MakeRect("label", canvas.GetTransform(), {100, 100, 120, 100})
                   .GetGameObject()
                   .AddComponent<Text>("<color=#ff0000>9</color>99 gold");
  text.SetMetrics(&FontMetrics::Fallback());
  text.SetFontSize(40);
  text.SetAlignment(TextAnchor::UpperRight);
  Image& shaded = MakeImage("shaded", canvas.GetTransform(), {0, 500, 100, 100});
  // Without an effect this would be a plain image item. An effect works on vertices, so the image
  // is handed over as its two triangles with a colour at each corner.
  shaded.GetGameObject().AddComponent<VerticalGradient>();

  const auto lists = CollectDrawList(scene);
  const UiDrawItem& t = ItemOf(lists, "label");
  EXPECT_EQ(t.kind, UiDrawItem::Kind::Text);
  EXPECT_EQ(t.fontPixelSize, 40);
  ASSERT_EQ(t.lines.size(), 2u);  // "999 gold" is 160 wide at 20 per character: wraps
  EXPECT_EQ(t.lines[0].line->runs[0].color, Color::FromHex(0xff0000));
  EXPECT_EQ(t.lines[0].topLeft, (Vector2{220 - 60, 100}));
  EXPECT_EQ(t.lines[1].topLeft, (Vector2{220 - 80, 148}));
  EXPECT_EQ(t.lines[1].width, 80);

  const UiDrawItem& g = ItemOf(lists, "shaded");
  EXPECT_EQ(g.kind, UiDrawItem::Kind::Mesh);
  ASSERT_EQ(g.triangles.size(), 6u);
  EXPECT_EQ(g.triangles[0].color, Color::Black());  // bottom-left
  EXPECT_EQ(g.triangles[1].color, Color::White());  // top-left
}

}  // namespace
}  // namespace engine::uitest

namespace engine::uitest {
namespace {

// A shadow does not add an item of its own; the copies hang on the item of the graphic that casts
// them. A Shadow gives one copy and an Outline four.
TEST_F(Drawing, ShadowsAndOutlinesAddOffsetCopies) {
  Canvas& canvas = MakeCanvas();
  Text& text = MakeRect("label", canvas.GetTransform(), {0, 0, 200, 50})
                   .GetGameObject()
                   .AddComponent<Text>("x");
  // Carries over to the shadow: the black copy has full alpha itself but is shown at 0.5, so it
  // fades together with its text.
  text.SetAlpha(0.5f);
  auto& shadow = text.GetGameObject().AddComponent<Shadow>();
  shadow.SetEffectDistance({2, -3});
  shadow.SetEffectColor(Color::Black());
  Image& badge = MakeImage("badge", canvas.GetTransform(), {0, 100, 50, 50});
  badge.GetGameObject().AddComponent<Outline>().SetEffectDistance({1, 1});

  const auto lists = CollectDrawList(scene);
  const UiDrawItem& t = ItemOf(lists, "label");
  ASSERT_EQ(t.shadows.size(), 1u);
  EXPECT_EQ(t.shadows[0].offset, (Vector2{2, 3}));  // y down on screen
  EXPECT_EQ(t.shadows[0].color, (Color{0, 0, 0, 0.5f}));
  EXPECT_EQ(ItemOf(lists, "badge").shadows.size(), 4u);
}

TEST_F(Drawing, BestFitShrinksATextUntilItFitsItsBoxDownToItsMinimum) {
  // The 17 letters need 8.5 times the size in width, so 200 pixels allow at most 23.5, which gives
  // 23. Two lines would need 2.4 times the size in height and fit the 50 pixels only up to 20, so
  // the single line wins. With a minimum of 30 the line is 255 wide and is kept at 30 although it
  // does not fit.
  Canvas& canvas = MakeCanvas();
  // Fixed metric: 0.5 x size per letter, lines of 1.2 x size; the box is 200 x 50.
  struct Case {
    const char* text;
    float minSize;
    float shown;
    std::size_t lines;
  } cases[] = {
      {"Claim", 10, 40, 1},              // fits at its own size
      {"Claim your reward", 10, 23, 1},  // 17 letters: one line from 23 down
      {"Claim your reward", 30, 30, 1},  // would need less than the minimum: cut
  };
  int n = 0;
  for (const Case& c : cases) {
    // Earlier texts stay on the canvas, so each round needs a name of its own for ItemOf. The
    // increment here also means that the boxes below start at 200, 400 and 600.
    const std::string name = "fit" + std::to_string(n++);
    Text& text = MakeRect(name, canvas.GetTransform(), {0, 200.0f * n, 200, 50})
                     .GetGameObject()
                     .AddComponent<Text>(c.text);
    text.SetMetrics(&FontMetrics::Fallback());
    text.SetFontSize(40);
    text.SetBestFit(true, c.minSize);
    const auto lists = CollectDrawList(scene);
    const UiDrawItem& item = ItemOf(lists, name);
    // Read after the list has been collected, so that the layout and the drawing are compared for
    // the same state.
    EXPECT_EQ(text.ShownFontSize(), c.shown) << c.text << " min " << c.minSize;
    EXPECT_EQ(item.fontPixelSize, c.shown) << "drawn at the size it was laid out at";
    EXPECT_EQ(item.lines.size(), c.lines) << c.text;
    EXPECT_EQ(text.FontSize(), 40) << "the text's own size stays";
  }
}

// Without a lookup there is no size to take, and the call reports that by returning false. The
// same answer comes when a lookup is installed but does not know the sprite.
TEST_F(Drawing, NativeSizeComesFromTheInstalledLookup) {
  Canvas& canvas = MakeCanvas();
  Image& icon = MakeImage("icon", canvas.GetTransform(), {0, 0, 10, 10});
  icon.SetSprite("Sprite/sprites_plane/plane_3");
  EXPECT_FALSE(icon.SetNativeSize());
  Image::SetSpriteSizeLookup([](std::string_view sprite) -> std::optional<Vector2> {
    if (sprite == "Sprite/sprites_plane/plane_3") return Vector2{180, 120};
    return std::nullopt;
  });
  EXPECT_TRUE(icon.SetNativeSize());
  EXPECT_EQ(icon.GetRectTransform().Size(), (Vector2{180, 120}));
  icon.SetSprite("Sprite/sprites_plane/none");
  EXPECT_FALSE(icon.SetNativeSize());
  // The lookup is shared by all images, so it has to be removed again. Left in place, it would
  // stay active for tests that run later in the same process.
  Image::SetSpriteSizeLookup(nullptr);
}

}  // namespace
}  // namespace engine::uitest
