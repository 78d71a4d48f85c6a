#include "engine/render/SdlGraphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>
#include <optional>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <unordered_set>

#include "engine/base/Clock.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Letterbox.h"
#include "engine/resources/Resources.h"

namespace engine {
namespace {

// SDL2_image and the codecs under it (libtiff, libwebp, libjpeg, ...) are loaded at the
// first image, not by the program's loader; a window starts the load on a thread of its
// own before it connects to the display (PreloadImageLibrary).
struct ImageLibrary {
  decltype(&IMG_Init) Init = nullptr;
  decltype(&IMG_Load) Load = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

struct LoadedImageLibrary {
  const ImageLibrary* library = nullptr;  // nullptr: not loaded, see `error`
  std::string error;
};

LoadedImageLibrary LoadImageLibrary() {
  void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    const char* why = dlerror();
    return {nullptr, std::string("cannot load SDL2_image: ") + (why ? why : "unknown")};
  }
  static ImageLibrary library;
  bool complete = true;
  auto bind = [&](auto& function, const char* name) {
    function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(dlsym(handle, name));
    if (!function) complete = false;
  };
  bind(library.Init, "IMG_Init");
  bind(library.Load, "IMG_Load");
  bind(library.SavePNG, "IMG_SavePNG");
  if (!complete) return {nullptr, "SDL2_image lacks a function the renderer needs"};
  library.Init(IMG_INIT_PNG);  // here, not in the decoders' first loads at once
  return {&library, ""};
}

// Main thread only.
std::shared_future<LoadedImageLibrary>& ImageLibraryLoading() {
  static std::shared_future<LoadedImageLibrary> loading;
  return loading;
}

// The library, loaded now unless a preload started it; nullptr (logged once) when it
// cannot be loaded. Main thread only: decoders get it from the thread that starts them.
const ImageLibrary* Images() {
  if (!ImageLibraryLoading().valid()) {
    ImageLibraryLoading() = std::async(std::launch::deferred, LoadImageLibrary).share();
  }
  const LoadedImageLibrary& loaded = ImageLibraryLoading().get();
  static bool logged = false;
  if (!loaded.library && !logged) {
    logged = true;
    Log::Error("SdlGraphics: " + loaded.error);
  }
  return loaded.library;
}

std::filesystem::path& FontFile() {
  static std::filesystem::path file = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";
  return file;
}

// std::lround for the values pixels and colour bytes take, without a call: the whole
// part, one more away from zero from a half on (v minus its whole part is exact).
long Round(float v) {
  if (!(std::fabs(v) < 1e9f)) return std::lround(v);
  const long whole = long(v);
  const float rest = v - float(whole);
  return rest >= 0.5f ? whole + 1 : rest <= -0.5f ? whole - 1 : whole;
}

SDL_Color ToSdl(Color c) {
  if (c.r == 1 && c.g == 1 && c.b == 1 && c.a == 1) return {255, 255, 255, 255};  // most draws
  auto byte = [](float v) { return Uint8(Round(Clamp01(v) * 255)); };
  return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

// One UTF-8 code point starting at text[i]; returns its length in bytes.
std::size_t CodePoint(std::string_view text, std::size_t i, uint32_t& cp) {
  unsigned char c = static_cast<unsigned char>(text[i]);
  std::size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  if (i + n > text.size()) n = 1;
  cp = n == 1 ? c : c & (0xff >> (n + 1));
  for (std::size_t k = 1; k < n; ++k)
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3f);
  return n;
}

// CJK text may break between any two characters.
bool IsWide(uint32_t cp) {
  return cp >= 0x2e80;
}

struct Token {
  std::string text;
  bool space = false;
  bool newline = false;
};

// Words, single spaces, single wide characters and line breaks.
std::vector<Token> Tokenize(std::string_view text) {
  std::vector<Token> tokens;
  std::string word;
  auto flush = [&] {
    if (!word.empty()) tokens.push_back({std::move(word)});
    word.clear();
  };
  for (std::size_t i = 0; i < text.size();) {
    uint32_t cp;
    std::size_t n = CodePoint(text, i, cp);
    std::string_view piece = text.substr(i, n);
    if (cp == '\n') {
      flush();
      tokens.push_back({"", false, true});
    } else if (cp == ' ') {
      flush();
      tokens.push_back({" ", true});
    } else if (IsWide(cp)) {
      flush();
      tokens.push_back({std::string(piece)});
    } else {
      word += piece;
    }
    i += n;
  }
  flush();
  return tokens;
}

}  // namespace

// A sheet no frame has drawn for this long lets its texture go.
constexpr double kSheetIdleSeconds = 5;
// A stretched copy of a sprite (SdlGraphics::Impl::Stretched) no frame has drawn for this
// long goes; so do the least recently drawn while they hold more than kStretchedBytes.
// One larger than kStretchedLargest is stretched at each draw (a scrolled backdrop's
// source moves on every frame or so).
constexpr double kStretchedIdleSeconds = 3;
constexpr std::size_t kStretchedBytes = std::size_t(4) << 20;
constexpr std::size_t kStretchedLargest = std::size_t(1) << 20;

struct SdlGraphics::Impl {
  SDL_Renderer* renderer = nullptr;
  SDL_Surface* surface = nullptr;  // offscreen only
  bool ownsRenderer = false;
  Letterbox box;  // set with SetBox
  SDL_Rect design = DesignPixelsOf(box);
  uint64_t frame = 0;

  // A sheet's texture, and when it was last drawn: a sheet no frame draws is let go
  // (SheetIdleSeconds) and loads again when next drawn.
  struct Sheet {
    SDL_Texture* texture = nullptr;  // nullptr: failed to load (kept, not tried again)
    uint64_t wholeFrame = 0;         // `wholeFrames` when last drawn
    double seconds = 0;              // Clock::MonotonicSeconds() when last drawn
    bool kept = false;               // decoded ahead (the first screen's sheets): held for the run
  };
  std::unordered_map<std::string, Sheet> textures;
  uint64_t wholeFrames = 0;  // whole frames begun
  double frameSeconds = 0;   // Clock::MonotonicSeconds() at the frame's beginning
  // Sheets decoding on worker threads, by resolved file; taken by the first draw.
  std::unordered_map<std::string, std::future<SDL_Surface*>> pending;
  // One font each for regular and bold text, set to the size each text asks for (a
  // font a size kept some 200 KiB of tables and caches apiece, 10 MiB in all).
  TTF_Font* fonts[2] = {nullptr, nullptr};
  int fontSizes[2] = {0, 0};  // output pixels
  // MeasureText's answers in output pixels, by size and text: measuring does not move the
  // font from size to size every frame.
  std::unordered_map<std::string, std::pair<int, int>> measured;
  bool fontFailed = false;
  bool ttfStarted = false;  // SDL_ttf counts starts; quit only what we started

