#pragma once
/// SpriteRenderer: draws a sprite at its object's transform (position, z rotation,
/// lossy scale), tinted by a colour whose alpha fades it. Its drawn size is the
/// sprite's world size (sheet pixels / pixels per unit) unless SetSize overrides it.
#include <optional>
#include <string_view>

#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace engine {

class SpriteRenderer : public Renderer {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite sprite) : sprite_(std::move(sprite)) {}

  const Sprite& GetSprite() const { return sprite_; }
  /// An unset sprite draws nothing (the object still sorts and has zero bounds).
  void SetSprite(Sprite sprite) { sprite_ = std::move(sprite); }
  /// The sprite `name` of the set at `setPath` ("Sprite/sprites_plane", "plane_3");
  /// false, logged, and the sprite unchanged when either is missing.
  bool SetSprite(std::string_view setPath, std::string_view name);

  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }

  bool FlipX() const { return flipX_; }
  void SetFlipX(bool flip) { flipX_ = flip; }
  bool FlipY() const { return flipY_; }
  void SetFlipY(bool flip) { flipY_ = flip; }

  /// Size in world units at scale 1: the override, else the sprite's world size.
  Vector2 Size() const;
  void SetSize(Vector2 worldSize) { size_ = worldSize; }
  void ClearSize() { size_.reset(); }
  /// Nine-slice the sprite by its borders when drawn at another size (bars, panels).
  bool Sliced() const { return sliced_; }
  void SetSliced(bool sliced) { sliced_ = sliced; }

  Rect Bounds() const override;
  void Draw(const DrawContext& context) const override;
  bool DrawsSomething() const override {
    return sprite_.IsSet() && (color_ * MaterialColor()).a > 0;
  }

 private:
  Sprite sprite_;
  Color color_ = Color::White();
  bool flipX_ = false;
  bool flipY_ = false;
  bool sliced_ = false;
  std::optional<Vector2> size_;
};

}  // namespace engine
