// Cut-out meshes and their hit test, and the gradient.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "engine/render/RenderWorld.h"
#include "engine/render/PalettePng.h"
#include "engine/render/SdlGraphics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/mask/Gradient.h"
#include "game/core/mask/MutiRect.h"
#include "game/core/mask/RevertMask.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

class Masks : public screens_test::ScreensFixture {
 protected:
  // The overlay has the design size and its local origin in the centre, so local x runs from -540
  // to 540 and y from -960 to 960. Cut-outs are given as fractions of that size, measured from the
  // lower-left corner.
  MutiRect& MakeOverlay() {
    engine::GameObject& object = engine::CreateObject("overlay");
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetSizeDelta({1080, 1920});
    return object.AddComponent<MutiRect>();
  }
};

// The rectangle takes vertices 0 to 3, the circle's centre is 4 and its 36 rim points are 5 to 40.
// One triangle per rim point gives 36, plus two for the rectangle.
TEST_F(Masks, OneRectangleAndOneCircleBuildFortyOneVertices) {
  auto& overlay = MakeOverlay();
  overlay.AddRect({0.1f, 0.1f, 0.2f, 0.1f});
  overlay.AddCircle({0.5f, 0.5f}, 0.1f);
  engine::UIMesh mesh;
  overlay.PopulateMesh(mesh);
  EXPECT_EQ(mesh.vertices.size(), 4u + 37u);
  EXPECT_EQ(mesh.TriangleCount(), 2u + 36u);
  // The rectangle starts at its lower-left corner, in the graphic's local space.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -540 + 108);
  // 0.1 of the height is 192, counted up from the bottom edge at -960.
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -960 + 192);
  // The circle's first rim vertex is at 0 degrees, radius 0.1 of the height.
  EXPECT_NEAR(mesh.vertices[5].position.x - mesh.vertices[4].position.x, 192, 1e-3f);
  // The fan closes on the first rim vertex.
  const std::size_t last = mesh.indices.size() - 3;
  // The last triangle joins the first rim vertex, 5, to the last one, 40; without it the circle
  // would lack a 10 degree wedge.
  EXPECT_EQ(mesh.indices[last + 1], 5u);
  EXPECT_EQ(mesh.indices[last + 2], 40u);
}

// A touch point and whether the overlay should catch it. True means the raycast location is valid,
// so the touch stops here instead of reaching what lies below.
struct HitCase {
  engine::Vector2 screen;  // design pixels, origin top left
  bool blocks;
};

class CutOutHits : public Masks, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CutOutHits, TouchesPassOnlyThroughTheCutOuts) {
  auto& overlay = MakeOverlay();
  overlay.AddCircle({0.5f, 0.5f}, 0.1f);
  // Covers x 0 to 270 and the lowest 192 pixels, which is y 1728 to 1920 in the touch coordinates,
  // since those count down from the top.
  overlay.AddRect({0, 0, 0.25f, 0.1f});  // bottom-left strip
  EXPECT_EQ(overlay.IsRaycastLocationValid(GetParam().screen), GetParam().blocks);
}

// The circle's radius is 0.1 * 1920 = 192 pixels, so a point 191 to the right passes and one 200
// below is blocked. The pair at x 100 would swap results if y were not flipped, and x 1000 lies
// beyond the strip's right edge at 270.
INSTANTIATE_TEST_SUITE_P(CutOutPoints, CutOutHits,
                         ::testing::Values(HitCase{{540, 960}, false},
                                           HitCase{{540 + 191, 960}, false},
                                           HitCase{{540, 1160}, true}, HitCase{{100, 1900}, false},
                                           HitCase{{100, 20}, true}, HitCase{{1000, 1900}, true}));

// With no cut-outs there is no geometry to build, yet the hit test must still block, or touches
// would leak through an overlay that has not been given its holes.
TEST_F(Masks, EmptyOverlayDrawsNothingAndBlocksEverywhere) {
  auto& overlay = MakeOverlay();
  engine::UIMesh mesh;
  overlay.PopulateMesh(mesh);
  EXPECT_TRUE(mesh.vertices.empty());
  EXPECT_TRUE(overlay.IsRaycastLocationValid({540, 960}));
  auto& revert = engine::CreateObject("dark").AddComponent<RevertMask>();
  EXPECT_TRUE(revert.MaskInverted());
}