  // A window draws its frames into `canvas` (output size), copied to the window at End,
  // so that the next frame may redraw a part of it (BeginPartial). With SDL's software
  // renderer the window's own image keeps the last frame: no canvas.
  bool softwareWindow = false;
  SDL_Texture* canvas = nullptr;
  int canvasW = 0, canvasH = 0;  // of the frame kept
  bool canvasShown = false;      // holds the last frame shown
  bool keepNext = false;         // a partial frame was asked for: keep the next whole one
  bool toCanvas = false;         // this frame draws into it
  bool partial = false;          // this frame redraws `partialClip` only (output pixels)
  SDL_Rect partialClip{};
  bool clippedOut = false;  // the current clip leaves nothing to draw

  struct Piece {
    SDL_Texture* texture = nullptr;
    float x = 0;  // from the line's start, output pixels
    int w = 0, h = 0;
    SDL_Color color{};
  };
  struct Line {
    std::vector<Piece> pieces;
    float width = 0;
  };
  struct Layout {
    std::vector<Line> lines;
    int lineSkip = 0;
    uint64_t usedFrame = 0;
  };
  std::unordered_map<std::string, Layout> layouts;

  // The offscreen layer of BeginLayer, the output's size, kept between frames.
  SDL_Texture* layer = nullptr;
  int layerW = 0, layerH = 0;
  bool inLayer = false;

  // SDL's software renderer clips a scaled copy by cutting its source rect in proportion
  // and rounding it to whole texels, then stretches what is left over what is left of the
  // destination: an image that a partial frame's edge cuts is sampled up to a texel apart
  // from the whole frame's. So on it a scaled copy is never clipped: the source is
  // stretched once, unclipped, to the copy's size in output pixels, and that is copied
  // pixel for pixel (which clips exactly), in whole and partial frames alike.
  struct StretchKey {
    SDL_Texture* sheet = nullptr;
    SDL_Rect src{};
    int w = 0, h = 0;
    bool operator==(const StretchKey& o) const {
      return sheet == o.sheet && src.x == o.src.x && src.y == o.src.y && src.w == o.src.w &&
             src.h == o.src.h && w == o.w && h == o.h;
    }
  };
  struct StretchHash {
    std::size_t operator()(const StretchKey& k) const {
      std::size_t h = std::hash<const void*>()(k.sheet);
      for (int v : {k.src.x, k.src.y, k.src.w, k.src.h, k.w, k.h}) {
        h = h * 1000003u ^ std::hash<int>()(v);
      }
      return h;
    }
  };
  struct Stretched {
    SDL_Texture* texture = nullptr;
    std::size_t bytes = 0;
    uint64_t frame = 0;  // `frame` when last drawn
    double seconds = 0;  // frameSeconds when last drawn
  };
  std::unordered_map<StretchKey, Stretched, StretchHash> stretched;
  std::size_t stretchedBytes = 0;
  // Stretches drawn in one frame only so far (no texture of their own): drawn into
  // `scratch`, the size of the largest of them.
  std::unordered_map<StretchKey, Stretched, StretchHash> seen;
  SDL_Texture* scratch = nullptr;
  int scratchW = 0, scratchH = 0;
  double scratchSeconds = 0;

  ~Impl() {
    for (auto& [key, copy] : stretched) SDL_DestroyTexture(copy.texture);
    if (scratch) SDL_DestroyTexture(scratch);
    if (layer) SDL_DestroyTexture(layer);
    for (auto& [file, decoding] : pending) {
      if (SDL_Surface* decoded = decoding.get()) SDL_FreeSurface(decoded);
    }
    for (auto& [key, layout] : layouts) DestroyLayout(layout);
    for (auto& [path, sheet] : textures) {
      if (sheet.texture) SDL_DestroyTexture(sheet.texture);
    }
    for (TTF_Font* font : fonts) {
      if (font) TTF_CloseFont(font);
    }
    if (canvas) SDL_DestroyTexture(canvas);
    if (ownsRenderer && renderer) SDL_DestroyRenderer(renderer);
    if (surface) SDL_FreeSurface(surface);
    if (ttfStarted) TTF_Quit();
  }

  static void DestroyLayout(Layout& layout) {
    for (Line& line : layout.lines) {
      for (Piece& piece : line.pieces) SDL_DestroyTexture(piece.texture);
    }
  }

  SDL_FRect ToOutput(Rect r) const {
    Vector2 p = box.ToOutput({r.x, r.y});
    return {p.x, p.y, r.width * box.scale, r.height * box.scale};
  }

  SDL_Texture* Texture(const std::string& path) {
    auto found = textures.find(path);
    if (found != textures.end()) {
      found->second.wholeFrame = wholeFrames;
      found->second.seconds = frameSeconds;
      return found->second.texture;
    }
    std::filesystem::path file = path;
    // A sheet is a file path, or a resource path ("Sprite/sprites_plane") under the assets.
    if (file.is_relative() && !std::filesystem::exists(file)) {
      if (auto resolved = Resources::ResolveFile(path, {".png"})) file = *resolved;
    }
    SDL_Texture* texture = nullptr;
    SDL_Surface* argb = nullptr;
    bool kept = false;
    if (auto decoding = pending.find(file.lexically_normal().string()); decoding != pending.end()) {
      argb = decoding->second.get();
      pending.erase(decoding);
      // The home screen's sheets: letting them go would decode them again, on this
      // thread, at every return home.
      kept = true;
    } else {
      argb = Decode(file, Images(), SheetFormat(Software()));
    }
    if (argb) {
      texture = SDL_CreateTextureFromSurface(renderer, argb);
      SDL_FreeSurface(argb);
    }
    if (!texture) {
      Log::Error("SdlGraphics: cannot load sprite sheet \"" + path + "\": " + IMG_GetError());
    } else {
      SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    }
    textures.emplace(path, Sheet{texture, wholeFrames, Clock::MonotonicSeconds(), kept});
    return texture;
  }

  // Lets go of the sheets not drawn since the last whole frame began (which drew all
  // that showed; a sheet shown since was drawn by the partial frame that showed it) and
  // not for SheetIdleSeconds.
  void ReleaseIdleSheets() {
    const double now = Clock::MonotonicSeconds();
    for (auto it = textures.begin(); it != textures.end();) {
      const Sheet& sheet = it->second;
      if (sheet.texture && !sheet.kept && sheet.wholeFrame < wholeFrames &&
          now - sheet.seconds > kSheetIdleSeconds) {
        ReleaseStretched(
            [&](const StretchKey& key, const Stretched&) { return key.sheet == sheet.texture; });
        for (auto drawn = seen.begin(); drawn != seen.end();) {
          drawn = drawn->first.sheet == sheet.texture ? seen.erase(drawn) : std::next(drawn);
        }
        SDL_DestroyTexture(sheet.texture);
        it = textures.erase(it);
      } else {
        ++it;
      }
    }
  }

  // Sheets go to SDL's software renderer: offscreen, or a window's when it has no GL.
  bool Software() const { return surface != nullptr || softwareWindow; }

