/*
 * Splits tagged text into runs of one style and decodes UTF-8 a code point at a time.
 * ParseRichText scans left to right, asks ReadTag at each '<', and gathers the other bytes until
 * the style changes. An opening tag pushes the style before it on a stack and the matching closing
 * tag pops it. StripRichText goes through the same parse, so both agree on what counts as a tag.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <utility>

namespace engine {
namespace {

enum class TagKind { Color, Bold, Italic, Size };

struct Style {
  Color color;
  bool bold = false;
  bool italic = false;
  float size = 0;
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool NamedColor(std::string_view name, Color& out) {
  static const std::pair<std::string_view, unsigned> kNames[] = {
      {"red", 0xff0000},   {"green", 0x008000},  {"blue", 0x0000ff},   {"white", 0xffffff},
      {"black", 0x000000}, {"yellow", 0xffff00}, {"orange", 0xffa500}, {"grey", 0x808080}};
  for (auto [n, rgb] : kNames) {
    if (n == name) {
      out = Color::FromHex(rgb);
      return true;
    }
  }
  return false;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

// Reads the tag starting at text[pos] == '<'. On success fills the kind, whether it
// closes, the style change and the tag's length.
bool ReadTag(std::string_view text, std::size_t pos, TagKind& kind, bool& closing, Style& change,
             std::size_t& length) {
  // The first '>' ends the tag. In "a < b <b>x" the first '<' therefore reads the name " b <b",
  // which matches nothing; that '<' becomes text and the scan still finds the real <b> after it.
  const std::size_t end = text.find('>', pos);
  if (end == std::string_view::npos) return false;
  std::string_view body = text.substr(pos + 1, end - pos - 1);
  length = end - pos + 1;
  closing = !body.empty() && body.front() == '/';
  if (closing) body.remove_prefix(1);
  const std::size_t eq = body.find('=');
  // Without '=' eq is npos and substr takes the whole body as the name.
  const std::string_view name = body.substr(0, eq);
  const std::string_view value =
      eq == std::string_view::npos ? std::string_view{} : Unquote(body.substr(eq + 1));
  if (closing && eq != std::string_view::npos) return false;
  if (name == "color") {
    kind = TagKind::Color;
    return closing || ParseHexColor(value, change.color) || NamedColor(value, change.color);
  }
  if (name == "b" || name == "i") {
    kind = name == "b" ? TagKind::Bold : TagKind::Italic;
    return eq == std::string_view::npos;
  }
  if (name == "size") {
    kind = TagKind::Size;
    if (closing) return true;
    float size = 0;
    // The number must fill the value: "12px" stops before the end, so the tag is refused.
    // change.size is written even then; ParseRichText ignores change when the read fails.
    auto [ptr, ec] = std::from_chars(value.data(), value.data() + value.size(), size);
    change.size = size;
    return ec == std::errc{} && ptr == value.data() + value.size() && size > 0;
  }
  return false;
}

}  // namespace

bool ParseHexColor(std::string_view hex, Color& out) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return false;
  // Alpha stays 255 unless eight digits are given: "#ff8000" yields 255, 128, 0, 255. On failure
  // out is untouched, so ReadTag can go on to NamedColor.
  unsigned bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return false;
    bytes[i / 2] = static_cast<unsigned>(hi * 16 + lo);
  }
  out = Color::FromHex((bytes[0] << 16) | (bytes[1] << 8) | bytes[2], bytes[3]);
  return true;
}

std::vector<RichTextRun> ParseRichText(std::string_view text, Color base) {
  std::vector<RichTextRun> runs;
  std::vector<std::pair<TagKind, Style>> stack;  // the style before each open tag
  Style style{base};
  std::string pending;
  // Has to run before style changes, because it stamps pending with the current style. Equal
  // neighbours are joined: "a<b></b>b" ends as the single run "ab".
  auto flush = [&] {
    if (pending.empty()) return;
    if (!runs.empty()) {
      RichTextRun& last = runs.back();
      if (last.color == style.color && last.bold == style.bold && last.italic == style.italic &&
          last.size == style.size) {
        last.text += pending;
        pending.clear();
        return;
      }
    }
    runs.push_back({std::move(pending), style.color, style.bold, style.italic, style.size});
    pending.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      TagKind kind{};
      bool closing = false;
      Style change;
      std::size_t length = 0;
      if (ReadTag(text, i, kind, closing, change, length)) {
        if (!closing) {
          flush();
          stack.emplace_back(kind, style);
          switch (kind) {
            case TagKind::Color:
              style.color = change.color;
              break;
            case TagKind::Bold:
              style.bold = true;
              break;
            case TagKind::Italic:
              style.italic = true;
              break;
            case TagKind::Size:
              style.size = change.size;
              break;
          }
          i += length;
          continue;
        }
        // Only the innermost open tag can be closed. In "<b><i>x</b>" the top of the stack is
        // Italic, so "</b>" stays in the text and both styles run on.
        if (!stack.empty() && stack.back().first == kind) {
          flush();
          style = stack.back().second;
          stack.pop_back();
          i += length;
          continue;
        }
      }
    }
    pending += text[i];
    ++i;
  }
  flush();
  return runs;
}

std::string StripRichText(std::string_view text) {
  std::string plain;
  for (const RichTextRun& run : ParseRichText(text, Color::White())) plain += run.text;
  return plain;
}

// The lead byte is read without a check, so index must be below text.size().
char32_t NextCodePoint(std::string_view text, std::size_t& index) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(index);
  int extra = 0;
  char32_t cp = 0;
  if (lead < 0x80) {
    ++index;
    return lead;
  } else if ((lead & 0xe0) == 0xc0) {
    extra = 1;
    cp = lead & 0x1f;
  } else if ((lead & 0xf0) == 0xe0) {
    extra = 2;
    cp = lead & 0x0f;
  } else if ((lead & 0xf8) == 0xf0) {
    extra = 3;
    cp = lead & 0x07;
  } else {
    ++index;
    return 0xfffd;
  }
  // The last byte needed is index + extra; a sequence cut off by the end of the text counts as
  // malformed.
  if (index + static_cast<std::size_t>(extra) >= text.size()) {
    ++index;
    return 0xfffd;
  }
  for (int k = 1; k <= extra; ++k) {
    const unsigned char next = byte(index + static_cast<std::size_t>(k));
    if ((next & 0xc0) != 0x80) {
      ++index;
      return 0xfffd;
    }
    // Each continuation byte adds six bits: e2 82 ac starts at 2, becomes 130, then 8364 (U+20AC),
    // and index advances by 3.
    cp = (cp << 6) | (next & 0x3f);
  }
  index += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace engine