TEST_F(Masks, GradientSpreadsBottomToTopAndSurvivesAFlatMesh) {
  auto& gradient = engine::CreateObject("g").AddComponent<Gradient>();
  gradient.topColor = engine::Color::White();
  gradient.bottomColor = engine::Color::Black();
  engine::UIMesh mesh;
  // The quad starts red so the checks show that the gradient replaces the vertex colour;
  // multiplying white by red would leave red.
  engine::AddQuad(mesh, {0, 0, 100, 50}, engine::Color::Red());
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, engine::Color::Black());
  EXPECT_EQ(mesh.vertices[1].color, engine::Color::White());

  engine::UIMesh flat;
  // All three vertices share y 5, so the mesh has no height and a plain (y - bottom) / height
  // would be 0 / 0. The expected result is the bottom colour.
  for (float x : {0.0f, 10.0f, 20.0f}) flat.AddVertex({{x, 5}, engine::Color::Red(), {}});
  gradient.ModifyMesh(flat);
  for (const auto& v : flat.vertices) {
    EXPECT_FALSE(std::isnan(v.color.r));
    EXPECT_EQ(v.color, engine::Color::Black());
  }
}

TEST_F(Masks, WorldRectangleMapsToWhatTheCameraShows) {
  UIViewManager::Instance();  // fits the main camera: 10.8 x 19.2 units around (0, 0)
  // The position is shifted by half the view and then scaled, (0 + 5.4) / 10.8 = 0.5, while the
  // size is only scaled, 1.08 / 10.8 = 0.1. The rectangle's x and y are its corner; a centred one
  // would start at 0.45.
  const engine::Rect r = MutiRect::WorldSpaceRectToMaskRelateveSpace({0, 0, 1.08f, 1.92f});
  EXPECT_NEAR(r.x, 0.5f, 1e-5f);
  EXPECT_NEAR(r.y, 0.5f, 1e-5f);
  EXPECT_NEAR(r.width, 0.1f, 1e-5f);
  EXPECT_NEAR(r.height, 0.1f, 1e-5f);
}

// The tutorial's overlay (the widget layout: a MutiRect mask with the dark RevertMask
// inside) over a blue backdrop, drawn by the software renderer at half size: the dark
// covers everything but the two rectangles and the circle, each cut to its own shape.
class Spotlight : public Masks {
 protected:
  // The mask is instantiated last so that it lies over its siblings. The icon shares its centre
  // (756, 672) with the circle cut in the test, and the label fills the same area as the second
  // rectangle, so the holes have real content below them.
  Spotlight() {
    UIViewManager::Instance();  // the main camera
    engine::GameObject& root = engine::CreateObject("Canvas");
    root.AddComponent<engine::Canvas>();
    Element("backdrop", root, {0, 0, 1080, 1920}).AddComponent<engine::Image>().SetColor(kBlue);
    engine::Image& plane = Element("icon", root, {628, 544, 256, 256})
                               .AddComponent<engine::Image>("Sprite/sprites_plane/plane_3");
    plane.SetPreserveAspect(true);
    auto& label = Element("label", root, {594, 1344, 378, 192}).AddComponent<engine::Text>("BUY");
    label.SetFontSize(110);
    label.SetAlignment(engine::TextAnchor::MiddleCenter);
    engine::GameObject* mask =
        engine::LayoutLoader::Instantiate("UI/Widget/tutorial_mask", &root.GetTransform());
    overlay = mask ? mask->GetComponent<MutiRect>() : nullptr;
  }

  // Takes a rectangle measured from the top left and places its centre from the bottom-left
  // anchor, flipping y. The icon's {628, 544, 256, 256} becomes (756, 1920 - 544 - 128) = (756,
  // 1248).
  engine::GameObject& Element(const char* name, engine::GameObject& parent, engine::Rect screen) {
    engine::GameObject& object = engine::CreateObject(name, &parent.GetTransform());
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetAnchors({0, 0}, {0, 0});
    rect.SetSizeDelta(screen.Size());
    rect.SetAnchoredPosition({screen.x + screen.width / 2, 1920 - screen.y - screen.height / 2});
    return object;
  }