  // Copies `src` of `texture` over `dst`, output pixels, tinted by `color`: the colour
  // and alpha set on it.
  void Copy(SDL_Texture* texture, const SDL_Rect& src, const SDL_FRect& dst, SDL_Color color) {
    if (!Software()) {
      SDL_RenderCopyF(renderer, texture, &src, &dst);
      return;
    }
    // Whole pixels as the software renderer takes them (truncated).
    const SDL_Rect to{int(dst.x), int(dst.y), int(dst.w), int(dst.h)};
    if (to.w <= 0 || to.h <= 0) return;
    if (to.w == src.w && to.h == src.h) {
      SDL_RenderCopy(renderer, texture, &src, &to);
      return;
    }
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    if (SDL_RenderIsClipEnabled(renderer) == SDL_TRUE && !SDL_HasIntersection(&to, &clip)) return;
    // A copy far larger than the screen is left to SDL, not stretched whole.
    const SDL_Rect screen = DesignPixels();
    const bool huge = int64_t(to.w) * to.h > 4 * int64_t(screen.w) * screen.h;
    SDL_Texture* copy = huge ? nullptr : StretchedCopy(texture, src, to.w, to.h);
    if (!copy) {
      SDL_RenderCopy(renderer, texture, &src, &to);
      return;
    }
    SDL_SetTextureColorMod(copy, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(copy, color.a);
    const SDL_Rect from{0, 0, to.w, to.h};
    SDL_RenderCopy(renderer, copy, &from, &to);
  }

  // `src` of `texture` stretched to w x h, at the top left of the texture returned (null
  // if it cannot be made). A stretch drawn for the first time is drawn into the scratch
  // texture, and kept from its second frame on (a size tweened frame by frame is drawn
  // once); a large one always goes through the scratch texture.
  SDL_Texture* StretchedCopy(SDL_Texture* texture, const SDL_Rect& src, int w, int h) {
    const StretchKey key{texture, src, w, h};
    auto found = stretched.find(key);
    if (found != stretched.end()) {
      found->second.frame = frame;
      found->second.seconds = frameSeconds;
      return found->second.texture;
    }
    const std::size_t bytes = std::size_t(w) * std::size_t(h) * 4;
    auto before = seen.find(key);
    if (before == seen.end() || before->second.frame == frame || bytes > kStretchedLargest) {
      if (before == seen.end() && bytes <= kStretchedLargest) {
        seen.emplace(key, Stretched{nullptr, 0, frame, frameSeconds});
      }
      if (!scratch || scratchW < w || scratchH < h) {
        if (scratch) SDL_DestroyTexture(scratch);
        // Grown to hold both the old size and the new, unless that is much larger than
        // either (a wide image and a tall one).
        const int grownW = std::max(scratchW, w), grownH = std::max(scratchH, h);
        const bool grow = 2 * int64_t(grownW) * grownH <=
                          3 * std::max(int64_t(scratchW) * scratchH, int64_t(w) * h);
        scratchW = grow ? grownW : w;
        scratchH = grow ? grownH : h;
        scratch = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                                    scratchW, scratchH);
        if (!scratch) {
          scratchW = scratchH = 0;
          return nullptr;
        }
        SDL_SetTextureBlendMode(scratch, SDL_BLENDMODE_BLEND);
      }
      scratchSeconds = frameSeconds;
      return Stretch(texture, src, scratch, w, h) ? scratch : nullptr;
    }
    seen.erase(before);
    if (stretchedBytes + bytes > kStretchedBytes) MakeRoomFor(bytes);
    SDL_Texture* made =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!made) return nullptr;
    if (!Stretch(texture, src, made, w, h)) {
      SDL_DestroyTexture(made);
      return nullptr;
    }
    SDL_SetTextureBlendMode(made, SDL_BLENDMODE_BLEND);
    stretched.emplace(key, Stretched{made, bytes, frame, frameSeconds});
    stretchedBytes += bytes;
    return made;
  }

  // Stretches `src` of `texture` over {0, 0, w, h} of `into`, unclipped.
  bool Stretch(SDL_Texture* texture, const SDL_Rect& src, SDL_Texture* into, int w, int h) {
    return DrawInto(into, [&] { return CopyTexels(texture, src, {0, 0, w, h}); });
  }

  // Runs `draw` with `into` the renderer's target and no clip; the target and the clip
  // are put back as they were. False when `into` cannot be the target or `draw` fails.
  template <typename Draw>
  bool DrawInto(SDL_Texture* into, Draw draw) {
    SDL_Texture* target = SDL_GetRenderTarget(renderer);
    SDL_Rect clip{};
    SDL_RenderGetClipRect(renderer, &clip);
    const bool clipped = SDL_RenderIsClipEnabled(renderer) == SDL_TRUE;
    bool drawn = false;
    if (SDL_SetRenderTarget(renderer, into) == 0) {
      SDL_RenderSetClipRect(renderer, nullptr);
      drawn = draw();
    }
    SDL_SetRenderTarget(renderer, target);
    SDL_RenderSetClipRect(renderer, clipped ? &clip : nullptr);
    return drawn;
  }

  // The texels of `src` as they are over `to`: written, not blended, nor tinted; the
  // texture's colour and alpha are put back as they were.
  bool CopyTexels(SDL_Texture* texture, const SDL_Rect& src, const SDL_Rect& to) {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_GetTextureColorMod(texture, &r, &g, &b);
    SDL_GetTextureAlphaMod(texture, &a);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    const bool drawn = SDL_RenderCopy(renderer, texture, &src, &to) == 0;
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureColorMod(texture, r, g, b);
    SDL_SetTextureAlphaMod(texture, a);
    return drawn;
  }

