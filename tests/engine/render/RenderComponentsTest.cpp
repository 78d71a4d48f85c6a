/*
 * Builds scene objects from JSON layouts and checks the render components that come out, including
 * what is left when a property is bad. The fixture fills a registry with the UI and render
 * component types, and LayoutLoader uses it to turn the entries under "components" into components
 * on objects in the test's scene. Sprite sets are shared beyond a single test, so they are reset
 * on both sides of it. Errors in a layout are read from the log, since loading goes on after them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Animator.h"
#include "engine/render/Armature.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"

namespace engine::test {
namespace {

// Holds its own registry, so the types known to a test do not depend on registrations made
// elsewhere.
class RenderComponentsTest : public RenderTest {
 protected:
  RenderComponentsTest() {
    // Drops sets left by earlier tests before a layout here looks up a sprite; the destructor does
    // the same for the tests that follow.
    SpriteSets::ResetForTests();
    RegisterUiComponents(registry_);
    RegisterRenderComponents(registry_);
  }
  ~RenderComponentsTest() override { SpriteSets::ResetForTests(); }

  // Instantiates the text with no parent, using this fixture's registry. Malformed JSON makes
  // parse throw, so a typo in a layout ends the test with an exception, not with a null root.
  GameObject* Build(const char* text) {
    return LayoutLoader::Instantiate(scene_, nlohmann::json::parse(text), nullptr, "test",
                                     registry_);
  }
  LayoutRegistry registry_;
};

TEST_F(RenderComponentsTest, BuildsABlockFromALayout) {
  GameObject* root = Build(R"({"name": "cube", "transform": {"localPosition": [1, 2, 0]},
    "components": [
      {"type": "SpriteRenderer", "sprite": "Sprite/sprite_game/cube_common_2", "sortingOrder": 4,
       "color": "#ff000080", "flipX": true},
      {"type": "Animator", "states": [{"name": "idle", "length": 1, "loop": true}, {"name": "hit", "length": 0.2}]},
      {"type": "Light", "on": false}],
    "children": [
      {"name": "txt", "components": [{"type": "TextMesh", "text": "25", "fontSize": 0.6, "sortingOrder": 5,
                                      "alignment": "Left"}]},
      {"name": "fx", "components": [{"type": "ParticleSystem", "burst": 6, "duration": 0.5, "seed": 9,
                                     "startSize": [0.1, 0.2], "colorOverLifetime": ["#ffffff", "#ffffff00"],
                                     "sortingOrder": 8}]},
      {"name": "box", "components": [{"type": "Armature", "animations": [{"name": "open", "length": 0.5}],
                                      "sprite": "Sprite/sprite_game/gift_box_1", "shown": false}]}]})");
  ASSERT_NE(root, nullptr);
  auto* sprite = root->GetComponent<SpriteRenderer>();
  ASSERT_NE(sprite, nullptr);
  // The sprite's name is the last part of its path in the layout.
  EXPECT_EQ(sprite->GetSprite().name, "cube_common_2");
  EXPECT_EQ(sprite->SortingOrder(), 4);
  // The last two hex digits of "#ff000080" are alpha: 0x80 is 128, and 128 / 255 is about 0.502.
  EXPECT_NEAR(sprite->Alpha(), 128 / 255.0f, 1e-3f);
  EXPECT_TRUE(sprite->FlipX());
  // The bounds are centred on the layout's localPosition, and flipX does not shift them.
  EXPECT_EQ(sprite->Bounds().Center(), Vector2(1, 2));
  auto* animator = root->GetComponent<Animator>();
  ASSERT_NE(animator, nullptr);
  EXPECT_TRUE(animator->HasState("hit"));
  EXPECT_FALSE(root->GetComponent<Light>()->IsOn());
  auto* text = FindChild(*root, "txt")->GetComponent<TextMesh>();
  EXPECT_EQ(text->GetText(), "25");
  EXPECT_EQ(text->Alignment(), TextAlign::Left);
  auto* particles = FindChild(*root, "fx")->GetComponent<ParticleSystem>();
  EXPECT_EQ(particles->Settings().burstCount, 6);
  // No key sets this flag directly; giving the pair of colours turns it on.
  EXPECT_TRUE(particles->Settings().colorOverLifetime);
  EXPECT_TRUE(particles->IsPlaying());  // played when the layout was activated
  auto* armature = FindChild(*root, "box")->GetComponent<Armature>();
  EXPECT_FALSE(armature->IsShown());
  EXPECT_TRUE(armature->HasAnimation("open"));

  // Created after the layout, yet its step reaches the particle system. The six particles appear
  // only in this step, not when the layout starts playing.
  RenderWorld world;
  world.Step(0.1f, 0.1f);
  EXPECT_EQ(particles->Particles().size(), 6u);
}

TEST_F(RenderComponentsTest, BadPropertyLeavesTheComponentOutAndSaysWhy) {
  // Must exist before Build, because the errors are logged while the layout loads.
  LogCapture log;
  // Three different mistakes: one colour where a pair is expected, a state without a name, and a
  // sprite that is in no set.
  GameObject* root = Build(R"({"name": "fx", "components": [
      {"type": "ParticleSystem", "colorOverLifetime": "#ffffff"},
      {"type": "Animator", "states": [{"length": 1}]},
      {"type": "SpriteRenderer", "sprite": "Sprite/sprite_game/nothing_here"}]})");
  ASSERT_NE(root, nullptr);
  // Only the faulty component is dropped; its object and the components after it are still built.
  EXPECT_EQ(root->GetComponent<ParticleSystem>(), nullptr);
  EXPECT_EQ(root->GetComponent<Animator>(), nullptr);
  EXPECT_TRUE(log.Contains("colorOverLifetime", LogLevel::Error));
  EXPECT_TRUE(log.Contains("no name", LogLevel::Error));
  // An unknown sprite is logged and the renderer stays, drawing nothing.
  ASSERT_NE(root->GetComponent<SpriteRenderer>(), nullptr);
  EXPECT_FALSE(root->GetComponent<SpriteRenderer>()->GetSprite().IsSet());
  EXPECT_TRUE(log.Contains("nothing_here", LogLevel::Error));
}

// Best fit: a world text wider than its maxWidth is drawn smaller, keeping its centre; a
// short one keeps its size.
TEST_F(RenderComponentsTest, TextMeshShrinksToItsMaxWidth) {
  // At size 0.8 this text is wider than 1.8, so the limit takes effect.
  GameObject* root = Build(R"({"name": "txt", "components": [
      {"type": "TextMesh", "text": "582.5K", "fontSize": 0.8, "maxWidth": 1.8}]})");
  ASSERT_NE(root, nullptr);
  auto* text = root->GetComponent<TextMesh>();
  ASSERT_NE(text, nullptr);
  EXPECT_FLOAT_EQ(text->MaxWidth(), 1.8f);
  const Rect wide = text->Bounds();
  EXPECT_LE(wide.width, 1.8f + 1e-3f);
  // The lower bound shows that the text is shrunk just enough to fill the width, not further.
  EXPECT_GT(wide.width, 1.7f);
  // Height shrinks along with width: the text is scaled as a whole, not squeezed sideways.
  EXPECT_LT(wide.height, 0.8f);
  EXPECT_NEAR(wide.Center().x, 0, 1e-4f);
  // The fit starts again from fontSize 0.8, not from the shrunk size, so a text that fits gets its
  // full height back.
  text->SetText("12");
  EXPECT_FLOAT_EQ(text->Bounds().height, 0.8f);
}

}  // namespace
}  // namespace engine::test
