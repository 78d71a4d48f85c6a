// The demo scene renders the same headless (software image in memory) and in a window
// (whatever video driver runs: dummy under ctest, X11 under Xvfb), with the software
// renderer pinned by SDL_RENDER_DRIVER=software.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>

#include "DemoScene.h"
#include "RenderFixture.h"
#include "engine/base/Log.h"
#include "engine/render/FrameFilter.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/TextMesh.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/Window.h"
#include "engine/render/WindowLoop.h"
#include "engine/ui/Canvas.h"

namespace engine::test {
namespace {

class DemoSceneTest : public RenderTest {
 protected:
  DemoSceneTest() {
    SpriteSets::ResetForTests();
    Canvas::SetScreenSize(Canvas::kReferenceResolution);
  }
  ~DemoSceneTest() override { SpriteSets::ResetForTests(); }

  void Build() {
    LogCapture log;
    ASSERT_NE(BuildDemoScene(scene_), nullptr);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    // A few frames: layout groups place the list in LateUpdate, the burst spreads.
    for (int i = 0; i < 12; ++i) {
      scene_.RunStartAndUpdate();
      scene_.RunLateUpdate();
      world_.Step(1 / 60.0f, 1 / 60.0f);
    }
  }

  static int DifferingPixels(const PixelImage& a, const PixelImage& b, int tolerance) {
    int differing = 0;
    for (std::size_t i = 0; i + 3 < a.rgba.size() && i + 3 < b.rgba.size(); i += 4) {
      for (std::size_t c = 0; c < 3; ++c) {
        if (std::abs(int(a.rgba[i + c]) - int(b.rgba[i + c])) > tolerance) {
          ++differing;
          break;
        }
      }
    }
    return differing;
  }

  RenderWorld world_;
};

TEST_F(DemoSceneTest, HeadlessFramesRepeatExactly) {
  Build();
  auto first = SdlGraphics::CreateOffscreen(540, 960);
  auto second = SdlGraphics::CreateOffscreen(540, 960);
  ASSERT_TRUE(first && second);
  world_.Draw(*first);
  world_.Draw(*second);
  PixelImage a = first->Capture(), b = second->Capture();
  EXPECT_EQ(DifferingPixels(a, b, 0), 0);
  // Something of each part shows: the button's green, the title's yellow, the list panel.
  const Color button = a.At(270, 850);
  EXPECT_GT(button.g, 0.3f);  // the button, a deep green
  EXPECT_GT(button.g, button.r + 0.15f);
  int yellow = 0;
  for (int x = 100; x < 440; ++x) {
    Color c = a.At(x, 70);
    if (c.r > 0.9f && c.g > 0.75f && c.b < 0.4f) ++yellow;
  }
  EXPECT_GT(yellow, 5);
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("skymerge_demo_" + std::to_string(::getpid()) + ".png");
  EXPECT_TRUE(SaveScreenshot(world_, file.string(), 540, 960));
  EXPECT_GT(std::filesystem::file_size(file), 1000u);
  std::filesystem::remove(file);
}

TEST_F(DemoSceneTest, WindowShowsWhatTheHeadlessImageShows) {
  WindowOptions options;
  options.renderDriver = "software";
  auto window = Window::Open(options);
  if (!window) GTEST_SKIP() << "no video driver";
  auto* graphics = dynamic_cast<SdlGraphics*>(&window->GetGraphics());
  ASSERT_NE(graphics, nullptr);
  Build();
  window->Poll();
  graphics->CaptureNextFrame();
  world_.Draw(*graphics);
  PixelImage shown = graphics->Capture();
  ASSERT_EQ(shown.width, 540);
  ASSERT_EQ(shown.height, 960);
  auto offscreen = SdlGraphics::CreateOffscreen(540, 960);
  world_.Draw(*offscreen);
  PixelImage headless = offscreen->Capture();
  // Identical but for a few edge pixels of blended text.
  EXPECT_LT(DifferingPixels(shown, headless, 3), 540 * 960 / 1000);
}

// Sheets the window is told the first frame draws decode first, the others once it is
// shown; either way every frame shows what the headless image shows: a first frame that
// draws sheets it was not told about, and frames that take sheets decoded after it.
TEST_F(DemoSceneTest, WindowFramesAreTheSameWhicheverSheetsDecodeFirst) {
  Build();
  auto offscreen = SdlGraphics::CreateOffscreen(540, 960);
  world_.Draw(*offscreen);
  const PixelImage headless = offscreen->Capture();
  struct Case {
    std::vector<std::string> first;
    bool emptyFirstFrame;
    const char* what;
  };
  const Case cases[] = {{{}, false, "all sheets at once"},
                        {{"Sprite/no_such_sheet"}, false, "drawn before their turn"},
                        {{"Sprite/no_such_sheet"}, true, "decoded after the first frame"}};
  for (const Case& c : cases) {
    WindowOptions options;
    options.renderDriver = "software";
    options.firstSheets = c.first;
    auto window = Window::Open(options);
    if (!window) GTEST_SKIP() << "no video driver";
    auto* graphics = dynamic_cast<SdlGraphics*>(&window->GetGraphics());
    ASSERT_NE(graphics, nullptr);
    if (c.emptyFirstFrame) {
      graphics->Begin(Color::Black());
      graphics->End();
    }
    for (int frame = 1; frame <= 2; ++frame) {
      window->Poll();
      graphics->CaptureNextFrame();
      world_.Draw(*graphics);
      EXPECT_LT(DifferingPixels(graphics->Capture(), headless, 3), 540 * 960 / 1000)
          << c.what << ", frame " << frame;
    }
  }
}

// Small changes redraw only their area over the frame kept from before; each frame
// still shows what a whole frame drawn headless shows.
TEST_F(DemoSceneTest, WindowFramesRedrawnInPartShowWhatAWholeFrameShows) {
  WindowOptions options;
  options.renderDriver = "software";
  auto window = Window::Open(options);
  if (!window) GTEST_SKIP() << "no video driver";
  auto* graphics = dynamic_cast<SdlGraphics*>(&window->GetGraphics());
  ASSERT_NE(graphics, nullptr);
  Build();
  GameObject* plane = scene_.Find("Demo/plane");
  GameObject* hp = scene_.Find("Demo/cube/hp");
  ASSERT_TRUE(plane && hp);
  FrameFilter filter(*graphics);
  auto offscreen = SdlGraphics::CreateOffscreen(540, 960);
  const std::function<void()> changes[] = {
      [] {},
      [&] { plane->GetTransform().Translate({0.3f, 0.2f, 0}); },
      [&] { plane->GetTransform().Translate({0.3f, 0.2f, 0}); },
      [&] { hp->GetComponent<TextMesh>()->SetText("7"); },
      [&] { plane->GetTransform().SetEulerAngles({0, 0, 30}); },
  };
  int frame = 0;
  for (const auto& change : changes) {
    change();
    window->Poll();
    graphics->CaptureNextFrame();
    world_.Draw(filter);
    world_.Draw(*offscreen);
    EXPECT_LT(DifferingPixels(graphics->Capture(), offscreen->Capture(), 3), 540 * 960 / 1000)
        << "frame " << frame;
    ++frame;
  }
  EXPECT_EQ(filter.FramesPassed(), 5u);
  EXPECT_EQ(filter.FramesPartial(), 4u) << "the window's own image keeps each frame";
}

}  // namespace
}  // namespace engine::test
