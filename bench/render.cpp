// A frame of 500 world sprites and 200 UI elements (images and texts), drawn headless
// into memory with the software renderer, and the same frame only recorded (sorting
// and draw-list building without pixels); particle stepping.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Letterbox.h"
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

// N world sprites from the aircraft sheet drawn by the engine (sorting, the draw list,
// SdlGraphics) beside a bare SDL loop that clears the same 540x960 software target and
// calls SDL_RenderCopyF for the same sprites at the same places.
class SpriteField {
 public:
  explicit SpriteField(int count) {
    Scene::SetActive(&scene_);
    scene_.CreateObject("MainCamera")
        .AddComponent<Camera>()
        .GetTransform()
        .SetPosition({0, 0, -10});
    for (int i = 0; i < count; ++i) {
      const Sprite* sprite =
          SpriteSets::Find("Sprite/sprites_plane/plane_" + std::to_string(i % 50 + 1));
      GameObject& object = scene_.CreateObject("sprite");
      object.GetTransform().SetPosition(
          {float(i % 20) * 0.5f - 5, float(i / 20 % 26) * 0.7f - 9, 0});
      object.AddComponent<SpriteRenderer>(sprite ? *sprite : Sprite{}).SetSortingOrder(i % 7);
    }
  }
  ~SpriteField() { Scene::SetActive(nullptr); }

 private:
  Scene scene_;
};

constexpr int kSpriteTargetWidth = 540;

void BM_SpriteDraw(benchmark::State& state) {
  SpriteField field(static_cast<int>(state.range(0)));
  RenderWorld world;
  auto graphics = SdlGraphics::CreateOffscreen(kSpriteTargetWidth, kSpriteTargetWidth * 16 / 9);
  world.Draw(*graphics);  // the sheet decoded once
  for (auto _ : state) world.Draw(*graphics);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpriteDraw)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

void BM_SpriteDrawRaw(benchmark::State& state) {
  // What the engine draws, recorded once: sprite rectangles and design-pixel boxes.
  std::vector<std::pair<SDL_Rect, SDL_FRect>> copies;
  std::string sheet;
  {
    SpriteField field(static_cast<int>(state.range(0)));
    RenderWorld world;
    RecordingGraphics recorded;
    world.Draw(recorded);
    const Letterbox box = Letterbox::Fit(kSpriteTargetWidth, kSpriteTargetWidth * 16 / 9);
    for (const auto& c : recorded.Commands()) {
      if (c.kind != RecordingGraphics::Command::Kind::Image || c.sprite.empty()) continue;
      const Sprite* sprite = SpriteSets::Find("Sprite/sprites_plane/" + c.sprite);
      if (!sprite) continue;
      sheet = sprite->texture;
      const Rect& r = sprite->rect;
      const Vector2 at = box.ToOutput(c.image.center - c.image.size / 2);
      copies.push_back(
          {SDL_Rect{int(r.x), int(r.y), int(r.width), int(r.height)},
           SDL_FRect{at.x, at.y, c.image.size.x * box.scale, c.image.size.y * box.scale}});
    }
  }
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(
      0, kSpriteTargetWidth, kSpriteTargetWidth * 16 / 9, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Texture* texture = nullptr;
  if (SDL_Surface* loaded = IMG_Load(sheet.c_str())) {
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    texture = SDL_CreateTextureFromSurface(renderer, argb);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_FreeSurface(argb);
    SDL_FreeSurface(loaded);
  }
  if (!texture) {
    state.SkipWithError("cannot load the sprite sheet");
    return;
  }
  for (auto _ : state) {
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const auto& [src, dst] : copies) SDL_RenderCopyF(renderer, texture, &src, &dst);
    SDL_RenderFlush(renderer);
  }
  state.counters["copies"] = static_cast<double>(copies.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(target);
}
BENCHMARK(BM_SpriteDrawRaw)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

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