  // Lets go of the stretched copies `drop` picks.
  template <typename Drop>
  void ReleaseStretched(Drop drop) {
    for (auto it = stretched.begin(); it != stretched.end();) {
      if (drop(it->first, it->second)) {
        SDL_DestroyTexture(it->second.texture);
        stretchedBytes -= it->second.bytes;
        it = stretched.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The least recently drawn stretched copies go (none this frame drew) until `bytes`
  // more fit under kStretchedBytes.
  void MakeRoomFor(std::size_t bytes) {
    std::vector<std::pair<double, StretchKey>> old;
    for (const auto& [key, copy] : stretched) {
      if (copy.frame != frame) old.emplace_back(copy.seconds, key);
    }
    std::sort(old.begin(), old.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [seconds, key] : old) {
      if (stretchedBytes + bytes <= kStretchedBytes) break;
      auto it = stretched.find(key);
      SDL_DestroyTexture(it->second.texture);
      stretchedBytes -= it->second.bytes;
      stretched.erase(it);
    }
  }

  void ReleaseIdleStretched() {
    const double now = Clock::MonotonicSeconds();
    const auto idle = [&](const Stretched& copy) {
      return copy.frame != frame && now - copy.seconds > kStretchedIdleSeconds;
    };
    ReleaseStretched([&](const StretchKey&, const Stretched& copy) { return idle(copy); });
    for (auto it = seen.begin(); it != seen.end();) {
      it = idle(it->second) ? seen.erase(it) : std::next(it);
    }
    if (scratch && now - scratchSeconds > kStretchedIdleSeconds) {
      SDL_DestroyTexture(scratch);
      scratch = nullptr;
      scratchW = scratchH = 0;
    }
  }

  // Small sprites of one colour (the dims' "white"), by sheet and rect: their colour, or
  // none when their texels differ. SDL's software renderer clips a scaled copy by
  // cutting its source rect in proportion, in whole texels: a 16-texel sprite stretched
  // over the screen and clipped to a band a few pixels high keeps no texel and draws
  // nothing (a partial frame's dim left out). Such sprites are filled as plain quads,
  // whole frames and partial alike, which clip exactly.
  std::unordered_map<std::string, std::optional<SDL_Color>> uniform;

  std::optional<SDL_Color> UniformColour(const Sprite& sprite, SDL_Texture* texture) {
    const int w = int(Round(sprite.rect.width)), h = int(Round(sprite.rect.height));
    if (w <= 0 || h <= 0 || w * h > 32 * 32) return std::nullopt;
    std::string key = sprite.texture + '|' + std::to_string(sprite.rect.x) + ',' +
                      std::to_string(sprite.rect.y) + ',' + std::to_string(w) + ',' +
                      std::to_string(h);
    auto found = uniform.find(key);
    if (found != uniform.end()) return found->second;
    std::optional<SDL_Color> colour = ReadUniform(sprite, texture, w, h);
    uniform.emplace(std::move(key), colour);
    return colour;
  }

  // The sprite's texels copied into a target of its size and read back.
  std::optional<SDL_Color> ReadUniform(const Sprite& sprite, SDL_Texture* texture, int w, int h) {
    SDL_Texture* probe =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!probe) return std::nullopt;
    std::vector<Uint32> texels(std::size_t(w) * std::size_t(h));
    const SDL_Rect src{int(std::lround(sprite.rect.x)), int(std::lround(sprite.rect.y)), w, h};
    const bool read = DrawInto(probe, [&] {
      return CopyTexels(texture, src, {0, 0, w, h}) &&
             SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, texels.data(),
                                  w * 4) == 0;
    });
    SDL_DestroyTexture(probe);
    if (!read) return std::nullopt;
    for (Uint32 texel : texels) {
      if (texel != texels[0]) return std::nullopt;
    }
    const Uint32 t = texels[0];
    return SDL_Color{Uint8(t >> 16), Uint8(t >> 8), Uint8(t), Uint8(t >> 24)};
  }

  // The pixel format sheets are decoded to: the software renderer's own (ARGB8888), so
  // it blends without converting; for a window's renderer RGBA bytes (ABGR8888), as PNG
  // stores them and GL uploads them without swizzling.
  static Uint32 SheetFormat(bool software) {
    return software ? SDL_PIXELFORMAT_ARGB8888 : SDL_PIXELFORMAT_ABGR8888;
  }

  // The image in `format`; nullptr when it does not load. Safe on any thread.
  static SDL_Surface* Decode(const std::filesystem::path& file, const ImageLibrary* images,
                             Uint32 format) {
    if (!images) return nullptr;
    SDL_Surface* loaded = images->Load(file.string().c_str());
    if (!loaded || loaded->format->format == format) return loaded;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(loaded, format, 0);
    SDL_FreeSurface(loaded);
    return converted;
  }

  // Decode on a worker thread of its own; SDL's per-thread error text is freed before the
  // thread ends (it would leak otherwise).
  static SDL_Surface* DecodeOnWorker(const std::filesystem::path& file, const ImageLibrary* images,
                                     Uint32 format) {
    SDL_Surface* surface = Decode(file, images, format);
    SDL_TLSCleanup();
    return surface;
  }

  static int FontKey(bool bold) { return bold ? 1 : 0; }

  // The font at a size (design pixels), until the next call.
  TTF_Font* Font(float designPixels, bool bold = false) {
    const int size = FontPixels(designPixels);
    TTF_Font*& font = fonts[FontKey(bold)];
    int& fontSize = fontSizes[FontKey(bold)];
    if (font) {
      if (fontSize != size) {
        if (TTF_SetFontSize(font, size) != 0) {
          Log::Error(std::string("SdlGraphics: cannot size the font: ") + TTF_GetError());
          return nullptr;
        }
        fontSize = size;
      }
      return font;
    }
    if (fontFailed) return nullptr;
    if (!ttfStarted) {
      if (TTF_Init() != 0) {
        Log::Error(std::string("SdlGraphics: TTF_Init failed: ") + TTF_GetError());
        fontFailed = true;
        return nullptr;
      }
      ttfStarted = true;
    }
    font = TTF_OpenFont(FontFile().string().c_str(), size);
    if (!font) {
      Log::Error("SdlGraphics: cannot open font " + FontFile().string() + ": " + TTF_GetError());
      fontFailed = true;
      return nullptr;
    }
    fontSize = size;
    if (bold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    return font;
  }

  int FontPixels(float designPixels) const {
    return std::max(1, int(std::lround(designPixels * box.scale)));
  }

  void FillQuad(Vector2 center, Vector2 size, float degrees, SDL_Color color) {
    Vector2 c = box.ToOutput(center);
    Vector2 h = size * (box.scale / 2);
    float cs = std::cos(degrees * kDegToRad), sn = std::sin(degrees * kDegToRad);
    // Screen y points down, so a counter-clockwise turn negates the sine's y part.
    auto corner = [&](float x, float y) {
      return SDL_FPoint{c.x + x * cs + y * sn, c.y - x * sn + y * cs};
    };
    SDL_Vertex v[4];
    SDL_FPoint p[4] = {corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)};
    for (int i = 0; i < 4; ++i) v[i] = {p[i], color, {0, 0}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    SDL_RenderGeometry(renderer, nullptr, v, 4, indices, 6);
  }

  void DrawSliced(SDL_Texture* texture, const Sprite& sprite, SDL_FRect dst, SDL_Color color) {
    // Borders in design pixels (sheet pixels at 100 per unit), shrunk to fit small targets.
    float l = sprite.border[0], b = sprite.border[1], r = sprite.border[2], t = sprite.border[3];
    float sx = std::min(1.0f, dst.w / box.scale / std::max(l + r, 1e-3f));
    float sy = std::min(1.0f, dst.h / box.scale / std::max(t + b, 1e-3f));
    float dl = l * sx * box.scale, dr = r * sx * box.scale, dt = t * sy * box.scale,
          db = b * sy * box.scale;
    const Rect& s = sprite.rect;
    float srcX[4] = {s.x, s.x + l, s.x + s.width - r, s.x + s.width};
    float srcY[4] = {s.y, s.y + t, s.y + s.height - b, s.y + s.height};
    // Edges on whole output pixels, shared by neighbouring pieces: rounded apart, pieces at
    // a scale that is not a whole fraction leave one-pixel seams between them.
    float dstX[4] = {std::round(dst.x), std::round(dst.x + dl), std::round(dst.x + dst.w - dr),
                     std::round(dst.x + dst.w)};
    float dstY[4] = {std::round(dst.y), std::round(dst.y + dt), std::round(dst.y + dst.h - db),
                     std::round(dst.y + dst.h)};
    for (int row = 0; row < 3; ++row) {
      for (int col = 0; col < 3; ++col) {
        SDL_Rect src{int(srcX[col]), int(srcY[row]), int(srcX[col + 1] - srcX[col]),
                     int(srcY[row + 1] - srcY[row])};
        SDL_FRect to{dstX[col], dstY[row], dstX[col + 1] - dstX[col], dstY[row + 1] - dstY[row]};
        if (src.w <= 0 || src.h <= 0 || to.w <= 0 || to.h <= 0) continue;
        Copy(texture, src, to, color);
      }
    }
  }

  std::string LayoutKey(const TextDraw& text) const {
    std::string key = std::to_string(std::lround(text.pixelSize * box.scale * 4)) + "|";
    if (text.wrap) key += std::to_string(std::lround(text.box.width * box.scale)) + "|";
    for (const TextRun& run : text.runs) {
      SDL_Color c = ToSdl(run.color);
      key += std::to_string(std::lround(run.pixelSize * 4)) + (run.bold ? "b" : "") + ":";
      key += char(c.r);
      key += char(c.g);
      key += char(c.b);
      key += char(c.a);
      key += run.text;
      key += '\x1f';
    }
    return key;
  }

  Layout* LayoutFor(const TextDraw& text) {
    std::string key = LayoutKey(text);
    auto found = layouts.find(key);
    if (found != layouts.end()) {
      found->second.usedFrame = frame;
      return &found->second;
    }
    TTF_Font* font = Font(text.pixelSize);
    if (!font) return nullptr;
    Layout layout;
    layout.lineSkip = TTF_FontLineSkip(font);
    layout.usedFrame = frame;
    float maxWidth = text.wrap ? text.box.width * box.scale : 1e30f;

    // Lay out tokens into lines of (colour, text) segments, then render each segment.
    struct Segment {
      std::string text;
      SDL_Color color;
      float pixelSize;  // design pixels
      bool bold;
      float x;
    };
    std::vector<std::vector<Segment>> lines(1);
    std::vector<float> widths(1, 0);
    auto newLine = [&] {
      lines.emplace_back();
      widths.push_back(0);
    };
    for (const TextRun& run : text.runs) {
      SDL_Color color = ToSdl(run.color);
      const float runSize = run.pixelSize > 0 ? run.pixelSize : text.pixelSize;
      TTF_Font* runFont = Font(runSize, run.bold);
      if (!runFont) continue;
      layout.lineSkip = std::max(layout.lineSkip, TTF_FontLineSkip(runFont));
      for (Token& token : Tokenize(run.text)) {
        if (token.newline) {
          newLine();
          continue;
        }
        int w = 0, h = 0;
        TTF_SizeUTF8(runFont, token.text.c_str(), &w, &h);
        if (widths.back() > 0 && widths.back() + w > maxWidth) {
          newLine();
          if (token.space) continue;  // no leading space on a wrapped line
        }
        std::vector<Segment>& line = lines.back();
        bool same = !line.empty() && FontPixels(line.back().pixelSize) == FontPixels(runSize) &&
                    line.back().bold == run.bold && line.back().color.r == color.r &&
                    line.back().color.g == color.g && line.back().color.b == color.b &&
                    line.back().color.a == color.a;
        if (same) {
          line.back().text += token.text;
        } else {
          line.push_back({token.text, color, runSize, run.bold, widths.back()});
        }
        widths.back() += float(w);
      }
    }
    for (std::size_t i = 0; i < lines.size(); ++i) {
      Line line;
      for (Segment& segment : lines[i]) {
        // Measured again as a whole: kerning across tokens makes it differ slightly.
        TTF_Font* font = Font(segment.pixelSize, segment.bold);
        SDL_Surface* rendered =
            font ? TTF_RenderUTF8_Blended(font, segment.text.c_str(), SDL_Color{255, 255, 255, 255})
                 : nullptr;
        if (!rendered) continue;
        Piece piece;
        piece.texture = SDL_CreateTextureFromSurface(renderer, rendered);
        piece.w = rendered->w;
        piece.h = rendered->h;
        piece.x = segment.x;
        piece.color = segment.color;
        SDL_FreeSurface(rendered);
        if (!piece.texture) continue;
        SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
        line.pieces.push_back(piece);
        line.width = std::max(line.width, piece.x + float(piece.w));
      }
      layout.lines.push_back(std::move(line));
    }
    return &layouts.emplace(std::move(key), std::move(layout)).first->second;
  }

  // Layouts unused for a few frames go, so changing texts (timers) don't pile up.
  void EvictLayouts() {
    for (auto it = layouts.begin(); it != layouts.end();) {
      if (frame - it->second.usedFrame > 2) {
        DestroyLayout(it->second);
        it = layouts.erase(it);
      } else {
        ++it;
      }
    }
  }

  // The output pixels of the design area: its edges rounded, so that the background fill,
  // the clip and a partial frame's redraw agree on a pixel the edge only partly covers
  // (else a sprite leaves it painted where no later frame repaints it).
  SDL_Rect DesignPixels() const { return design; }
  static SDL_Rect DesignPixelsOf(const Letterbox& fit) {
    const Rect area = fit.Area();
    const int x = int(Round(area.x)), y = int(Round(area.y));
    return {x, y, int(Round(area.x + area.width)) - x, int(Round(area.y + area.height)) - y};
  }
  void SetBox(const Letterbox& fit) {
    box = fit;
    design = DesignPixelsOf(fit);
  }

  void ClipToDesign() { SetClipRect(DesignPixels()); }

  // Clips to `clip` (output pixels), within the partial frame's area when there is one.
  void SetClipRect(SDL_Rect clip) {
    clippedOut = false;
    if (partial && !SDL_IntersectRect(&clip, &partialClip, &clip)) {
      clippedOut = true;
      return;
    }
    SDL_RenderSetClipRect(renderer, &clip);
  }

  // A window's frames go to the canvas, made (again) at the output's size; false when it
  // cannot be made (the frame then draws straight to the window).
  bool TargetCanvas(int w, int h) {
    if (surface) return false;
    if (!canvas || canvasW != w || canvasH != h) {
      if (canvas) SDL_DestroyTexture(canvas);
      canvasShown = false;
      canvas =
          SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
      if (!canvas) return false;
      SDL_SetTextureBlendMode(canvas, SDL_BLENDMODE_NONE);
      SDL_SetTextureScaleMode(canvas, SDL_ScaleModeNearest);  // copied pixel for pixel
      canvasW = w;
      canvasH = h;
    }
    return SDL_SetRenderTarget(renderer, canvas) == 0;
  }
};

SdlGraphics::SdlGraphics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlGraphics::~SdlGraphics() = default;

void SdlGraphics::SetFontFile(std::filesystem::path file) {
  FontFile() = std::move(file);
}

std::unique_ptr<SdlGraphics> SdlGraphics::CreateOffscreen(int width, int height) {
  auto impl = std::make_unique<Impl>();
  // ARGB8888, as the sheets are loaded: same-format blits take SDL's fast blending
  // paths (several times faster than converting per pixel).
  impl->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!impl->surface) {
    Log::Error(std::string("SdlGraphics: cannot make an image: ") + SDL_GetError());
    return nullptr;
  }
  impl->renderer = SDL_CreateSoftwareRenderer(impl->surface);
  if (!impl->renderer) {
    Log::Error(std::string("SdlGraphics: no software renderer: ") + SDL_GetError());
    return nullptr;
  }
  impl->ownsRenderer = true;
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(std::move(impl)));
}

