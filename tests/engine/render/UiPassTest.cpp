/*
 * Checks how canvases are drawn over the world: their order, placement, fading, repeated textures
 * and missing sprites. The fixture sets the screen to the reference resolution before any canvas
 * is fitted, so design pixels and screen pixels are the same and expected numbers can be read
 * straight from the element boxes. Tests add canvases and elements, then draw through the same
 * world object that draws the sprites. Most look at recorded commands, while the last one paints
 * for real and samples the picture.
 */
#include <gtest/gtest.h>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine::test {
namespace {

using Kind = RecordingGraphics::Command::Kind;

// Both the sprite sets and the screen size are static. The constructor sets them before each test,
// and the sets are reset again at the end so that nothing loaded here reaches other tests.
class UiPassTest : public RenderTest {
 protected:
  UiPassTest() {
    SpriteSets::ResetForTests();
    Canvas::SetScreenSize(Canvas::kReferenceResolution);
    Camera& camera = Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
    camera.SetBackgroundColor(Color::Black());
  }
  ~UiPassTest() override { SpriteSets::ResetForTests(); }

  Canvas& MakeCanvas(const char* name, int order) {
    Canvas& canvas = Make(name).AddComponent<Canvas>();
    canvas.SetSortingOrder(order);
    canvas.FitToScreen();
    return canvas;
  }

  // An element by its screen box (design pixels, origin top left).
  GameObject& MakeElement(const char* name, Canvas& canvas, Rect screen) {
    GameObject& object = scene_.CreateObject(name, &canvas.GetTransform());
    RectTransform& rect = RectTransform::Ensure(object);
    // With both anchors on the canvas's lower left corner, the size delta is the full size and the
    // position is counted from that corner.
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    // The position is the box's centre, with y turned to run upwards. The box {100, 100, 400, 120}
    // gives x = 100 + 200 = 300 and y = 1920 - 100 - 60 = 1760, which is drawn at (300, 160) from
    // the top left.
    rect.SetAnchoredPosition({screen.x + screen.width / 2, 1920 - screen.y - screen.height / 2});
    return object;
  }

  RenderWorld world_;
};

// The plane's order of 500 is above both canvases, yet it is drawn first, since world orders and
// canvas orders are never compared. "Top" is made before "Low" to show that the sorting order
// decides, not creation.
TEST_F(UiPassTest, WorldFirstThenCanvasesBySortingOrder) {
  const Sprite* plane = SpriteSets::Find("Sprite/sprites_plane/plane_1");
  ASSERT_NE(plane, nullptr);
  Make("plane").AddComponent<SpriteRenderer>(*plane).SetSortingOrder(500);
  Canvas& top = MakeCanvas("Top", 100);
  Canvas& low = MakeCanvas("Low", 20);
  MakeElement("panel", top, {0, 0, 300, 300}).AddComponent<Image>("Sprite/sprite_ui/panel");
  Image& button = MakeElement("button", low, {100, 100, 400, 120})
                      .AddComponent<Image>("Sprite/sprite_ui/button_green");
  // Slicing has to be asked for: the panel keeps the default type and is recorded unsliced.
  button.SetType(ImageType::Sliced);
  MakeElement("label", low, {100, 100, 400, 120}).AddComponent<Text>("Play 开始");

  RecordingGraphics graphics;
  world_.Draw(graphics);
  const auto& drawn = graphics.Commands();
  ASSERT_EQ(drawn.size(), 4u);
  EXPECT_EQ(drawn[0].sprite, "plane_1");
  EXPECT_EQ(drawn[1].sprite, "button_green");
  EXPECT_TRUE(drawn[1].image.sliced);
  EXPECT_EQ(drawn[1].image.center, Vector2(300, 160));
  EXPECT_EQ(drawn[1].image.size, Vector2(400, 120));
  EXPECT_EQ(drawn[2].kind, Kind::Text);
  EXPECT_EQ(drawn[2].text, "Play 开始");
  EXPECT_EQ(drawn[3].sprite, "panel");
  EXPECT_FALSE(drawn[3].image.sliced);
}

// The group sits on the canvas object and its alpha reaches the elements below it. The text splits
// into two runs, "x " and the tagged "2", and each carries the faded alpha.
TEST_F(UiPassTest, CanvasGroupFadesTextRunsAndImages) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  canvas.GetGameObject().AddComponent<CanvasGroup>().SetAlpha(0.5f);
  MakeElement("icon", canvas, {0, 0, 50, 50}).AddComponent<Image>();
  MakeElement("tip", canvas, {0, 100, 600, 80}).AddComponent<Text>("x <color=#00eaff>2</color>");
  RecordingGraphics graphics;
  world_.Draw(graphics);
  const auto& drawn = graphics.Commands();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_NEAR(drawn[0].image.color.a, 0.5f, 1e-5f);
  ASSERT_EQ(drawn[1].runs.size(), 2u);
  EXPECT_NEAR(drawn[1].runs[0].color.a, 0.5f, 1e-5f);
  EXPECT_NEAR(drawn[1].runs[1].color.a, 0.5f, 1e-5f);  // the tagged run fades too
  // Alpha is put back to 1 so that just the tag's colour is compared.
  EXPECT_EQ(drawn[1].runs[1].color.WithAlpha(1), Color::FromHex(0x00eaff));
}

