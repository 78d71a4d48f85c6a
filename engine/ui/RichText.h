#pragma once
/// Rich text: the tags a Text understands, split into runs of one style.
///   <color=#rrggbb> or <color=#rrggbbaa> ... </color>   (also a few names: red, green,
///                                                        blue, white, black, yellow,
///                                                        orange, grey)
///   <b> ... </b>, <i> ... </i>, <size=N> ... </size>     (N in design pixels)
/// Tags nest; a closing tag restores the style outside it. A tag that is malformed, or
/// a closing tag with nothing open, stays in the text as written. An unclosed tag runs
/// to the end.
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

struct RichTextRun {
  std::string text;  // UTF-8
  Color color = Color::White();
  bool bold = false;
  bool italic = false;
  float size = 0;  // design pixels; 0: the text's own size
};

std::vector<RichTextRun> ParseRichText(std::string_view text, Color base);
/// The text without its tags (what the player reads).
std::string StripRichText(std::string_view text);
/// "#rrggbb" or "#rrggbbaa" (the '#' optional); false when malformed.
bool ParseHexColor(std::string_view hex, Color& out);

/// Decodes one UTF-8 code point at `index` and advances it; malformed bytes give U+FFFD
/// and advance by one.
char32_t NextCodePoint(std::string_view text, std::size_t& index);

}  // namespace engine