namespace {
// Decodes started before the window's renderer exists (main thread only).
std::unordered_map<std::string, std::future<SDL_Surface*>>& EarlyDecodes() {
  static std::unordered_map<std::string, std::future<SDL_Surface*>> early;
  return early;
}
}  // namespace

void SdlGraphics::PrefetchSheetsEarly(const std::vector<std::filesystem::path>& files,
                                      bool softwareRenderer) {
  const ImageLibrary* images = Images();
  const Uint32 format = Impl::SheetFormat(softwareRenderer);
  for (const std::filesystem::path& file : files) {
    std::string key = file.lexically_normal().string();
    if (EarlyDecodes().count(key)) continue;
    EarlyDecodes().emplace(std::move(key), std::async(std::launch::async, [file, images, format] {
                             return Impl::DecodeOnWorker(file, images, format);
                           }));
  }
}

void SdlGraphics::PreloadImageLibrary() {
  if (!ImageLibraryLoading().valid()) {
    ImageLibraryLoading() = std::async(std::launch::async, LoadImageLibrary).share();
  }
}

std::unique_ptr<SdlGraphics> SdlGraphics::ForRenderer(SDL_Renderer* renderer) {
  if (!renderer) return nullptr;
  auto impl = std::make_unique<Impl>();
  impl->renderer = renderer;
  SDL_RendererInfo info;
  impl->softwareWindow =
      SDL_GetRendererInfo(renderer, &info) == 0 && SDL_strcmp(info.name, "software") == 0;
  impl->pending = std::move(EarlyDecodes());
  EarlyDecodes().clear();
  return std::unique_ptr<SdlGraphics>(new SdlGraphics(std::move(impl)));
}