// The window covers v from 0.25 to 1.25, past the edge at 1, so the picture is drawn in two
// pieces. The part from 0.25 to 1 takes 1440 pixels, and the rest wraps to 0 to 0.25 and takes the
// top 480.
TEST_F(UiPassTest, RawImageUvPastTheEdgeRepeats) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  RawImage& bg = MakeElement("bg", canvas, {0, 0, 1080, 1920}).AddComponent<RawImage>();
  bg.SetTexture("Sprite/sprite_scene/bg_1");
  bg.SetUvRect({0, 0.25f, 1, 1});  // scrolled a quarter up
  RecordingGraphics graphics;
  world_.Draw(graphics);
  const auto& drawn = graphics.Commands();
  ASSERT_EQ(drawn.size(), 2u);
  float covered = 0;
  for (const auto& c : drawn) {
    EXPECT_EQ(c.sprite, "bg_1");
    EXPECT_NEAR(c.image.size.x, 1080, 1e-3f);
    // The heights must add up to the full 1920, which would fail if the pieces left a gap or
    // overlapped.
    covered += c.image.size.y;
    // Each piece stays within 0 to 1, so the repeating is done by splitting the quad and needs no
    // wrapping from the graphics object.
    EXPECT_GE(c.image.uv.y, -1e-5f);
    EXPECT_LE(c.image.uv.YMax(), 1 + 1e-5f);
  }
  EXPECT_NEAR(covered, 1920, 1e-2f);
  EXPECT_NEAR(drawn[0].image.size.y, 1920 * 0.25f,
              1e-2f);  // the top: the texture's bottom quarter again
}

TEST_F(UiPassTest, MissingSpriteKeyDrawsNothingAndLogsOnce) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  MakeElement("a", canvas, {0, 0, 10, 10}).AddComponent<Image>("Sprite/sprite_ui/no_such_icon");
  MakeElement("b", canvas, {0, 0, 10, 10}).AddComponent<Image>();  // no sprite: a plain quad
  // The capture starts after the elements are made, so the one error it counts comes from drawing,
  // where the key is looked up.
  LogCapture log;
  RecordingGraphics graphics;
  world_.Draw(graphics);
  // The second frame must not log again. The recorder keeps just the latest frame, which is why
  // one command is expected and not two.
  world_.Draw(graphics);
  ASSERT_EQ(graphics.Commands().size(), 1u);
  EXPECT_EQ(graphics.Commands()[0].sprite, "");
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
}

// The red box covers 100 to 300 each way, so (200, 200) is its middle, and (50, 50) lies outside
// it and shows the camera's black.
TEST_F(UiPassTest, ScreenshotShowsCanvasOverWorld) {
  Canvas& canvas = MakeCanvas("Canvas", 0);
  Image& box = MakeElement("box", canvas, {100, 100, 200, 200}).AddComponent<Image>();
  box.SetColor(Color::Red());
  Text& text = MakeElement("text", canvas, {0, 1500, 1080, 200})
                   .AddComponent<Text>("<color=#00ff00>GO</color>");
  text.SetFontSize(150);
  text.SetAlignment(TextAnchor::MiddleCenter);
  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  world_.Draw(*graphics);
  EXPECT_EQ(graphics->PixelAt(200, 200), Color::Red());
  EXPECT_EQ(graphics->PixelAt(50, 50), Color::Black());
  // This samples 140 by 50 points, 7000 in all, and asks for just over 100 green ones, so the test
  // doesn't depend on exact letter shapes. The limits on green and red skip the blended edges.
  int green = 0;
  for (int x = 400; x < 680; x += 2) {
    for (int y = 1500; y < 1700; y += 4) {
      Color c = graphics->PixelAt(x, y);
      if (c.g > 0.9f && c.r < 0.2f) ++green;
    }
  }
  EXPECT_GT(green, 100);
}

}  // namespace
}  // namespace engine::test
