#pragma once
/// FontMetrics: widths and line heights of text for layout (wrapping, preferred sizes,
/// content fitting). Measures with the game's font (WenQuanYi Micro Hei, Latin and CJK)
/// when it is installed; otherwise, and in Fallback(), a fixed metric: half the size
/// per narrow character, the full size per wide (CJK) one, lines of 1.2 times the size.
/// Main thread only (glyph widths are cached).
#include <memory>
#include <string_view>

namespace engine {

class FontMetrics {
 public:
  ~FontMetrics();
  FontMetrics(const FontMetrics&) = delete;
  FontMetrics& operator=(const FontMetrics&) = delete;

  /// The game's font, opened on first use (falls back, with one logged warning, when the
  /// font file or the font library is missing).
  static FontMetrics& Shared();
  /// The fixed metric, whatever is installed: for tests that pin positions.
  static FontMetrics& Fallback();

  bool HasFont() const;
  /// Advance of one code point at a size (design pixels).
  float Advance(char32_t codePoint, float size) const;
  /// Width of a UTF-8 string on one line.
  float Width(std::string_view text, float size) const;
  /// Distance between baselines of consecutive lines.
  float LineHeight(float size) const;

  static constexpr const char* kFontPath = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

 private:
  struct Impl;
  explicit FontMetrics(std::unique_ptr<Impl> impl);
  std::unique_ptr<Impl> impl_;
};

/// CJK and other full-width characters: lines may break between any two of them.
bool IsWideCodePoint(char32_t codePoint);

}  // namespace engine