void SdlGraphics::PrefetchSheets(const std::vector<std::filesystem::path>& files) {
  Impl& m = *impl_;
  const ImageLibrary* images = Images();
  const Uint32 format = Impl::SheetFormat(m.Software());
  for (const std::filesystem::path& file : files) {
    std::string key = file.lexically_normal().string();
    if (m.pending.count(key)) continue;
    m.pending.emplace(std::move(key), std::async(std::launch::async, [file, images, format] {
                        return Impl::DecodeOnWorker(file, images, format);
                      }));
  }
}

void SdlGraphics::Begin(Color color) {
  Impl& m = *impl_;
  ++m.frame;
  ++m.wholeFrames;
  m.frameSeconds = Clock::MonotonicSeconds();
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  Letterbox fit = Letterbox::Fit(w, h);
  if (fit.scale != m.box.scale) {
    // Text was rendered for the old size.
    for (auto& [key, layout] : m.layouts) Impl::DestroyLayout(layout);
    m.layouts.clear();
  }
  m.SetBox(fit);
  m.partial = false;
  m.clippedOut = false;
  // Whole frames go straight to the window, but for one that a partial frame may follow.
  m.toCanvas = !m.softwareWindow && m.keepNext && m.TargetCanvas(w, h);
  m.keepNext = false;
  if (!m.toCanvas) {
    m.canvasShown = false;
    if (m.canvas) SDL_SetRenderTarget(m.renderer, nullptr);
  }
  if (m.softwareWindow) {
    m.canvasW = w;
    m.canvasH = h;
  }
  SDL_RenderSetClipRect(m.renderer, nullptr);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  // The bars beside a letterboxed design area black; the area in the background colour
  // (one fill when the area is the whole output).
  const SDL_Rect area = m.DesignPixels();
  if (area.x > 0 || area.y > 0 || area.x + area.w < w || area.y + area.h < h) {
    SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 255);
    SDL_RenderClear(m.renderer);
  }
  SDL_Color c = ToSdl(color.WithAlpha(1));
  SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, 255);
  SDL_RenderFillRect(m.renderer, &area);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  m.ClipToDesign();
}

