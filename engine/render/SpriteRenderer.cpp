/*
 * Turns a sprite and its object's transform into a single ImageDraw. Bounds and Draw both take
 * their quad from Place, so the reported box and the drawn image agree. Place works in world
 * units; Draw converts its result to pixels through the DrawContext.
 */
#include "engine/render/SpriteRenderer.h"

#include <cmath>

#include "engine/render/Graphics.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {
struct Placement {
  Vector2 center;  // world
  Vector2 size;    // world, after scale (absolute)
  float degrees;
};

// Where the drawn quad sits: the pivot is at the transform's position, so the centre
// is offset by (0.5 - pivot) of the size, mirrored by flips and turned by the rotation.
Placement Place(const Transform& transform, Vector2 size, Vector2 pivot, bool flipX, bool flipY) {
  Vector3 scale = transform.LossyScale();
  Vector2 scaled{size.x * scale.x, size.y * scale.y};
  // A pivot of (0, 0) on a 2 x 1 sprite gives (1, 0.5), so the centre lies up and right of the
  // position. A negative scale has already turned the offset's sign, and a flip on top turns it
  // back.
  Vector2 offset{(0.5f - pivot.x) * scaled.x, (0.5f - pivot.y) * scaled.y};
  if (flipX) offset.x = -offset.x;
  if (flipY) offset.y = -offset.y;
  float degrees = transform.EulerAngles().z;
  float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
  Vector3 p = transform.Position();
  Vector2 center{p.x + offset.x * c - offset.y * s, p.y + offset.x * s + offset.y * c};
  return {center, {std::fabs(scaled.x), std::fabs(scaled.y)}, degrees};
}

// Smallest upright box round the turned quad: 4 x 2 at 90 degrees becomes 2 x 4.
Rect RotatedBounds(Vector2 center, Vector2 size, float degrees) {
  float c = std::fabs(std::cos(degrees * kDegToRad)), s = std::fabs(std::sin(degrees * kDegToRad));
  float w = size.x * c + size.y * s, h = size.x * s + size.y * c;
  return {center.x - w / 2, center.y - h / 2, w, h};
}
}  // namespace

bool SpriteRenderer::SetSprite(std::string_view setPath, std::string_view name) {
  const Sprite* sprite = SpriteSets::Find(std::string(setPath) + "/" + std::string(name));
  if (!sprite) return false;
  // Copied, so the renderer does not depend on the cached set staying loaded.
  sprite_ = *sprite;
  return true;
}

Vector2 SpriteRenderer::Size() const {
  return size_ ? *size_ : sprite_.WorldSize();
}

Rect SpriteRenderer::Bounds() const {
  if (!sprite_.IsSet()) {
    Vector3 p = GetTransform().Position();
    return {p.x, p.y, 0, 0};
  }
  Placement at = Place(GetTransform(), Size(), sprite_.pivot, flipX_, flipY_);
  return RotatedBounds(at.center, at.size, at.degrees);
}

void SpriteRenderer::Draw(const DrawContext& context) const {
  Color color = color_ * MaterialColor();
  if (!sprite_.IsSet() || color.a <= 0) return;
  const Transform& transform = GetTransform();
  Placement at = Place(transform, Size(), sprite_.pivot, flipX_, flipY_);
  Vector3 scale = transform.LossyScale();
  ImageDraw image;
  image.sprite = &sprite_;
  image.center = context.ToScreen(at.center);
  image.size = at.size * context.PixelsPerUnit();
  image.rotationDegrees = at.degrees;
  // A negative scale mirrors like a flip.
  image.flipX = flipX_ != (scale.x < 0);
  // Flip and negative scale cancel: flipY_ with a y scale of -1 draws unmirrored, matching the two
  // sign changes in Place.
  image.flipY = flipY_ != (scale.y < 0);
  image.color = color;
  image.sliced = sliced_;
  context.graphics.DrawImage(image);
}

}  // namespace engine