  static constexpr engine::Color kBlue{0.2f, 0.6f, 1.0f, 1};
  MutiRect* overlay = nullptr;
};

TEST_F(Spotlight, HolesOfEveryShapeShowWhatLiesBelow) {
  ASSERT_NE(overlay, nullptr);
  // Both sides come to 324 pixels: 0.3 * 1080 and 0.16875 * 1920. The bottom edge is 1152 up from
  // the screen's bottom, so the top edge is at 1920 - 1152 - 324 = 444.
  overlay->AddRect({0.1f, 0.6f, 0.3f, 0.16875f});  // a square: x 108..432, y 444..768
  overlay->AddRect({0.55f, 0.2f, 0.35f, 0.1f});  // x 594..972, y 1344..1536
  overlay->AddCircle({0.7f, 0.65f}, 0.08f);      // centre (756, 672), radius 153.6
  auto graphics = engine::SdlGraphics::CreateOffscreen(540, 960);
  ASSERT_TRUE(graphics);
  app.App().GetRenderWorld().Draw(*graphics);
  // The picture is written only when the variable names a folder; the checks below run either way.
  if (const char* dir = std::getenv("SKYMERGE_SHOTS")) {
    std::filesystem::create_directories(dir);
    engine::WritePicture(graphics->Capture(), std::filesystem::path(dir) / "tutorial_spotlight.png");
  }
  const float a = float(0x73) / 255;  // the overlay's alpha
  // A black layer of alpha 115 / 255 = 0.45 leaves 0.55 of the backdrop, about (0.11, 0.33, 0.55).
  const engine::Color dark{kBlue.r * (1 - a), kBlue.g * (1 - a), kBlue.b * (1 - a), 1};
  // Probes use design pixels and the target is half that size, hence the division by two.
  auto at = [&](float x, float y) { return graphics->PixelAt(int(x / 2), int(y / 2)); };
  auto near = [](engine::Color c, engine::Color want) {
    return std::fabs(c.r - want.r) < 0.02f && std::fabs(c.g - want.g) < 0.02f &&
           std::fabs(c.b - want.b) < 0.02f;
  };
  struct Probe {
    float x, y;
    bool hole;
  };
  // Hole probes avoid the icon and the label's text so that plain blue is expected: 140 from the
  // circle's centre is beyond the icon's half width of 128 but within 153.6. The diagonal probe is
  // 120 * 1.414 = 170 from the centre, outside the circle although inside its bounding box.
  const Probe probes[] = {
      {150, 520, true},   {400, 740, true},   {90, 624, false},   {270, 800, false},
      {620, 1360, true},  {950, 1520, true},  {783, 1570, false}, {560, 1440, false},
      {756 - 140, 672, true},   {756 + 140, 672, true}, {756 + 170, 672, false},
      {756 + 120, 672 + 120, false},  // inside the circle's box, outside the circle
      {540, 1000, false}, {540, 1800, false},  // between the holes, below them
  };
  for (const Probe& p : probes) {
    const engine::Color c = at(p.x, p.y);
    EXPECT_TRUE(near(c, p.hole ? kBlue : dark))
        << "(" << p.x << ", " << p.y << ") " << (p.hole ? "in a hole" : "under the overlay")
        << ": " << c.r << " " << c.g << " " << c.b;
  }
  // Touches go the same way: through the holes only.
  EXPECT_FALSE(overlay->IsRaycastLocationValid({150, 520}));
  EXPECT_FALSE(overlay->IsRaycastLocationValid({756 + 140, 672}));
  EXPECT_TRUE(overlay->IsRaycastLocationValid({756 + 120, 672 + 120}));
}

TEST_F(Spotlight, AnEmptyCutOutListDarkensTheWholeScreen) {
  ASSERT_NE(overlay, nullptr);
  auto graphics = engine::SdlGraphics::CreateOffscreen(540, 960);
  ASSERT_TRUE(graphics);
  app.App().GetRenderWorld().Draw(*graphics);
  // This is design point (540, 960), between the icon and the label. The backdrop's blue is 1, so
  // what remains is exactly one minus the alpha.
  const engine::Color c = graphics->PixelAt(270, 480);
  EXPECT_NEAR(c.b, 1 - float(0x73) / 255, 0.02f);
}

}  // namespace
