// A frame is passed on to the window's graphics only when it draws something else than
// the last one passed on.
#include <gtest/gtest.h>

#include <functional>

#include "RenderFixture.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameFilter.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

Sprite Square(const char* name, const char* texture = "sheet.png") {
  Sprite sprite;
  sprite.name = name;
  sprite.texture = texture;
  sprite.rect = {0, 0, 100, 100};
  return sprite;
}

class FrameFilterTest : public RenderTest {
 protected:
  FrameFilterTest() {
    camera_ = &Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
    ship_ = &Make("ship", {1, 2, 0}).AddComponent<SpriteRenderer>(Square("ship"));
    Make("rock", {-1, 0, 0}).AddComponent<SpriteRenderer>(Square("rock"));
  }

  // Draws a frame through the filter; true when it reached the window's graphics.
  bool Frame() {
    const int before = shown_.Frames();
    world_.Draw(filter_);
    return shown_.Frames() > before;
  }

  RenderWorld world_;
  RecordingGraphics shown_;
  FrameFilter filter_{shown_};
  Camera* camera_ = nullptr;
  SpriteRenderer* ship_ = nullptr;
};

TEST_F(FrameFilterTest, OnlyAFrameThatDrawsSomethingElseIsPassedOn) {
  EXPECT_TRUE(Frame()) << "the first frame";
  EXPECT_FALSE(Frame());
  EXPECT_FALSE(Frame());
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  const Change changes[] = {
      {"moved", [&] { ship_->GetTransform().SetPosition({1, 2.001f, 0}); }},
      {"tinted", [&] { ship_->SetColor({1, 1, 1, 0.5f}); }},
      {"another sprite of the same name from another sheet",
       [&] { ship_->SetSprite(Square("ship", "other.png")); }},
      {"hidden", [&] { ship_->SetEnabled(false); }},
      {"a new text", [&] { Make("label").AddComponent<TextMesh>().SetText("12"); }},
      {"the background", [&] { camera_->SetBackgroundColor(Color::Red()); }},
  };
  for (const Change& change : changes) {
    change.apply();
    EXPECT_TRUE(Frame()) << change.what;
    EXPECT_FALSE(Frame()) << change.what << ", then still";
  }
  EXPECT_EQ(filter_.FramesPassed(), 7u);
  EXPECT_EQ(filter_.FramesSkipped(), 8u);
  filter_.Invalidate();
  EXPECT_TRUE(Frame()) << "told the window needs drawing";
  EXPECT_FALSE(Frame());
}

TEST_F(FrameFilterTest, APassedFrameIsTheFrameAsDrawn) {
  Make("label").AddComponent<TextMesh>().SetText("score");
  RecordingGraphics direct;
  world_.Draw(direct);
  ASSERT_TRUE(Frame());
  ASSERT_EQ(shown_.Commands().size(), direct.Commands().size());
  for (std::size_t i = 0; i < direct.Commands().size(); ++i) {
    const auto& a = direct.Commands()[i];
    const auto& b = shown_.Commands()[i];
    EXPECT_EQ(a.kind, b.kind);
    EXPECT_EQ(a.sprite, b.sprite);
    EXPECT_EQ(a.text, b.text);
    EXPECT_EQ(a.image.center, b.image.center);
    EXPECT_EQ(a.image.size, b.image.size);
  }
}

// A masked layer (the tutorial's cut-outs) is part of the frame: a moved hole is passed
// on, layer and all, and an unchanged one is not drawn again.
TEST(FrameFilterLayers, AChangedCutOutIsPassedOnWithItsLayer) {
  RecordingGraphics shown;
  FrameFilter filter(shown);
  auto frame = [&](float holeX) {
    const int before = shown.Frames();
    filter.Begin(Color::Black());
    filter.BeginLayer();
    ImageDraw dim;
    dim.size = {1080, 1920};
    dim.center = {540, 960};
    filter.DrawImage(dim);
    filter.EndLayer({{holeX, 0}, {holeX + 100, 0}, {holeX, 100}}, false, 1);
    filter.End();
    return shown.Frames() > before;
  };
  EXPECT_TRUE(frame(10));
  EXPECT_FALSE(frame(10));
  EXPECT_TRUE(frame(20)) << "the hole moved";
  EXPECT_EQ(shown.Layers(), 2);
  EXPECT_EQ(filter.FramesPartial(), 0u) << "a layer is drawn with its whole frame";
}

}  // namespace
}  // namespace engine::test
