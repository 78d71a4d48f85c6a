#include "engine/render/TextMesh.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"
#include "engine/ui/FontMetrics.h"
#include "engine/ui/RichText.h"

namespace engine {
float TextMesh::FittedHeight() const {
  float height = fontSize_ * std::fabs(GetTransform().LossyScale().y);
  if (maxWidth_ <= 0 || height <= 0) return height;
  float width = FontMetrics::Shared().Width(StripRichText(text_), height);
  return width > maxWidth_ ? height * maxWidth_ / width : height;
}

Rect TextMesh::Bounds() const {
  const Transform& transform = GetTransform();
  Vector3 p = transform.Position();
  float height = FittedHeight();
  // Glyph widths scale with the size, so measuring in world units is direct.
  float width = FontMetrics::Shared().Width(StripRichText(text_), height);
  if (wrapWidth_ > 0 && width > wrapWidth_) width = wrapWidth_;
  float left = align_ == TextAlign::Left    ? p.x
               : align_ == TextAlign::Right ? p.x - width
                                            : p.x - width / 2;
  return {left, p.y - height / 2, width, height};
}

void TextMesh::Draw(const DrawContext& context) const {
  Color tint = color_ * MaterialColor();
  if (text_.empty() || tint.a <= 0 || fontSize_ <= 0) return;
  const Transform& transform = GetTransform();
  float ppu = context.PixelsPerUnit();
  TextDraw draw;
  draw.pixelSize = FittedHeight() * ppu;
  // Tag sizes are design pixels at a font size of 1 unit per 100 pixels.
  float sizeScale = draw.pixelSize / (fontSize_ * 100);
  // Parsed opaque, then faded as a whole: tagged colours carry no alpha of the text.
  for (RichTextRun& run : ParseRichText(text_, color_.WithAlpha(1))) {
    Color color = run.color * MaterialColor();
    color.a *= color_.a;
    draw.runs.push_back(
        {std::move(run.text), color, run.size > 0 ? run.size * sizeScale : 0, run.bold});
  }
  draw.align = align_;
  draw.verticalAlign = TextVerticalAlign::Middle;
  draw.rotationDegrees = transform.EulerAngles().z;
  Vector2 anchor = context.ToScreen(transform.Position());
  draw.pivot = anchor;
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
