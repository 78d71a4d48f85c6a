#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// "#rrggbb" or "#rrggbbaa" into a colour; false when malformed.
bool ParseHex(std::string_view hex, Color& out) {
  if (hex.size() != 7 && hex.size() != 9) return false;
  if (hex[0] != '#') return false;
  unsigned bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
    int hi = HexDigit(hex[1 + i * 2]), lo = HexDigit(hex[2 + i * 2]);
    if (hi < 0 || lo < 0) return false;
    bytes[i] = unsigned(hi * 16 + lo);
  }
  out = Color(bytes[0] / 255.0f, bytes[1] / 255.0f, bytes[2] / 255.0f, bytes[3] / 255.0f);
  return true;
}

// Code points in a UTF-8 string (continuation bytes not counted).
std::size_t CountCharacters(std::string_view text) {
  std::size_t n = 0;
  for (unsigned char c : text) {
    if ((c & 0xc0) != 0x80) ++n;
  }
  return n;
}
}  // namespace

std::vector<TextRun> ParseColorTags(std::string_view text, Color base) {
  std::vector<TextRun> runs;
  std::vector<Color> stack{base};
  std::string current;
  auto flush = [&] {
    if (!current.empty()) runs.push_back({std::move(current), stack.back()});
    current.clear();
  };
  std::size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      std::size_t close = text.find('>', i);
      if (close != std::string_view::npos) {
        std::string_view tag = text.substr(i + 1, close - i - 1);
        Color color;
        if (tag.starts_with("color=") && ParseHex(tag.substr(6), color)) {
          flush();
          stack.push_back(color.WithAlpha(color.a * base.a));
          i = close + 1;
          continue;
        }
        if (tag == "/color" && stack.size() > 1) {
          flush();
          stack.pop_back();
          i = close + 1;
          continue;
        }
      }
    }
    current += text[i++];
  }
  flush();
  return runs;
}

Rect TextMesh::Bounds() const {
  const Transform& transform = GetTransform();
  Vector3 p = transform.Position();
  float height = fontSize_ * std::fabs(transform.LossyScale().y);
  float width = 0.55f * height * float(CountCharacters(text_));
  if (wrapWidth_ > 0 && width > wrapWidth_) width = wrapWidth_;
  float left = align_ == TextAlign::Left    ? p.x
               : align_ == TextAlign::Right ? p.x - width
                                            : p.x - width / 2;
  return {left, p.y - height / 2, width, height};
}

void TextMesh::Draw(const DrawContext& context) const {
  if (text_.empty() || color_.a <= 0) return;
  const Transform& transform = GetTransform();
  float ppu = context.PixelsPerUnit();
  TextDraw draw;
  draw.runs = ParseColorTags(text_, color_);
  draw.pixelSize = fontSize_ * std::fabs(transform.LossyScale().y) * ppu;
  draw.align = align_;
  draw.verticalAlign = TextVerticalAlign::Middle;
  draw.rotationDegrees = transform.EulerAngles().z;
  Vector2 anchor = context.ToScreen(transform.Position());
  float width = wrapWidth_ > 0 ? wrapWidth_ * ppu : 0;
  draw.wrap = wrapWidth_ > 0;
  // Without a wrap width the box is zero wide and the text overflows it on the
  // aligned side, which is what puts the left edge, centre or right edge on the anchor.
  float left = align_ == TextAlign::Left    ? anchor.x
               : align_ == TextAlign::Right ? anchor.x - width
                                            : anchor.x - width / 2;
  draw.box = {left, anchor.y - draw.pixelSize / 2, width, draw.pixelSize};
  context.graphics.DrawText(draw);
}

}  // namespace engine