bool SdlGraphics::BeginPartial(Color color, Rect& area) {
  Impl& m = *impl_;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  if (m.surface) return false;
  const Letterbox fit = Letterbox::Fit(w, h);
  if ((!m.softwareWindow && !m.canvas) || !m.canvasShown || m.canvasW != w || m.canvasH != h ||
      fit.scale != m.box.scale ||
      (!m.softwareWindow && SDL_SetRenderTarget(m.renderer, m.canvas) != 0)) {
    m.keepNext = true;
    return false;
  }
  ++m.frame;
  m.frameSeconds = Clock::MonotonicSeconds();
  m.toCanvas = !m.softwareWindow;
  // Whole output pixels around the area, a pixel more on each side for blended edges.
  const SDL_FRect r = m.ToOutput(area);
  SDL_Rect clip{int(std::floor(r.x)) - 1, int(std::floor(r.y)) - 1, int(std::ceil(r.w)) + 3,
                int(std::ceil(r.h)) + 3};
  const SDL_Rect inside = m.DesignPixels();
  m.clippedOut = !SDL_IntersectRect(&clip, &inside, &m.partialClip);
  m.partial = true;
  if (!m.clippedOut) {
    // What is redrawn: a draw the caller passes over as outside it must not reach in.
    const Vector2 from = m.box.ToDesign({float(m.partialClip.x), float(m.partialClip.y)});
    area = {from.x, from.y, float(m.partialClip.w) / m.box.scale,
            float(m.partialClip.h) / m.box.scale};
    SDL_RenderSetClipRect(m.renderer, &m.partialClip);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_Color c = ToSdl(color.WithAlpha(1));
    SDL_SetRenderDrawColor(m.renderer, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(m.renderer, &m.partialClip);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  }
  return true;
}

void SdlGraphics::DrawImage(const ImageDraw& image) {
  Impl& m = *impl_;
  if (m.clippedOut) return;
  SDL_Color color = ToSdl(image.color);
  if (color.a == 0) return;
  if (!image.sprite || !image.sprite->IsSet()) {
    m.FillQuad(image.center, image.size, image.rotationDegrees, color);
    return;
  }
  SDL_Texture* texture = m.Texture(image.sprite->texture);
  if (!texture) return;
  if (m.Software()) {
    if (const auto plain = m.UniformColour(*image.sprite, texture)) {
      const auto times = [](Uint8 a, Uint8 b) { return Uint8((a * b + 127) / 255); };
      const SDL_Color fill{times(plain->r, color.r), times(plain->g, color.g),
                           times(plain->b, color.b), times(plain->a, color.a)};
      if (fill.a > 0) m.FillQuad(image.center, image.size, image.rotationDegrees, fill);
      return;
    }
  }
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  const Sprite& sprite = *image.sprite;
  SDL_FRect dst = m.ToOutput({image.center.x - image.size.x / 2, image.center.y - image.size.y / 2,
                              image.size.x, image.size.y});
  bool sliced =
      image.sliced && sprite.border[0] + sprite.border[1] + sprite.border[2] + sprite.border[3] > 0;
  bool whole = image.uv.x == 0 && image.uv.y == 0 && image.uv.width == 1 && image.uv.height == 1;
  if (sliced && whole && image.rotationDegrees == 0) {
    m.DrawSliced(texture, sprite, dst, color);
    return;
  }
  const Rect& r = sprite.rect;
  SDL_Rect src{int(Round(r.x + image.uv.x * r.width)), int(Round(r.y + image.uv.y * r.height)),
               int(Round(image.uv.width * r.width)), int(Round(image.uv.height * r.height))};
  if (src.w <= 0 || src.h <= 0) return;
  int flip = (image.flipX ? SDL_FLIP_HORIZONTAL : 0) | (image.flipY ? SDL_FLIP_VERTICAL : 0);
  if (flip == 0 && image.rotationDegrees == 0) {
    m.Copy(texture, src, dst, color);
  } else {
    // SDL's software renderer stretches a turned or flipped copy whole before it turns
    // it, and copies the result pixel for pixel: clipped exactly.
    SDL_RenderCopyExF(m.renderer, texture, &src, &dst, -image.rotationDegrees, nullptr,
                      SDL_RendererFlip(flip));
  }
}

void SdlGraphics::DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) {
  Impl& m = *impl_;
  if (m.clippedOut) return;
  SDL_Texture* texture = sprite && sprite->IsSet() ? m.Texture(sprite->texture) : nullptr;
  if (sprite && sprite->IsSet() && !texture) return;
  int tw = 1, th = 1;
  if (texture) {
    SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
  }
  std::vector<SDL_Vertex> out;
  out.reserve(vertices.size());
  for (const Vertex& v : vertices) {
    Vector2 p = m.box.ToOutput(v.position);
    SDL_FPoint uv{0, 0};
    if (texture) {
      const Rect& r = sprite->rect;
      uv = {(r.x + v.uv.x * r.width) / float(tw), (r.y + v.uv.y * r.height) / float(th)};
    }
    out.push_back({{p.x, p.y}, ToSdl(v.color), uv});
  }
  SDL_RenderGeometry(m.renderer, texture, out.data(), int(out.size() / 3 * 3), nullptr, 0);
}

void SdlGraphics::DrawText(const TextDraw& text) {
  Impl& m = *impl_;
  if (m.clippedOut) return;
  if (text.runs.empty()) return;
  Impl::Layout* layout = m.LayoutFor(text);
  if (!layout) return;
  SDL_FRect box = m.ToOutput(text.box);
  Vector2 pivot = m.box.ToOutput(text.pivot ? *text.pivot : text.box.Center());
  float total = float(layout->lineSkip) * float(layout->lines.size());
  float y = text.verticalAlign == TextVerticalAlign::Top      ? box.y
            : text.verticalAlign == TextVerticalAlign::Bottom ? box.y + box.h - total
                                                              : box.y + (box.h - total) / 2;
  for (const Impl::Line& line : layout->lines) {
    float x = text.align == TextAlign::Left    ? box.x
              : text.align == TextAlign::Right ? box.x + box.w - line.width
                                               : box.x + (box.w - line.width) / 2;
    for (const Impl::Piece& piece : line.pieces) {
      SDL_SetTextureColorMod(piece.texture, piece.color.r, piece.color.g, piece.color.b);
      SDL_SetTextureAlphaMod(piece.texture, piece.color.a);
      SDL_FRect dst{std::round(x + piece.x), std::round(y), float(piece.w), float(piece.h)};
      if (text.rotationDegrees == 0) {
        SDL_RenderCopyF(m.renderer, piece.texture, nullptr, &dst);
        continue;
      }
      // Turn the piece's centre about the pivot, then the piece about its centre.
      float cs = std::cos(text.rotationDegrees * kDegToRad),
            sn = std::sin(text.rotationDegrees * kDegToRad);
      float dx = dst.x + dst.w / 2 - pivot.x, dy = dst.y + dst.h / 2 - pivot.y;
      dst.x = pivot.x + dx * cs + dy * sn - dst.w / 2;
      dst.y = pivot.y - dx * sn + dy * cs - dst.h / 2;
      SDL_RenderCopyExF(m.renderer, piece.texture, nullptr, &dst, -text.rotationDegrees, nullptr,
                        SDL_FLIP_NONE);
    }
    y += float(layout->lineSkip);
  }
}

void SdlGraphics::SetClip(const Rect* clip) {
  Impl& m = *impl_;
  if (!clip) {
    m.ClipToDesign();
    return;
  }
  SDL_FRect r = m.ToOutput(*clip);
  SDL_Rect rect{int(std::floor(r.x)), int(std::floor(r.y)), int(std::ceil(r.w)),
                int(std::ceil(r.h))};
  m.SetClipRect(rect);
}

