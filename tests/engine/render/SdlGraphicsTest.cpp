#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "RenderFixture.h"
#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"

namespace engine::test {
namespace {

namespace fs = std::filesystem;

struct LetterboxCase {
  int width, height;
  float scale;
  Vector2 offset;
};

class LetterboxFit : public ::testing::TestWithParam<LetterboxCase> {};

TEST_P(LetterboxFit, CentresTheDesignArea) {
  const LetterboxCase& c = GetParam();
  Letterbox box = Letterbox::Fit(c.width, c.height);
  EXPECT_NEAR(box.scale, c.scale, 1e-5f);
  EXPECT_EQ(box.offset, c.offset);
  // Round trip of the design area's far corner.
  EXPECT_EQ(box.ToDesign(box.ToOutput({1080, 1920})), Vector2(1080, 1920));
}

INSTANTIATE_TEST_SUITE_P(Sizes, LetterboxFit,
                         ::testing::Values(LetterboxCase{540, 960, 0.5f, {0, 0}},
                                           LetterboxCase{1080, 1920, 1, {0, 0}},
                                           // Too wide: bars left and right.
                                           LetterboxCase{1000, 960, 0.5f, {230, 0}},
                                           // Too tall: bars top and bottom.
                                           LetterboxCase{540, 1200, 0.5f, {0, 120}}));

// A 2x1 sheet: left half red, right half green, 100 pixels each.
class ScreenshotTest : public RenderTest {
 protected:
  ScreenshotTest() {
    dir_ = fs::temp_directory_path() / ("skymerge_render_" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    SDL_Surface* sheet = SDL_CreateRGBSurfaceWithFormat(0, 200, 100, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Rect left{0, 0, 100, 100}, right{100, 0, 100, 100};
    SDL_FillRect(sheet, &left, SDL_MapRGBA(sheet->format, 255, 0, 0, 255));
    SDL_FillRect(sheet, &right, SDL_MapRGBA(sheet->format, 0, 255, 0, 255));
    IMG_SavePNG(sheet, (dir_ / "sheet.png").string().c_str());
    SDL_FreeSurface(sheet);
    Camera& camera = Make("MainCamera", {0, 0, -10}).AddComponent<Camera>();
    camera.SetBackgroundColor(Color::FromHex(0x000080));
  }
  ~ScreenshotTest() override { fs::remove_all(dir_); }

  Sprite Frame(const char* name, float x) {
    Sprite s;
    s.name = name;
    s.texture = (dir_ / "sheet.png").string();
    s.rect = {x, 0, 100, 100};
    return s;
  }

  static void ExpectPixel(const SdlGraphics& g, int x, int y, unsigned rgb) {
    Color c = g.PixelAt(x, y);
    Color want = Color::FromHex(rgb);
    EXPECT_NEAR(c.r, want.r, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.g, want.g, 0.02f) << x << "," << y;
    EXPECT_NEAR(c.b, want.b, 0.02f) << x << "," << y;
  }

  fs::path dir_;
  RenderWorld world_;
};

TEST_F(ScreenshotTest, DrawsSortedSpritesIntoAPng) {
  // Red at the centre, green on top of its right half, half-faded green at (-3, 0).
  Make("red").AddComponent<SpriteRenderer>(Frame("red", 0));
  SpriteRenderer& green =
      Make("green", {0.5f, 0, 0}).AddComponent<SpriteRenderer>(Frame("green", 100));
  green.SetSortingOrder(1);
  SpriteRenderer& faded =
      Make("faded", {-3, 0, 0}).AddComponent<SpriteRenderer>(Frame("green", 100));
  faded.SetColor(Color(1, 1, 1, 0.5f));

  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  world_.Draw(*graphics);
  ExpectPixel(*graphics, 10, 10, 0x000080);    // background
  ExpectPixel(*graphics, 500, 960, 0xff0000);  // red's left part
  ExpectPixel(*graphics, 580, 960, 0x00ff00);  // green drawn over red
  Color half = graphics->PixelAt(240, 960);    // green at half over navy
  EXPECT_NEAR(half.g, 0.5f, 0.02f);
  EXPECT_NEAR(half.b, 0.25f, 0.02f);

  fs::path file = dir_ / "shot.png";
  ASSERT_TRUE(graphics->SavePng(file));
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(loaded->w, 1080);
  EXPECT_EQ(loaded->h, 1920);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  const auto* p = static_cast<const uint8_t*>(rgba->pixels) + 960 * rgba->pitch + 500 * 4;
  EXPECT_EQ(p[0], 255);
  EXPECT_EQ(p[1], 0);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
}

TEST_F(ScreenshotTest, LetterboxedOutputAndMissingSheet) {
  Make("red").AddComponent<SpriteRenderer>(Frame("red", 0));
  Sprite missing = Frame("missing", 0);
  missing.texture = (dir_ / "nope.png").string();
  Make("missing", {2, 0, 0}).AddComponent<SpriteRenderer>(missing);
  auto graphics = SdlGraphics::CreateOffscreen(1000, 960);  // bars of 230 each side
  ASSERT_TRUE(graphics);
  LogCapture log;
  world_.Draw(*graphics);
  world_.Draw(*graphics);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);   // logged once, then skipped
  ExpectPixel(*graphics, 100, 480, 0x000000);  // bar
  ExpectPixel(*graphics, 240, 480, 0x000080);  // design area
  ExpectPixel(*graphics, 500, 480, 0xff0000);  // centre sprite at half scale
  ExpectPixel(*graphics, 600, 480, 0x000080);  // the missing sheet drew nothing
}

// At a window size that is not a whole fraction of the design (700x900: scale 0.46875,
// the design area from x 96.875), a sliced image's pieces meet without seams, and the
// column the design area's edge only partly covers stays bar under a sprite on that edge.
TEST_F(ScreenshotTest, SlicedPiecesMeetAndTheDesignEdgeStaysBarAtAnOddScale) {
  Sprite red = Frame("red", 0);
  red.border[0] = red.border[1] = red.border[2] = red.border[3] = 30;
  SpriteRenderer& plate = Make("plate", {0.13f, 0.07f, 0}).AddComponent<SpriteRenderer>(red);
  plate.SetSliced(true);
  plate.SetSize({3.37f, 1.51f});  // output x 277.1-435.1, y 411.3-482.1
  Make("edge", {-5.4f, 3, 0}).AddComponent<SpriteRenderer>(Frame("red", 0));
  auto graphics = SdlGraphics::CreateOffscreen(700, 900);
  ASSERT_TRUE(graphics);
  world_.Draw(*graphics);
  for (int x = 279; x <= 433; ++x) ExpectPixel(*graphics, x, 446, 0xff0000);
  for (int y = 413; y <= 480; ++y) ExpectPixel(*graphics, 356, y, 0xff0000);
  ExpectPixel(*graphics, 96, 300, 0x000000);  // bar
  ExpectPixel(*graphics, 97, 300, 0xff0000);  // the edge sprite, inside the design area
}

// Sheets decoded ahead on worker threads draw as if loaded on first use; a sheet that
// does not decode is reported at its first draw, once, as before; a prefetched sheet
// that is never drawn is let go with the graphics.
TEST_F(ScreenshotTest, PrefetchedSheetsDrawAsLoadedOnes) {
  Make("red").AddComponent<SpriteRenderer>(Frame("red", 0));
  SpriteRenderer& green =
      Make("green", {0.5f, 0, 0}).AddComponent<SpriteRenderer>(Frame("green", 100));
  green.SetSortingOrder(1);
  Sprite missing = Frame("missing", 0);
  missing.texture = (dir_ / "nope.png").string();
  Make("missing", {-3, 0, 0}).AddComponent<SpriteRenderer>(missing);
  SDL_Surface* unused = SDL_CreateRGBSurfaceWithFormat(0, 4, 4, 32, SDL_PIXELFORMAT_RGBA32);
  IMG_SavePNG(unused, (dir_ / "unused.png").string().c_str());
  SDL_FreeSurface(unused);

  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  graphics->PrefetchSheets({dir_ / "sheet.png", dir_ / "nope.png", dir_ / "unused.png"});
  LogCapture log;
  world_.Draw(*graphics);
  world_.Draw(*graphics);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  ExpectPixel(*graphics, 500, 960, 0xff0000);
  ExpectPixel(*graphics, 580, 960, 0x00ff00);
  ExpectPixel(*graphics, 240, 960, 0x000080);  // the missing sheet drew nothing
}

// A sheet no frame draws for five seconds lets its texture go, and draws as before when
// it shows again; a sheet decoded ahead (the first screen's) is held; a missing sheet stays
// known as missing (logged once).
TEST_F(ScreenshotTest, ASheetNotDrawnAWhileIsLetGoAndLoadsAgain) {
  Clock::UseFake(1767225600);
  SpriteRenderer& red = Make("red").AddComponent<SpriteRenderer>(Frame("red", 0));
  Sprite missing = Frame("missing", 0);
  missing.texture = (dir_ / "nope.png").string();
  SpriteRenderer& gone = Make("missing", {-3, 0, 0}).AddComponent<SpriteRenderer>(missing);
  std::filesystem::copy_file(dir_ / "sheet.png", dir_ / "ahead.png",
                             std::filesystem::copy_options::overwrite_existing);
  Sprite ahead = Frame("ahead", 0);
  ahead.texture = (dir_ / "ahead.png").string();
  SpriteRenderer& held = Make("ahead", {3, 0, 0}).AddComponent<SpriteRenderer>(ahead);
  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  graphics->PrefetchSheets({dir_ / "ahead.png"});
  LogCapture log;
  world_.Draw(*graphics);
  EXPECT_EQ(graphics->SheetsHeld(), 2u);
  for (SpriteRenderer* r : {&red, &gone, &held}) r->SetEnabled(false);
  struct Step {
    double seconds;
    std::size_t held;
  };
  for (const Step step : {Step{4, 2}, Step{2, 1}}) {
    Clock::Advance(step.seconds);
    world_.Draw(*graphics);
    EXPECT_EQ(graphics->SheetsHeld(), step.held) << "after " << step.seconds << " s more";
  }
  for (SpriteRenderer* r : {&red, &gone, &held}) r->SetEnabled(true);
  world_.Draw(*graphics);
  EXPECT_EQ(graphics->SheetsHeld(), 2u);
  ExpectPixel(*graphics, 540, 960, 0xff0000);
  EXPECT_EQ(log.Count(LogLevel::Error), 1u);
  Clock::UseReal();
}

TEST_F(ScreenshotTest, WorldTextInLatinAndChinese) {
  TextMesh& text = Make("hp").AddComponent<TextMesh>("<color=#ffff00>88</color> 飞机");
  text.SetFontSize(1.0f);  // 100 design pixels
  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  LogCapture log;
  world_.Draw(*graphics);
  EXPECT_EQ(log.Count(LogLevel::Error), 0u);
  Vector2 latin = graphics->MeasureText("88", 100);
  Vector2 both = graphics->MeasureText("88 飞机", 100);
  EXPECT_GT(latin.x, 40);
  EXPECT_GT(both.x, latin.x + 150);  // two wide glyphs
  // Some yellow and some white pixels along the text's row.
  int yellow = 0, white = 0;
  for (int x = 300; x < 800; ++x) {
    for (int y = 930; y < 990; y += 3) {
      Color c = graphics->PixelAt(x, y);
      if (c.r > 0.9f && c.g > 0.9f && c.b < 0.3f) ++yellow;
      if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
    }
  }
  EXPECT_GT(yellow, 20);
  EXPECT_GT(white, 20);
}

TEST_F(ScreenshotTest, TurnedWorldTextRunsUpTheScreen) {
  TextMesh& text = Make("label").AddComponent<TextMesh>("MMMMMMMM");
  text.SetFontSize(0.6f);
  text.GetTransform().SetEulerAngles({0, 0, 90});
  auto graphics = SdlGraphics::CreateOffscreen();
  ASSERT_TRUE(graphics);
  world_.Draw(*graphics);
  // Painted pixels spread along y through the anchor (540, 960), not along x.
  Rect ink{1e9f, 1e9f, 0, 0};
  float maxX = -1, maxY = -1;
  for (int y = 600; y < 1320; y += 2) {
    for (int x = 200; x < 880; x += 2) {
      Color c = graphics->PixelAt(x, y);
      if (c.r > 0.8f && c.g > 0.8f) {
        ink.x = std::min(ink.x, float(x));
        ink.y = std::min(ink.y, float(y));
        maxX = std::max(maxX, float(x));
        maxY = std::max(maxY, float(y));
      }
    }
  }
  ASSERT_GT(maxY, 0);
  EXPECT_GT(maxY - ink.y, 250);  // eight wide letters of 60 pixels
  EXPECT_LT(maxX - ink.x, 90);   // one line high
  EXPECT_NEAR((maxY + ink.y) / 2, 960, 20);
}

}  // namespace
}  // namespace engine::test
