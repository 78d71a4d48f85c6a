// Cut-out meshes and their hit test, and the gradient.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RectTransform.h"
#include "game/core/mask/Gradient.h"
#include "game/core/mask/MutiRect.h"
#include "game/core/mask/RevertMask.h"
#include "tests/game/core/ui/ScreensFixture.h"

namespace {

class Masks : public screens_test::ScreensFixture {
 protected:
  MutiRect& MakeOverlay() {
    engine::GameObject& object = engine::CreateObject("overlay");
    auto& rect = engine::RectTransform::Ensure(object);
    rect.SetSizeDelta({1080, 1920});
    return object.AddComponent<MutiRect>();
  }
};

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
  EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -960 + 192);
  // The circle's first rim vertex is at 0 degrees, radius 0.1 of the height.
  EXPECT_NEAR(mesh.vertices[5].position.x - mesh.vertices[4].position.x, 192, 1e-3f);
  // The fan closes on the first rim vertex.
  const std::size_t last = mesh.indices.size() - 3;
  EXPECT_EQ(mesh.indices[last + 1], 5u);
  EXPECT_EQ(mesh.indices[last + 2], 40u);
}

struct HitCase {
  engine::Vector2 screen;  // design pixels, origin top left
  bool blocks;
};

class CutOutHits : public Masks, public ::testing::WithParamInterface<HitCase> {};

TEST_P(CutOutHits, TouchesPassOnlyThroughTheCutOuts) {
  auto& overlay = MakeOverlay();
  overlay.AddCircle({0.5f, 0.5f}, 0.1f);
  overlay.AddRect({0, 0, 0.25f, 0.1f});  // bottom-left strip
  EXPECT_EQ(overlay.IsRaycastLocationValid(GetParam().screen), GetParam().blocks);
}

INSTANTIATE_TEST_SUITE_P(CutOutPoints, CutOutHits,
                         ::testing::Values(HitCase{{540, 960}, false},
                                           HitCase{{540 + 191, 960}, false},
                                           HitCase{{540, 1160}, true}, HitCase{{100, 1900}, false},
                                           HitCase{{100, 20}, true}, HitCase{{1000, 1900}, true}));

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
  engine::AddQuad(mesh, {0, 0, 100, 50}, engine::Color::Red());
  gradient.ModifyMesh(mesh);
  EXPECT_EQ(mesh.vertices[0].color, engine::Color::Black());
  EXPECT_EQ(mesh.vertices[1].color, engine::Color::White());

  engine::UIMesh flat;
  for (float x : {0.0f, 10.0f, 20.0f}) flat.AddVertex({{x, 5}, engine::Color::Red(), {}});
  gradient.ModifyMesh(flat);
  for (const auto& v : flat.vertices) {
    EXPECT_FALSE(std::isnan(v.color.r));
    EXPECT_EQ(v.color, engine::Color::Black());
  }
}

TEST_F(Masks, WorldRectangleMapsToWhatTheCameraShows) {
  UIViewManager::Instance();  // fits the main camera: 10.8 x 19.2 units around (0, 0)
  const engine::Rect r = MutiRect::WorldSpaceRectToMaskRelateveSpace({0, 0, 1.08f, 1.92f});
  EXPECT_NEAR(r.x, 0.5f, 1e-5f);
  EXPECT_NEAR(r.y, 0.5f, 1e-5f);
  EXPECT_NEAR(r.width, 0.1f, 1e-5f);
  EXPECT_NEAR(r.height, 0.1f, 1e-5f);
}

}  // namespace
