/*
 * Turns a string into positioned lines and caches each stage. Runs() parses the string, Layout()
 * breaks the runs into lines for the current rectangle, and the preferred sizes lay out the same
 * runs under other limits; all of them share LayoutText, so measured and drawn lines agree.
 * Setters do no layout work: they clear valid flags, and the next read rebuilds. Readers call
 * Runs() before testing their own flag, because a colour change is noticed there and clears the
 * other flags.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <limits>

#include "engine/ui/FontMetrics.h"
#include "engine/ui/LayoutVersion.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {

// One code point with its byte range, so a line can be cut from the run's text without decoding it
// again.
struct Glyph {
  char32_t codePoint;
  uint32_t run;
  uint32_t begin, end;  // bytes in the run's text
  float advance;
};

// Flattens the runs into one sequence, so a word that spans two runs is wrapped as one word. A run
// size of 0 or less means the text's own font size.
std::vector<Glyph> Shape(const std::vector<RichTextRun>& runs, float fontSize,
                         const FontMetrics& metrics) {
  std::vector<Glyph> glyphs;
  for (uint32_t r = 0; r < runs.size(); ++r) {
    const std::string& text = runs[r].text;
    const float size = runs[r].size > 0 ? runs[r].size : fontSize;
    for (std::size_t i = 0; i < text.size();) {
      const std::size_t begin = i;
      const char32_t cp = NextCodePoint(text, i);
      glyphs.push_back({cp, r, static_cast<uint32_t>(begin), static_cast<uint32_t>(i),
                        metrics.Advance(cp, size)});
    }
  }
  return glyphs;
}

}  // namespace

TextLayout LayoutText(const std::vector<RichTextRun>& runs, const TextSettings& settings, Rect box,
                      const FontMetrics& metrics) {
  const std::vector<Glyph> glyphs = Shape(runs, settings.fontSize, metrics);
  const bool wrap = settings.horizontal == HorizontalWrap::Wrap;
  // The small tolerance keeps rounding in the summed advances from wrapping a line in a box sized
  // exactly to its preferred width.
  const float maxWidth = box.width + 1e-3f;

  struct Span {
    std::size_t begin, end;
  };
  std::vector<Span> spans;
  // lastBreak is the glyph index where the next line could start. While it equals lineStart, the
  // current line has no place to break yet.
  std::size_t lineStart = 0, lastBreak = 0;
  float width = 0;
  auto widthOf = [&](std::size_t from, std::size_t to) {
    float w = 0;
    for (std::size_t k = from; k < to; ++k) w += glyphs[k].advance;
    return w;
  };
  for (std::size_t i = 0; i < glyphs.size(); ++i) {
    const Glyph& g = glyphs[i];
    if (g.codePoint == '\n') {
      spans.push_back({lineStart, i});
      lineStart = lastBreak = i + 1;
      width = 0;
      continue;
    }
    const bool wide = IsWideCodePoint(g.codePoint);
    // A wide character allows a break on both sides: before it here, and after it at the end of
    // the loop.
    if (wide && i > lineStart) lastBreak = i;
    // Requiring i > lineStart leaves at least one glyph on each wrapped line, so a box narrower
    // than a glyph cannot stall the loop.
    if (wrap && i > lineStart && width + g.advance > maxWidth) {
      // A space that does not fit ends the line and is dropped, so the next line does not start
      // with it.
      if (g.codePoint == ' ') {
        spans.push_back({lineStart, i});
        lineStart = lastBreak = i + 1;
        width = 0;
        continue;
      }
      // With advances of 10 and a box of 50, "abc defg" overflows at 'e' (index 5). lastBreak is
      // 4, so the line is "abc " and 'd' moves down, giving the new line a width of 10 before 'e'
      // is added. Without a break place the word is cut at i.
      const std::size_t at = lastBreak > lineStart ? lastBreak : i;
      spans.push_back({lineStart, at});
      lineStart = lastBreak = at;
      width = widthOf(lineStart, i);
    }
    width += g.advance;
    if (g.codePoint == ' ' || wide) lastBreak = i + 1;
  }
  // Adds the last line. "a\n" gives "a" and an empty line; an empty text gives no lines. Testing
  // spans.empty() first keeps back() from being called on an empty glyph list.
  if (lineStart < glyphs.size() || spans.empty() || glyphs.back().codePoint == '\n') {
    if (!glyphs.empty()) spans.push_back({lineStart, glyphs.size()});
  }

  TextLayout layout;
  for (const Span& span : spans) {
    // When wrapping, trailing spaces do not count in the width, so centred and right-aligned lines
    // sit by their visible glyphs.
    std::size_t end = span.end;
    while (end > span.begin && glyphs[end - 1].codePoint == ' ' && wrap) --end;
    TextLine line;
    // Starting from the text's size means a smaller run never lowers the line, and an empty line
    // still has a height.
    float size = settings.fontSize;
    for (std::size_t k = span.begin; k < span.end; ++k) {
      const RichTextRun& run = runs[glyphs[k].run];
      if (run.size > 0) size = std::max(size, run.size);
    }
    line.height = metrics.LineHeight(size) * settings.lineSpacing;
    line.width = widthOf(span.begin, end);
    for (std::size_t k = span.begin; k < end; ++k) {
      const Glyph& g = glyphs[k];
      const RichTextRun& run = runs[g.run];
      const std::string_view bytes = std::string_view(run.text).substr(g.begin, g.end - g.begin);
      if (!line.runs.empty() && k > span.begin && glyphs[k - 1].run == g.run) {
        line.runs.back().text += bytes;
      } else {
        line.runs.push_back({std::string(bytes), run.color, run.bold, run.italic, run.size});
      }
    }
    layout.lines.push_back(std::move(line));
  }

  // Cutting comes before the totals, so size and vertical alignment cover only the lines that are
  // kept.
  if (settings.vertical == VerticalWrap::Truncate) {
    float height = 0;
    std::size_t keep = 0;
    for (const TextLine& line : layout.lines) {
      if (keep > 0 && height + line.height > box.height + 1e-3f) break;
      height += line.height;
      ++keep;
    }
    layout.lines.resize(keep);
  }
  float total = 0;
  for (const TextLine& line : layout.lines) {
    total += line.height;
    layout.size.x = std::max(layout.size.x, line.width);
  }
  layout.size.y = total;

  const float hFraction = HorizontalFraction(settings.alignment);
  const float vFraction = VerticalFraction(settings.alignment);
  // y runs up, so lines are stacked downwards from the top. In a box 100 high, 40 of
  // middle-aligned text starts 30 below the top edge; text taller than the box sticks out equally
  // above and below.
  float top = box.YMax() - (box.height - total) * vFraction;
  for (TextLine& line : layout.lines) {
    line.x = box.x + (box.width - line.width) * hFraction;
    line.top = top;
    top -= line.height;
  }
  return layout;
}

void Text::SetText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  Invalidate();
}

void Text::SetFontSize(float size) {
  settings_.fontSize = size;
  Invalidate();
}

void Text::SetLineSpacing(float spacing) {
  settings_.lineSpacing = spacing;
  Invalidate();
}

void Text::SetAlignment(TextAnchor alignment) {
  // Alignment moves lines without resizing them, so the preferred sizes stay valid.
  settings_.alignment = alignment;
  layoutValid_ = false;
}

void Text::SetHorizontalOverflow(HorizontalWrap wrap) {
  settings_.horizontal = wrap;
  MarkLayoutChanged();
  layoutValid_ = false;
  // The preferred width is measured without wrapping in either mode, so only the height goes
  // stale.
  preferredHeightValid_ = false;
}

void Text::SetVerticalOverflow(VerticalWrap wrap) {
  settings_.vertical = wrap;
  layoutValid_ = false;
}

void Text::SetRichText(bool value) {
  richText_ = value;
  Invalidate();
}

void Text::SetMetrics(const FontMetrics* metrics) {
  metrics_ = metrics;
  Invalidate();
}

void Text::Invalidate() {
  MarkLayoutChanged();
  runsValid_ = false;
  layoutValid_ = false;
  preferredWidthValid_ = false;
  preferredHeightValid_ = false;
}

const FontMetrics& Text::Metrics() const {
  return metrics_ ? *metrics_ : FontMetrics::Shared();
}

const std::vector<RichTextRun>& Text::Runs() const {
  // The colour is stored in the runs, so it is compared on each read and a change rebuilds them.
  if (!runsValid_ || !(runsColor_ == GetColor())) {
    runsColor_ = GetColor();
    if (richText_) {
      runs_ = ParseRichText(text_, runsColor_);
    } else {
      runs_.clear();
      if (!text_.empty()) runs_.push_back({text_, runsColor_});
    }
    runsValid_ = true;
    layoutValid_ = false;
    preferredWidthValid_ = false;
    preferredHeightValid_ = false;
  }
  return runs_;
}

namespace {

// Whether the runs laid out at `settings` fit `box` whole: every line kept, none wider
// than the box, no word broken across lines.
bool Fits(const std::vector<RichTextRun>& runs, TextSettings settings, Rect box,
          const FontMetrics& metrics) {
  // Truncate would drop the lines that do not fit and make any size seem to pass.
  settings.vertical = VerticalWrap::Overflow;
  const TextLayout layout = LayoutText(runs, settings, box, metrics);
  if (layout.size.y > box.height + 1e-3f || layout.size.x > box.width + 1e-3f) return false;
  if (settings.horizontal == HorizontalWrap::Wrap) {
    // A word wider than the box is broken inside; that does not fit either.
    float piece = 0;
    // piece is the width since the last place a line may break. It carries over between runs, so a
    // word split by tags is measured whole.
    for (const RichTextRun& run : runs) {
      const float size = run.size > 0 ? run.size : settings.fontSize;
      for (std::size_t i = 0; i < run.text.size();) {
        const char32_t c = NextCodePoint(run.text, i);
        piece =
            (c == ' ' || c == '\n' || IsWideCodePoint(c)) ? 0 : piece + metrics.Advance(c, size);
        if (piece > box.width + 1e-3f) return false;
      }
    }
  }
  return true;
}

}  // namespace

void Text::SetBestFit(bool on, float minSize) {
  bestFit_ = on;
  minFontSize_ = minSize;
  layoutValid_ = false;
}

float Text::ShownFontSize() const {
  if (!bestFit_) return settings_.fontSize;
  // Layout() refreshes shownSize_, so it has to run first.
  Layout();
  return shownSize_;
}

const TextLayout& Text::Layout() const {
  const std::vector<RichTextRun>& runs = Runs();
  const Rect box = GetRectTransform().GetRect();
  // The rectangle can change without a setter here being called, so the box is compared too.
  if (!layoutValid_ || !(box == layoutBox_)) {
    TextSettings settings = settings_;
    if (bestFit_) {
      // Whole pixels from the text's size down: the first that fits.
      const float floor = std::min(minFontSize_, settings_.fontSize);
      float size = settings_.fontSize;
      settings.fontSize = size;
      // Only the base size shrinks; runs with their own size keep it. From 32 with a minimum of
      // 30.5 it tries 32 and 31, then takes 30.5 untested. Each try lays out the whole text.
      while (size > floor && !Fits(runs, settings, box, Metrics())) {
        size = std::max(floor, size - 1);
        settings.fontSize = size;
      }
      shownSize_ = size;
    }
    layout_ = LayoutText(runs, settings, box, Metrics());
    layoutBox_ = box;
    layoutValid_ = true;
  }
  return layout_;
}

float Text::PreferredWidth() const {
  const std::vector<RichTextRun>& runs = Runs();
  if (!preferredWidthValid_) {
    TextSettings settings = settings_;
    settings.horizontal = HorizontalWrap::Overflow;
    settings.vertical = VerticalWrap::Overflow;
    preferredWidth_ = LayoutText(runs, settings, {}, Metrics()).size.x;
    preferredWidthValid_ = true;
  }
  return preferredWidth_;
}

float Text::PreferredHeight() const {
  const std::vector<RichTextRun>& runs = Runs();
  const float width = GetRectTransform().GetRect().width;
  // The height is cached for one width only; asking at another width lays the text out again.
  if (!preferredHeightValid_ || width != preferredHeightAt_) {
    TextSettings settings = settings_;
    settings.vertical = VerticalWrap::Overflow;
    preferredHeight_ = LayoutText(runs, settings, {0, 0, width, 0}, Metrics()).size.y;
    preferredHeightAt_ = width;
    preferredHeightValid_ = true;
  }
  return preferredHeight_;
}

}  // namespace engine
