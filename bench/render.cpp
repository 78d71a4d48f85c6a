// A frame of 500 world sprites and 200 UI elements (images and texts), drawn headless
// into memory with the software renderer, and the same frame only recorded (sorting
// and draw-list building without pixels); particle stepping.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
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
// SdlGraphics) beside bare SDL loops into the same 540x960 software target: one that
// calls SDL_RenderCopyF for the same sprites at the same places, scaling every copy, and
// one that does what SdlGraphics does on the software renderer, each distinct image
// stretched once to its size on screen (ahead, as its cache holds them) and copied 1:1.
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
constexpr int kSpriteTargetHeight = kSpriteTargetWidth * 16 / 9;

void BM_SpriteDraw(benchmark::State& state) {
  SpriteField field(static_cast<int>(state.range(0)));
  RenderWorld world;
  auto graphics = SdlGraphics::CreateOffscreen(kSpriteTargetWidth, kSpriteTargetHeight);
  // The sheet decoded at the first frame, the stretched copies kept from the second.
  world.Draw(*graphics);
  world.Draw(*graphics);
  for (auto _ : state) world.Draw(*graphics);
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpriteDraw)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// What the engine draws for a SpriteField, recorded once: the sheet, the background, and
// each copy's sprite rectangle and box in output pixels; and the software target.
class RawSprites {
 public:
  explicit RawSprites(int count) {
    SpriteField field(count);
    RenderWorld world;
    RecordingGraphics recorded;
    world.Draw(recorded);
    const Color background = Camera::Main()->BackgroundColor();
    auto byte = [](float v) { return Uint8(std::lround(v * 255)); };
    background_ = {byte(background.r), byte(background.g), byte(background.b), 255};
    const Letterbox box = Letterbox::Fit(kSpriteTargetWidth, kSpriteTargetHeight);
    for (const auto& c : recorded.Commands()) {
      if (c.kind != RecordingGraphics::Command::Kind::Image || c.sprite.empty()) continue;
      const Sprite* sprite = SpriteSets::Find("Sprite/sprites_plane/" + c.sprite);
      if (!sprite) continue;
      sheet_ = sprite->texture;
      const Rect& r = sprite->rect;
      const Vector2 at = box.ToOutput(c.image.center - c.image.size / 2);
      copies.push_back(
          {SDL_Rect{int(r.x), int(r.y), int(r.width), int(r.height)},
           SDL_FRect{at.x, at.y, c.image.size.x * box.scale, c.image.size.y * box.scale}});
    }
    target_ = SDL_CreateRGBSurfaceWithFormat(0, kSpriteTargetWidth, kSpriteTargetHeight, 32,
                                             SDL_PIXELFORMAT_ARGB8888);
    renderer = SDL_CreateSoftwareRenderer(target_);
    if (SDL_Surface* loaded = IMG_Load(sheet_.c_str())) {
      SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
      texture = SDL_CreateTextureFromSurface(renderer, argb);
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
      SDL_FreeSurface(argb);
      SDL_FreeSurface(loaded);
    }
  }
  ~RawSprites() {
    if (texture) SDL_DestroyTexture(texture);
    if (renderer) SDL_DestroyRenderer(renderer);
    if (target_) SDL_FreeSurface(target_);
  }
  RawSprites(const RawSprites&) = delete;
  RawSprites& operator=(const RawSprites&) = delete;

  void Clear(SDL_Color color) {
    SDL_SetRenderDrawColor(renderer, color.r, color.g, color.b, 255);
    SDL_RenderClear(renderer);
  }
  // The camera's, which the engine fills the frame with.
  SDL_Color Background() const { return background_; }
  const SDL_Surface& Target() const { return *target_; }

  std::vector<std::pair<SDL_Rect, SDL_FRect>> copies;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;  // the sheet; nullptr when it did not load

 private:
  std::string sheet_;
  SDL_Color background_{0, 0, 0, 255};
  SDL_Surface* target_ = nullptr;
};

