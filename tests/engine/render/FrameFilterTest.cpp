// A frame is passed on to the window's graphics only when it draws something else than
// the last one passed on.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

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

// A back-end that keeps its frames, so the filter may redraw a part of the last one.
// It may redraw a little more than asked (whole pixels around the area): `widen`.
class KeptFrames : public RecordingGraphics {
 public:
  bool BeginPartial(Color color, Rect& area) override {
    Begin(color);
    areas.push_back(area);
    area = {area.x - widen, area.y - widen, area.width + 2 * widen, area.height + 2 * widen};
    return true;
  }
  std::vector<Rect> areas;
  float widen = 0;
};

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.XMax() <= outer.XMax() &&
         inner.YMax() <= outer.YMax();
}

ImageDraw Quad(Vector2 center, float size) {
  ImageDraw image;
  image.center = center;
  image.size = {size, size};
  return image;
}

// Each change below is drawn over the same first frame: a clipped quad, a quad on the
// screen and one far off it (a particle effect left in another part of the world).
TEST(FrameFilterParts, ChangesRedrawTheirOwnAreaAndChangesOffTheScreenNothing) {
  struct Frame {
    std::optional<Rect> clip = Rect{100, 100, 200, 200};
    std::vector<ImageDraw> inClip{Quad({200, 200}, 50)};
    std::vector<ImageDraw> outside{Quad({800, 1500}, 40), Quad({5000, -3000}, 10)};
  };
  auto draw = [](FrameFilter& filter, const Frame& frame) {
    filter.Begin(Color::Black());
    if (frame.clip) filter.SetClip(&*frame.clip);
    for (const ImageDraw& image : frame.inClip) filter.DrawImage(image);
    filter.SetClip(nullptr);
    for (const ImageDraw& image : frame.outside) filter.DrawImage(image);
    filter.End();
  };
  enum class Drawn { Not, InPart, Whole };
  struct Case {
    const char* what;
    std::function<void(Frame&)> change;
    Drawn drawn;
    Rect within;  // the area redrawn lies inside this one
  };
  const Case cases[] = {
      {"the quad off the screen moved", [](Frame& f) { f.outside[1].center.x += 50; },
       Drawn::Not, {}},
      {"a quad came off the screen onto its edge",
       [](Frame& f) { f.outside.push_back(Quad({1090, 600}, 40)); }, Drawn::InPart,
       {1060, 570, 20, 60}},
      {"a quad added between two others",
       [](Frame& f) { f.outside.insert(f.outside.begin(), Quad({540, 960}, 20)); },
       Drawn::InPart, {520, 940, 40, 40}},
      {"a quad gone", [](Frame& f) { f.outside.erase(f.outside.begin()); }, Drawn::InPart,
       {770, 1470, 60, 60}},
      {"the clip moved", [](Frame& f) { f.clip->x = 150; }, Drawn::InPart,
       {95, 95, 260, 210}},
      {"the clip gone: the quad in it may show whole", [](Frame& f) { f.clip.reset(); },
       Drawn::Whole, {}},
  };
  for (const Case& c : cases) {
    KeptFrames shown;
    FrameFilter filter(shown);
    draw(filter, Frame{});
    ASSERT_EQ(shown.Commands().size(), 2u) << "nothing is passed on for a quad off the screen";
    Frame changed;
    c.change(changed);
    const std::size_t passed = filter.FramesPassed();
    draw(filter, changed);
    const Drawn drawn = filter.FramesPassed() == passed ? Drawn::Not
                        : shown.areas.empty()          ? Drawn::Whole
                                                       : Drawn::InPart;
    EXPECT_EQ(drawn, c.drawn) << c.what;
    if (drawn == Drawn::InPart) {
      EXPECT_TRUE(Inside(shown.areas[0], c.within))
          << c.what << ": redrew " << shown.areas[0].x << "," << shown.areas[0].y << " "
          << shown.areas[0].width << "x" << shown.areas[0].height;
    }
    draw(filter, changed);
    EXPECT_EQ(filter.FramesPassed(), drawn == Drawn::Not ? 1u : 2u) << c.what << ", then still";
  }
}

// A partial frame redraws what reaches the area the back-end redraws, which may be wider
// than the change's: a quad beside the changed one, outside its area, but inside the
// back-end's, is drawn again (else the back-end's margin keeps it out).
TEST(FrameFilterParts, AQuadInTheBackEndsWiderAreaIsDrawnAgain) {
  struct Case {
    float widen;
    std::size_t drawn;
  };
  for (const Case c : {Case{0, 1}, Case{20, 2}}) {
    KeptFrames shown;
    shown.widen = c.widen;
    FrameFilter filter(shown);
    auto frame = [&](float alpha) {
      filter.Begin(Color::Black());
      ImageDraw changing = Quad({200, 200}, 20);
      changing.color = Color::White().WithAlpha(alpha);
      filter.DrawImage(changing);
      filter.DrawImage(Quad({240, 200}, 20));
      filter.End();
    };
    frame(1);
    frame(0.5f);
    ASSERT_EQ(filter.FramesPartial(), 1u) << "widened by " << c.widen;
    EXPECT_EQ(shown.Commands().size(), c.drawn) << "widened by " << c.widen;
  }
}

// The filter keeps its calls in slots it reuses; a call in a slot that held a sprite's
// image is still compared as the call it is.
TEST(FrameFilterParts, ACallInAReusedSlotComparesAsItself) {
  RecordingGraphics shown;
  FrameFilter filter(shown);
  Sprite sprite;
  sprite.name = "ship";
  sprite.texture = "sheet.png";
  sprite.rect = {0, 0, 100, 100};
  auto frame = [&](bool image) {
    filter.Begin(Color::Black());
    if (image) {
      ImageDraw draw = Quad({540, 960}, 100);
      draw.sprite = &sprite;
      filter.DrawImage(draw);
    } else {
      filter.SetClip(nullptr);
    }
    filter.End();
  };
  frame(true);
  frame(false);
  frame(false);
  frame(false);
  EXPECT_EQ(filter.FramesPassed(), 2u);
  EXPECT_EQ(filter.FramesSkipped(), 2u);
}

}  // namespace
}  // namespace engine::test
