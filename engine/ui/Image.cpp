/*
 * Turns an image's fill settings into geometry: a linear fill trims the rectangle and the texture
 * part alike, a radial fill becomes a fan of triangles around the centre. It also joins sprite
 * names and sizes an element to its sprite through one lookup that all images share.
 */
#include "engine/ui/Image.h"

#include <cmath>

#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {
// Built on first use, so a lookup can be installed however early in start-up the call comes.
Image::SpriteSizeLookup& SizeLookup() {
  static Image::SpriteSizeLookup lookup;
  return lookup;
}
}  // namespace

void Image::SetSpriteSizeLookup(SpriteSizeLookup lookup) {
  SizeLookup() = std::move(lookup);
}

bool Image::SetNativeSize() {
  const SpriteSizeLookup& lookup = SizeLookup();
  if (!lookup || sprite_.empty()) return false;
  const std::optional<Vector2> size = lookup(sprite_);
  if (!size) return false;
  RectTransform& rect = GetRectTransform();
  rect.SetSizeWithCurrentAnchors(0, size->x);
  rect.SetSizeWithCurrentAnchors(1, size->y);
  return true;
}

void Image::SetSprite(std::string_view set, std::string_view name) {
  sprite_.assign(set);
  // The slash goes in only between two non-empty parts, so an empty set or name leaves no stray
  // separator.
  if (!sprite_.empty() && !name.empty()) sprite_ += '/';
  sprite_ += name;
}

Rect Image::FilledRect(Rect* uv) const {
  Rect rect = GetRectTransform().GetRect();
  Rect part{0, 0, 1, 1};
  if (type_ == ImageType::Filled && fillMethod_ != FillMethod::Radial360) {
    const float f = fillAmount_;
    if (fillMethod_ == FillMethod::Horizontal) {
      if (fillOrigin_ == 1) {
        // Origin 1 keeps the far edge in place, so x moves before the width shrinks: width 100 at
        // fill 0.25 shifts x by 75 and leaves 25, with the texture part running from 0.75 to 1.
        rect.x += rect.width * (1 - f);
        part.x = 1 - f;
      }
      rect.width *= f;
      part.width = f;
    } else {
      if (fillOrigin_ == 1) {
        rect.y += rect.height * (1 - f);
        part.y = 1 - f;
      }
      rect.height *= f;
      part.height = f;
    }
  }
  if (uv) *uv = part;
  return rect;
}

void Image::PopulateMesh(UIMesh& mesh) const {
  const Color color = GetColor();
  if (type_ != ImageType::Filled || fillMethod_ != FillMethod::Radial360) {
    Rect uv;
    const Rect rect = FilledRect(&uv);
    if (rect.width > 0 && rect.height > 0) AddQuad(mesh, rect, color, uv);
    return;
  }
  if (fillAmount_ <= 0) return;
  // Radial fill: a fan from the centre, swept from the origin side by fillAmount turns,
  // with the rim on the rectangle's edge (a point on the unit square, stretched).
  const Rect rect = GetRectTransform().GetRect();
  const Vector2 centre = rect.Center();
  const float startAngle = (-90.0f + 90.0f * static_cast<float>(fillOrigin_)) * kDegToRad;
  const float sweep = fillAmount_ * 2 * kPi * (fillClockwise_ ? -1.0f : 1.0f);
  // One segment for every started 10 degrees: a fill of 0.25 takes 9, a full turn 36.
  const int steps = std::max(1, static_cast<int>(std::ceil(fillAmount_ * 36)));
  auto rim = [&](float angle) {
    Vector2 d{std::cos(angle), std::sin(angle)};
    // Dividing by the larger component pushes the point from the circle out to the square: 45
    // degrees lands on the corner, uv (1, 1). That component is at least about 0.7, so the
    // division is sound.
    const float m = std::max(std::fabs(d.x), std::fabs(d.y));
    d = d / m * 0.5f;
    const Vector2 uv{0.5f + d.x, 0.5f + d.y};
    return UIVertex{{rect.x + rect.width * uv.x, rect.y + rect.height * uv.y}, color, uv};
  };
  const uint32_t c = mesh.AddVertex({centre, color, {0.5f, 0.5f}});
  uint32_t previous = mesh.AddVertex(rim(startAngle));
  for (int i = 1; i <= steps; ++i) {
    const uint32_t next =
        mesh.AddVertex(rim(startAngle + sweep * static_cast<float>(i) / static_cast<float>(steps)));
    mesh.AddTriangle(c, previous, next);
    previous = next;
  }
}

void RawImage::PopulateMesh(UIMesh& mesh) const {
  AddQuad(mesh, GetRectTransform().GetRect(), GetColor(), uvRect_);
}

}  // namespace engine