void SdlGraphics::BeginLayer() {
  Impl& m = *impl_;
  if (m.inLayer) return;
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(m.renderer, &w, &h);
  if (!m.layer || m.layerW != w || m.layerH != h) {
    if (m.layer) SDL_DestroyTexture(m.layer);
    m.layer =
        SDL_CreateTexture(m.renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    m.layerW = w;
    m.layerH = h;
    if (!m.layer) {
      Log::Error(std::string("SdlGraphics: no layer texture: ") + SDL_GetError());
      return;
    }
    SDL_SetTextureBlendMode(m.layer, SDL_BLENDMODE_BLEND);
  }
  if (SDL_SetRenderTarget(m.renderer, m.layer) != 0) return;
  m.inLayer = true;
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(m.renderer, 0, 0, 0, 0);
  SDL_RenderClear(m.renderer);
  SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  m.ClipToDesign();
}

void SdlGraphics::EndLayer(const std::vector<Vector2>& shape, bool keepInside, float alpha) {
  Impl& m = *impl_;
  if (!m.inLayer) return;
  const Uint8 a = Uint8(std::lround(std::clamp(alpha, 0.0f, 1.0f) * 255));
  std::vector<SDL_Vertex> out;
  out.reserve(shape.size());
  for (const Vector2& v : shape) {
    Vector2 p = m.box.ToOutput(v);
    SDL_FPoint uv{p.x / float(m.layerW), p.y / float(m.layerH)};
    out.push_back({{p.x, p.y}, SDL_Color{255, 255, 255, a}, uv});
  }
  const int count = int(out.size() / 3 * 3);
  SDL_RenderSetClipRect(m.renderer, nullptr);
  if (!keepInside && count > 0) {
    // Punch the shape out of the layer: written, not blended, as transparent.
    for (SDL_Vertex& v : out) v.color = SDL_Color{0, 0, 0, 0};
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_NONE);
    SDL_RenderGeometry(m.renderer, nullptr, out.data(), count, nullptr, 0);
    SDL_SetRenderDrawBlendMode(m.renderer, SDL_BLENDMODE_BLEND);
  }
  SDL_SetRenderTarget(m.renderer, m.toCanvas ? m.canvas : nullptr);
  m.inLayer = false;
  m.ClipToDesign();
  SDL_SetTextureColorMod(m.layer, 255, 255, 255);
  if (keepInside) {
    // The layer seen through the shape: each vertex samples the layer where it lies.
    SDL_SetTextureAlphaMod(m.layer, 255);
    if (count > 0) SDL_RenderGeometry(m.renderer, m.layer, out.data(), count, nullptr, 0);
  } else {
    SDL_SetTextureAlphaMod(m.layer, a);
    SDL_RenderCopy(m.renderer, m.layer, nullptr, nullptr);
  }
}

Vector2 SdlGraphics::MeasureText(std::string_view text, float pixelSize) {
  Impl& m = *impl_;
  std::string key = std::to_string(m.FontPixels(pixelSize)) + '|';
  key += text;
  auto found = m.measured.find(key);
  if (found == m.measured.end()) {
    TTF_Font* font = m.Font(pixelSize);
    if (!font) return {0, 0};
    int w = 0, h = 0;
    TTF_SizeUTF8(font, std::string(text).c_str(), &w, &h);
    if (m.measured.size() >= 4096) m.measured.clear();  // texts that changed (counters)
    found = m.measured.emplace(std::move(key), std::make_pair(w, TTF_FontLineSkip(font))).first;
  }
  return {float(found->second.first) / m.box.scale, float(found->second.second) / m.box.scale};
}

void SdlGraphics::End() {
  Impl& m = *impl_;
  m.EvictLayouts();
  if (m.surface) {
    SDL_RenderFlush(m.renderer);
    m.ReleaseIdleSheets();
    m.ReleaseIdleStretched();
    return;
  }
  if (m.toCanvas) {
    SDL_SetRenderTarget(m.renderer, nullptr);
    SDL_RenderSetClipRect(m.renderer, nullptr);
    SDL_RenderCopy(m.renderer, m.canvas, nullptr, nullptr);
    m.canvasShown = true;
    m.toCanvas = false;
  }
  if (m.softwareWindow) m.canvasShown = true;
  m.partial = false;
  m.clippedOut = false;
  if (captureNext_) {
    captureNext_ = false;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m.renderer, &w, &h);
    captured_ = {w, h, std::vector<uint8_t>(std::size_t(w) * std::size_t(h) * 4)};
    SDL_RenderSetClipRect(m.renderer, nullptr);
    if (SDL_RenderReadPixels(m.renderer, nullptr, SDL_PIXELFORMAT_RGBA32, captured_.rgba.data(),
                             w * 4) != 0) {
      Log::Error(std::string("SdlGraphics: cannot read the frame back: ") + SDL_GetError());
      captured_ = {};
    }
  }
  SDL_RenderPresent(m.renderer);
  m.ReleaseIdleSheets();
  m.ReleaseIdleStretched();
}

std::size_t SdlGraphics::SheetsHeld() const {
  std::size_t held = 0;
  for (const auto& [path, sheet] : impl_->textures) held += sheet.texture != nullptr;
  return held;
}

Color PixelImage::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return Color::Clear();
  const uint8_t* p = rgba.data() + (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
  return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

PixelImage ReadImageFile(const std::filesystem::path& file) {
  const ImageLibrary* images = Images();
  SDL_Surface* loaded = images ? images->Load(file.string().c_str()) : nullptr;
  SDL_Surface* rgba =
      loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) return {};
  PixelImage image{rgba->w, rgba->h,
                   std::vector<uint8_t>(std::size_t(rgba->w) * std::size_t(rgba->h) * 4)};
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + std::ptrdiff_t(y) * rgba->pitch;
    std::copy(row, row + std::ptrdiff_t(rgba->w) * 4,
              image.rgba.begin() + std::ptrdiff_t(y) * rgba->w * 4);
  }
  SDL_FreeSurface(rgba);
  return image;
}

bool SdlGraphics::InWindow() const {
  return impl_->surface == nullptr;
}

PixelImage SdlGraphics::Capture() const {
  SDL_Surface* s = impl_->surface;
  if (!s) return captured_;
  PixelImage image{s->w, s->h, std::vector<uint8_t>(std::size_t(s->w) * std::size_t(s->h) * 4)};
  SDL_ConvertPixels(s->w, s->h, s->format->format, s->pixels, s->pitch, SDL_PIXELFORMAT_RGBA32,
                    image.rgba.data(), s->w * 4);
  return image;
}

bool SdlGraphics::SavePng(const std::filesystem::path& file) const {
  SDL_Surface* surface = impl_->surface;
  SDL_Surface* borrowed = nullptr;
  if (!surface) {
    if (captured_.rgba.empty()) {
      Log::Error("SdlGraphics::SavePng: no captured frame to write to " + file.string());
      return false;
    }
    borrowed = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(captured_.rgba.data()),
                                                  captured_.width, captured_.height, 32,
                                                  captured_.width * 4, SDL_PIXELFORMAT_RGBA32);
    surface = borrowed;
  }
  const ImageLibrary* images = Images();
  int result = surface && images ? images->SavePNG(surface, file.string().c_str()) : -1;
  if (borrowed) SDL_FreeSurface(borrowed);
  if (result != 0) {
    Log::Error("SdlGraphics::SavePng: cannot write " + file.string() + ": " + IMG_GetError());
    return false;
  }
  return true;
}

Color SdlGraphics::PixelAt(int x, int y) const {
  SDL_Surface* s = impl_->surface;
  if (!s || x < 0 || y < 0 || x >= s->w || y >= s->h) return Color::Clear();
  const auto* row = static_cast<const uint8_t*>(s->pixels) + y * s->pitch;
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * 4, 4);
  Uint8 r, g, b, a;
  SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
  return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

}  // namespace engine
