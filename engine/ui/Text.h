#pragma once
/// Text: a UTF-8 string drawn in the element's rectangle: size, colour, alignment, rich
/// text (RichText.h), wrapping at the rectangle's width or overflowing it, and lines
/// beyond the height cut off or overflowing. With best fit the text shrinks, down to a
/// minimum size, until it fits its rectangle. The lines are laid out here (with
/// FontMetrics), so that layout groups, fitters and the renderer agree on them.
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

namespace engine {

class FontMetrics;

enum class HorizontalWrap { Wrap, Overflow };
enum class VerticalWrap { Truncate, Overflow };

/// One laid-out line: its runs and its place in the text's local rectangle.
struct TextLine {
  std::vector<RichTextRun> runs;
  float x = 0;    // left edge, local coordinates
  float top = 0;  // top edge, local coordinates (y up)
  float width = 0;
  float height = 0;  // line height
};

struct TextLayout {
  std::vector<TextLine> lines;
  Vector2 size;  // extent of the lines (widest line, sum of heights)
};

struct TextSettings {
  float fontSize = 32;
  float lineSpacing = 1;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrap horizontal = HorizontalWrap::Wrap;
  VerticalWrap vertical = VerticalWrap::Truncate;
};

/// Breaks runs into lines for a box (local rectangle): at '\n', at spaces and between
/// wide characters when wrapping, inside a word only when the word alone is too wide.
/// Lines are aligned in the box; with Truncate only the lines that fit the height stay
/// (the first line always does).
TextLayout LayoutText(const std::vector<RichTextRun>& runs, const TextSettings& settings, Rect box,
                      const FontMetrics& metrics);

class Text : public Graphic {
 public:
  Text() = default;
  explicit Text(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text);
  /// Line height in design pixels (the font size of the game's texts).
  float FontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  float LineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float spacing);
  TextAnchor Alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor alignment);
  HorizontalWrap HorizontalOverflow() const { return settings_.horizontal; }
  void SetHorizontalOverflow(HorizontalWrap wrap);
  VerticalWrap VerticalOverflow() const { return settings_.vertical; }
  void SetVerticalOverflow(VerticalWrap wrap);
  /// Best fit: the largest size from FontSize() down to `minSize` (whole design pixels) at
  /// which the text fits its rectangle (no word broken, no line beyond the height, nothing
  /// beyond the width when overflowing); `minSize` when none does.
  bool BestFit() const { return bestFit_; }
  float MinFontSize() const { return minFontSize_; }
  void SetBestFit(bool on, float minSize);
  /// The size the lines are laid out and drawn at: FontSize(), or less with best fit.
  float ShownFontSize() const;

  /// Whether tags are read (true) or shown as written.
  bool RichText() const { return richText_; }
  void SetRichText(bool value);
  /// Font name from the layout; every text uses the game's font.
  const std::string& Font() const { return font_; }
  void SetFont(std::string font) { font_ = std::move(font); }

  /// The runs of the text in its colour (tags applied when rich text is on).
  const std::vector<RichTextRun>& Runs() const;
  /// The lines in the current rectangle.
  const TextLayout& Layout() const;
  /// Width of the longest line without wrapping, and height of the text wrapped at the
  /// current width (what a content size fitter sizes to).
  float PreferredWidth() const;
  float PreferredHeight() const;

  bool HasBuiltInLook() const override { return true; }
  /// No mesh: the renderer draws the lines.
  void PopulateMesh(UIMesh& /*mesh*/) const override {}

  /// Metrics used by this text (the shared font unless a test sets another).
  void SetMetrics(const FontMetrics* metrics);

 private:
  void Invalidate();
  const FontMetrics& Metrics() const;

  std::string text_;
  std::string font_;
  TextSettings settings_;
  bool bestFit_ = false;
  float minFontSize_ = 0;
  mutable float shownSize_ = 0;  // the best-fit size of the current layout
  bool richText_ = true;
  const FontMetrics* metrics_ = nullptr;
  mutable bool runsValid_ = false;
  mutable Color runsColor_;
  mutable std::vector<RichTextRun> runs_;
  mutable bool layoutValid_ = false;
  // Preferred sizes, asked many times per layout pass: width for the runs, height for the
  // runs at one width.
  mutable bool preferredWidthValid_ = false;
  mutable float preferredWidth_ = 0;
  mutable bool preferredHeightValid_ = false;
  mutable float preferredHeightAt_ = 0;
  mutable float preferredHeight_ = 0;
  mutable Rect layoutBox_;
  mutable TextLayout layout_;
};

}  // namespace engine