void BM_SpriteDrawRaw(benchmark::State& state) {
  RawSprites raw(static_cast<int>(state.range(0)));
  if (!raw.texture) {
    state.SkipWithError("cannot load the sprite sheet");
    return;
  }
  for (auto _ : state) {
    raw.Clear({0, 0, 0, 255});
    for (const auto& [src, dst] : raw.copies)
      SDL_RenderCopyF(raw.renderer, raw.texture, &src, &dst);
    SDL_RenderFlush(raw.renderer);
  }
  state.counters["copies"] = static_cast<double>(raw.copies.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_SpriteDrawRaw)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

// A stretched image and where it goes, in whole output pixels.
struct StretchedCopy {
  SDL_Texture* image;
  SDL_Rect to;
};

void DrawStretched(RawSprites& raw, const std::vector<StretchedCopy>& copies) {
  raw.Clear(raw.Background());
  for (const StretchedCopy& c : copies) {
    const SDL_Rect from{0, 0, c.to.w, c.to.h};
    SDL_RenderCopy(raw.renderer, c.image, &from, &c.to);
  }
  SDL_RenderFlush(raw.renderer);
}

void BM_SpriteDrawRawStretched(benchmark::State& state) {
  const int count = static_cast<int>(state.range(0));
  RawSprites raw(count);
  if (!raw.texture) {
    state.SkipWithError("cannot load the sprite sheet");
    return;
  }
  // Each distinct image stretched once to its box in whole output pixels (truncated, as
  // the software renderer takes a float box), written, not blended; copied 1:1, blended.
  std::map<std::tuple<int, int, int, int, int, int>, SDL_Texture*> stretched;
  const auto release = [&] {
    for (auto& [key, image] : stretched) SDL_DestroyTexture(image);
  };
  std::vector<StretchedCopy> copies;
  for (const auto& [src, dst] : raw.copies) {
    const SDL_Rect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    SDL_Texture*& image = stretched[{src.x, src.y, src.w, src.h, to.w, to.h}];
    if (!image) {
      image = SDL_CreateTexture(raw.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                to.w, to.h);
      const SDL_Rect whole{0, 0, to.w, to.h};
      SDL_SetTextureBlendMode(raw.texture, SDL_BLENDMODE_NONE);
      const bool made = image && SDL_SetRenderTarget(raw.renderer, image) == 0 &&
                        SDL_RenderCopy(raw.renderer, raw.texture, &src, &whole) == 0;
      SDL_SetRenderTarget(raw.renderer, nullptr);
      SDL_SetTextureBlendMode(raw.texture, SDL_BLENDMODE_BLEND);
      if (!made) {
        release();
        state.SkipWithError("cannot stretch a sprite");
        return;
      }
      SDL_SetTextureBlendMode(image, SDL_BLENDMODE_BLEND);
    }
    copies.push_back({image, to});
  }
  // The engine's frame of the same field, pixel for pixel: else the two do not compare.
  {
    SpriteField field(count);
    RenderWorld world;
    auto graphics = SdlGraphics::CreateOffscreen(kSpriteTargetWidth, kSpriteTargetHeight);
    world.Draw(*graphics);
    world.Draw(*graphics);
    DrawStretched(raw, copies);
    const PixelImage engine = graphics->Capture();
    const SDL_Surface& target = raw.Target();
    std::vector<uint8_t> rgba(std::size_t(target.w) * std::size_t(target.h) * 4);
    SDL_ConvertPixels(target.w, target.h, target.format->format, target.pixels, target.pitch,
                      SDL_PIXELFORMAT_RGBA32, rgba.data(), target.w * 4);
    if (engine.width != target.w || engine.height != target.h || rgba != engine.rgba) {
      release();
      state.SkipWithError("the bare frame differs from the engine's");
      return;
    }
  }
  for (auto _ : state) DrawStretched(raw, copies);
  state.counters["copies"] = static_cast<double>(copies.size());
  state.counters["images"] = static_cast<double>(stretched.size());
  state.SetItemsProcessed(state.iterations() * state.range(0));
  release();
}
BENCHMARK(BM_SpriteDrawRawStretched)->Arg(500)->Arg(2000)->Unit(benchmark::kMicrosecond);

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
