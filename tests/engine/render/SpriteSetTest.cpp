/*
 * Checks sprite sets from their JSON text through to painted pixels. The first tests parse text
 * held in memory and look at the sprites or the error message. The rest load the game's own sets
 * by key through SpriteSets, whose static state outlives a single test, so their fixture resets it
 * before and after each one. The last two go down to pixels: one paints a plane offscreen, the
 * other reads the background pictures straight from their files.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/resources/Resources.h"

namespace engine::test {
namespace {

// World size is the rect divided by pixelsPerUnit: 200 / 50 = 4 and 96 / 50 = 1.92. The image name
// is joined to the folder given as the second argument, and looking up an unknown name gives null.
TEST(SpriteSetParse, ReadsFramesPivotsAndBorders) {
  auto set = ParseSpriteSet(R"({"image": "ui.png", "pixelsPerUnit": 50, "sprites": [
      {"name": "button", "x": 2, "y": 4, "w": 200, "h": 96, "border": [36, 30, 36, 30]},
      {"name": "flag", "x": 0, "y": 100, "w": 20, "h": 40, "pivotX": 0.5, "pivotY": 0}]})",
                            "/data/Sprite", "Sprite/ui");
  ASSERT_TRUE(set);
  ASSERT_EQ(set->sprites.size(), 2u);
  const Sprite* button = set->Find("button");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->texture, "/data/Sprite/ui.png");
  EXPECT_EQ(button->rect, (Rect{2, 4, 200, 96}));
  EXPECT_EQ(button->border[1], 30);
  EXPECT_EQ(button->WorldSize(), Vector2(4, 1.92f));
  EXPECT_EQ(set->Find("flag")->pivot, Vector2(0.5f, 0));
  EXPECT_EQ(set->Find("nothing"), nullptr);
}

// The reason is a piece of the expected message, not the whole of it, so the wording around it can
// change freely.
struct BadSet {
  const char* json;
  const char* reason;
};

class SpriteSetRejects : public ::testing::TestWithParam<BadSet> {};

// Failure is an empty result, with the cause written through the last argument. That argument is
// optional; the parsing test above leaves it out.
TEST_P(SpriteSetRejects, MalformedText) {
  std::string error;
  EXPECT_FALSE(ParseSpriteSet(GetParam().json, "/x", "Sprite/bad", &error));
  EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// Each text has one thing wrong, so the message can be tied to that cause. The image path and
// pixelsPerUnit are checked even when the sprite list is empty. Zero pixels per unit has to be
// refused because sizes are divided by it.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpriteSetRejects,
    ::testing::Values(
        BadSet{"[1, 2", "not a JSON object"}, BadSet{R"({"sprites": []})", "image"},
        BadSet{R"({"image": "a.png"})", "sprites"},
        BadSet{R"({"image": "../../etc/a.png", "sprites": []})", "outside"},
        BadSet{R"({"image": "a.png", "sprites": [{"x": 1}]})", "without a name"},
        BadSet{R"({"image": "a.png", "sprites": [{"name": "n", "x": "left", "w": 1, "h": 1}]})",
               "not a number"},
        BadSet{R"({"image": "a.png", "sprites": [{"name": "n"}]})", "no size"},
        BadSet{R"({"image": "a.png", "pixelsPerUnit": 0, "sprites": []})", "pixelsPerUnit"}));

// Errors are reported once per key, so without the reset an earlier test could use up the report
// that a later one waits for.
class GeneratedSprites : public RenderTest {
 protected:
  GeneratedSprites() { SpriteSets::ResetForTests(); }
  ~GeneratedSprites() override { SpriteSets::ResetForTests(); }
};

// The capture starts before the first lookup, so errors from loading the sets count as well. The
// background's expected 10.8 by 19.2 units is the 1080 by 1920 design screen at 100 pixels per
// unit.
TEST_F(GeneratedSprites, TheGameSetsHaveTheirNames) {
  LogCapture log;
  for (int level = 1; level <= 50; ++level) {
    EXPECT_NE(SpriteSets::Find("Sprite/sprites_plane/plane_" + std::to_string(level)), nullptr)
        << level;
    EXPECT_NE(SpriteSets::Find("Sprite/sprites_gaming_plane/gaming_feiji_" + std::to_string(level)),
              nullptr);
  }
  for (int band = 1; band <= 10; ++band) {
    EXPECT_NE(SpriteSets::Find("Sprite/sprite_game/cube_common_" + std::to_string(band)), nullptr);
  }
  for (const char* key :
       {"Sprite/sprite_ui/button_green", "Sprite/sprite_ui/panel", "Sprite/sprite_ui/icon_gold",
        "Sprite/sprite_luckdraw/luck_gold", "Sprite/sprite_scene/bg_1"}) {
    EXPECT_NE(SpriteSets::Find(key), nullptr) << key;
  }
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  // Backgrounds cover the design world at their own pixels per unit.
  EXPECT_EQ(SpriteSets::Find("Sprite/sprite_scene/bg_1")->WorldSize(), Vector2(10.8f, 19.2f));
  // Buttons and panels are nine-sliced.
  EXPECT_GT(SpriteSets::Find("Sprite/sprite_ui/button_green")->border[0], 0);
}

// A failed change returns false and leaves the old sprite in place, so a wrong name doesn't blank
// the object.
TEST_F(GeneratedSprites, RendererTakesASpriteBySetAndName) {
  SpriteRenderer& renderer = Make("plane").AddComponent<SpriteRenderer>();
  EXPECT_TRUE(renderer.SetSprite("Sprite/sprites_plane", "plane_3"));
  EXPECT_EQ(renderer.GetSprite().name, "plane_3");
  // Starting the capture here leaves out whatever the successful call may have logged.
  LogCapture log;
  EXPECT_FALSE(renderer.SetSprite("Sprite/sprites_plane", "plane_51"));
  EXPECT_EQ(renderer.GetSprite().name, "plane_3");
  EXPECT_TRUE(log.Contains("plane_51", LogLevel::Error));
}

// A missing set comes back as an empty set, not null, so callers can use the result without a
// check. A missing name does come back as null.
TEST_F(GeneratedSprites, MissingSetOrNameIsLoggedOnceAndEmpty) {
  LogCapture log;
  EXPECT_TRUE(SpriteSets::Load("Sprite/no_such_set").IsEmpty());
  EXPECT_TRUE(log.Contains("Sprite/no_such_set", LogLevel::Error));
  // Cleared so that the count below covers just the two lookups of plane_99, which must share one
  // error.
  log.Clear();
  EXPECT_EQ(SpriteSets::Find("Sprite/sprites_plane/plane_99"), nullptr);
  EXPECT_EQ(SpriteSets::Find("Sprite/sprites_plane/plane_99"), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  EXPECT_TRUE(SpriteSets::Load("../secrets").IsEmpty());
  EXPECT_TRUE(log.Contains("refused", LogLevel::Error));
}

TEST_F(GeneratedSprites, AircraftDrawsItsBodyAtTheCentre) {
  Camera& camera = Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
  camera.SetBackgroundColor(Color::Black());
  const Sprite* plane = SpriteSets::Find("Sprite/sprites_plane/plane_7");
  ASSERT_NE(plane, nullptr);
  Make("plane").AddComponent<SpriteRenderer>(*plane);
  // Half the design size each way, so 100 design pixels are 50 here and the world origin is at
  // (270, 480).
  auto graphics = SdlGraphics::CreateOffscreen(540, 960);
  ASSERT_TRUE(graphics);
  RenderWorld world;
  world.Draw(*graphics);
  // The wings span most of the sprite's 160 pixels (80 at half scale) across the centre.
  int painted = 0;
  // The sprite covers x 230 to 310, so these 60 samples all lie within it, on a row just below the
  // centre. More than 50 must be brighter than the black background, which leaves a few for gaps
  // in the shape.
  for (int x = 240; x < 300; ++x) {
    Color c = graphics->PixelAt(x, 482);
    if (c.r + c.g + c.b > 0.3f) ++painted;
  }
  EXPECT_GT(painted, 50);
  // Far outside the sprite, so it proves that the bright samples come from the plane and not from
  // the background.
  EXPECT_EQ(graphics->PixelAt(100, 100), Color::Black());
}

}  // namespace
}  // namespace engine::test

namespace engine::test {
namespace {

// The sky scrolls by repeating its picture: the last row meets the first with no seam,
// and the picture is solid (nothing under the backdrop shows through).
TEST_F(GeneratedSprites, SceneBackgroundsRepeatWithoutASeam) {
  for (int k = 1; k <= 6; ++k) {
    const Sprite* sky = SpriteSets::Find("Sprite/sprite_scene/bg_" + std::to_string(k));
    ASSERT_NE(sky, nullptr) << k;
    EXPECT_TRUE(sky->opaque) << k;
    // The file is read directly, with no renderer, so scaling and filtering can't change the rows
    // being compared.
    SDL_Surface* loaded = IMG_Load(sky->texture.c_str());
    ASSERT_NE(loaded, nullptr) << sky->texture;
    // The conversion gives four bytes per pixel in R, G, B, A order whatever the file's format,
    // which the pointer arithmetic below depends on. It makes a new surface, so the loaded one can
    // be freed at once.
    SDL_Surface* sheet = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    ASSERT_NE(sheet, nullptr);
    // Rows are stepped by pitch, not width times four, because SDL may pad them.
    auto pixel = [sheet](int x, int y) {
      const auto* row = static_cast<const uint8_t*>(sheet->pixels) + y * sheet->pitch;
      return row + x * 4;
    };
    // The last row is inside the rect, hence the -1: a picture 1920 high starting at row 0 ends at
    // row 1919.
    const int x0 = int(sky->rect.x), top = int(sky->rect.y),
              bottom = top + int(sky->rect.height) - 1;
    // The largest difference in any colour channel over the full width; an average would hide a
    // short visible seam. Alpha is left out.
    int worst = 0;
    for (int x = x0; x < x0 + int(sky->rect.width); ++x) {
      for (int c = 0; c < 3; ++c)
        worst = std::max(worst, std::abs(pixel(x, top)[c] - pixel(x, bottom)[c]));
    }
    // Up to 6 steps of 255 are allowed.
    EXPECT_LE(worst, 6) << "bg_" << k << ": the top and bottom rows differ";
    SDL_FreeSurface(sheet);
  }
}

}  // namespace
}  // namespace engine::test
