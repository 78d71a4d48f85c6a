// A frame of 500 world sprites and 200 UI elements (images and texts), drawn headless
// into memory with the software renderer, and the same frame only recorded (sorting
// and draw-list building without pixels); particle stepping.
#include <benchmark/benchmark.h>

#include <string>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderWorld.h"
#include "engine/render/SdlGraphics.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {
using namespace engine;

class BusyScene {
 public:
  BusyScene() {
    Scene::SetActive(&scene_);
    scene_.CreateObject("MainCamera")
        .AddComponent<Camera>()
        .GetTransform()
        .SetPosition({0, 0, -10});
    for (int i = 0; i < 500; ++i) {
      const Sprite* sprite =
          SpriteSets::Find("Sprite/sprites_plane/plane_" + std::to_string(i % 50 + 1));
      GameObject& object = scene_.CreateObject("sprite");
      object.GetTransform().SetPosition({float(i % 20) * 0.5f - 5, float(i / 20) * 0.7f - 9, 0});
      auto& renderer = object.AddComponent<SpriteRenderer>(sprite ? *sprite : Sprite{});
      renderer.SetSortingOrder(i % 7);
    }
    GameObject& canvasObject = scene_.CreateObject("Canvas");
    Canvas& canvas = canvasObject.AddComponent<Canvas>();
    canvas.FitToScreen();
    for (int i = 0; i < 200; ++i) {
      GameObject& object = scene_.CreateObject("ui", &canvasObject.GetTransform());
      RectTransform& rect = RectTransform::Ensure(object);
      rect.SetAnchors({0, 0}, {0, 0});
      rect.SetSizeDelta({160, 60});
      rect.SetAnchoredPosition({float(i % 6) * 180 + 90, float(i / 6) * 58 + 30});
      if (i % 2 == 0) {
        object.AddComponent<Image>("Sprite/sprite_ui/button_green").SetType(ImageType::Sliced);
      } else {
        object.AddComponent<Text>("Gold " + std::to_string(i * 137) + " 金币").SetFontSize(28);
      }
    }
  }
  ~BusyScene() { Scene::SetActive(nullptr); }

 private:
  Scene scene_;
};

// Argument: the image width (height is 16:9 of it): the design size and half of it.
void BM_FrameSoftware(benchmark::State& state) {
  BusyScene scene;
  RenderWorld world;
  int width = int(state.range(0));
  auto graphics = SdlGraphics::CreateOffscreen(width, width * 16 / 9);
  for (auto _ : state) world.Draw(*graphics);
}
BENCHMARK(BM_FrameSoftware)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond);

void BM_FrameRecorded(benchmark::State& state) {
  BusyScene scene;
  RenderWorld world;
  RecordingGraphics graphics;
  for (auto _ : state) world.Draw(graphics);
}
BENCHMARK(BM_FrameRecorded)->Unit(benchmark::kMicrosecond);

void BM_ParticleStep(benchmark::State& state) {
  Scene scene;
  Scene::SetActive(&scene);
  ParticleSettings settings;
  settings.loop = true;
  settings.burstCount = 0;
  settings.ratePerSecond = 200;
  settings.lifetimeSeconds = 0.5f;
  for (int i = 0; i < 20; ++i) scene.CreateObject("fx").AddComponent<ParticleSystem>(settings);
  RenderWorld world;
  for (int i = 0; i < 60; ++i) world.Step(1 / 60.0f, 1 / 60.0f);  // warm: about 100 alive each
  for (auto _ : state) world.Step(1 / 60.0f, 1 / 60.0f);
  Scene::SetActive(nullptr);
}
BENCHMARK(BM_ParticleStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
