/*
 * Measures text for layout, through SDL_ttf when the font opens and by fixed proportions
 * otherwise. The null font pointer in Impl is what selects the fixed metric, so each failure
 * handled in Shared still leaves a usable object. Measurements are kept per unit of size, so one
 * serves all text sizes.
 */
#include "engine/ui/FontMetrics.h"

#include <SDL_ttf.h>

#include <filesystem>
#include <string>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/ui/RichText.h"

namespace engine {
namespace {
// Glyphs are measured once at this size and scaled: layout needs no hinting accuracy.
constexpr int kMeasureSize = 100;
}  // namespace

struct FontMetrics::Impl {
  TTF_Font* font = nullptr;
  float lineSkip = 1.2f;                                 // per unit of size
  mutable std::unordered_map<char32_t, float> advances;  // per unit of size

  // A set font also stands for one TTF_Init to balance, and the font must be closed before the
  // library quits.
  ~Impl() {
    if (font) {
      TTF_CloseFont(font);
      TTF_Quit();
    }
  }
};

FontMetrics::FontMetrics(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontMetrics::~FontMetrics() = default;

FontMetrics& FontMetrics::Shared() {
  static FontMetrics* shared = [] {
    auto impl = std::make_unique<Impl>();
    std::error_code error;
    if (!std::filesystem::exists(kFontPath, error)) {
      Log::Warning(std::string("FontMetrics: font ") + kFontPath +
                   " is missing; text is measured with a fixed-width metric");
    } else if (TTF_Init() != 0) {  // our own reference: a renderer may quit SDL_ttf first
      Log::Warning(std::string("FontMetrics: SDL_ttf did not start (") + TTF_GetError() +
                   "); text is measured with a fixed-width metric");
    } else if (TTF_Font* font = TTF_OpenFontIndex(kFontPath, kMeasureSize, 0); !font) {
      Log::Warning(std::string("FontMetrics: cannot open ") + kFontPath + " (" + TTF_GetError() +
                   "); text is measured with a fixed-width metric");
      // The destructor quits SDL_ttf only when a font is set, so this path has to undo its own
      // TTF_Init.
      TTF_Quit();
    } else {
      impl->font = font;
      // A line skip of 117 at size 100 is stored as 1.17, so size 20 gives lines of 23.4.
      impl->lineSkip = static_cast<float>(TTF_FontLineSkip(font)) / kMeasureSize;
    }
    return new FontMetrics(std::move(impl));  // lives for the process
  }();
  return *shared;
}

FontMetrics& FontMetrics::Fallback() {
  static FontMetrics* fallback = new FontMetrics(std::make_unique<Impl>());
  return *fallback;
}

bool FontMetrics::HasFont() const {
  return impl_->font != nullptr;
}

float FontMetrics::Advance(char32_t codePoint, float size) const {
  if (codePoint == '\n') return 0;
  if (!impl_->font) return (IsWideCodePoint(codePoint) ? 1.0f : 0.5f) * size;
  auto it = impl_->advances.find(codePoint);
  // A glyph the library cannot measure gets the fixed width, cached as well so it is not asked for
  // again. An advance of 55 at size 100 is stored as 0.55 and gives 13.2 at size 24.
  if (it == impl_->advances.end()) {
    int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
    float unit = (IsWideCodePoint(codePoint) ? 1.0f : 0.5f);
    if (TTF_GlyphMetrics32(impl_->font, static_cast<Uint32>(codePoint), &minX, &maxX, &minY, &maxY,
                           &advance) == 0) {
      unit = static_cast<float>(advance) / kMeasureSize;
    }
    it = impl_->advances.emplace(codePoint, unit).first;
  }
  return it->second * size;
}

float FontMetrics::Width(std::string_view text, float size) const {
  float width = 0;
  // NextCodePoint moves i forward itself. Advances are simply added, with no kerning between
  // pairs.
  for (std::size_t i = 0; i < text.size();) width += Advance(NextCodePoint(text, i), size);
  return width;
}

float FontMetrics::LineHeight(float size) const {
  return impl_->lineSkip * size;
}

bool IsWideCodePoint(char32_t c) {
  return (c >= 0x1100 && c <= 0x115f) || (c >= 0x2e80 && c <= 0xa4cf) ||
         (c >= 0xac00 && c <= 0xd7a3) || (c >= 0xf900 && c <= 0xfaff) ||
         (c >= 0xfe30 && c <= 0xfe4f) || (c >= 0xff00 && c <= 0xff60) ||
         (c >= 0xffe0 && c <= 0xffe6) || (c >= 0x20000 && c <= 0x3fffd);
}

}  // namespace engine
