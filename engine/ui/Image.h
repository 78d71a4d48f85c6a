#pragma once
/// Image: a sprite drawn over the element's rectangle, tinted by the colour. Sprites
/// are named by "<sprite set path>/<sprite name>" (e.g. "Sprite/sprites_plane/plane_3");
/// the renderer looks them up. No sprite: a plain rectangle in the colour.
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/ui/Graphic.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
/// Filled images: which way the visible part grows with the fill amount.
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
 public:
  Image() = default;
  explicit Image(std::string sprite) : sprite_(std::move(sprite)) {}

  const std::string& Sprite() const { return sprite_; }
  void SetSprite(std::string sprite) { sprite_ = std::move(sprite); }
  void SetSprite(std::string_view set, std::string_view name);
  /// Whether a sprite is set.
  bool HasSprite() const { return !sprite_.empty(); }

  ImageType Type() const { return type_; }
  void SetType(ImageType type) { type_ = type; }
  FillMethod GetFillMethod() const { return fillMethod_; }
  void SetFillMethod(FillMethod method) { fillMethod_ = method; }
  /// Filled images: 0 shows nothing, 1 the whole sprite; clamped to [0, 1].
  float FillAmount() const { return fillAmount_; }
  void SetFillAmount(float amount) { fillAmount_ = Clamp01(amount); }
  /// Horizontal: 0 grows from the left, 1 from the right. Vertical: 0 from the bottom,
  /// 1 from the top. Radial: 0 bottom, 1 right, 2 top, 3 left.
  int FillOrigin() const { return fillOrigin_; }
  void SetFillOrigin(int origin) { fillOrigin_ = origin; }
  bool FillClockwise() const { return fillClockwise_; }
  void SetFillClockwise(bool value) { fillClockwise_ = value; }
  /// Draw the sprite at its aspect ratio, centred in the rectangle.
  bool PreserveAspect() const { return preserveAspect_; }
  void SetPreserveAspect(bool value) { preserveAspect_ = value; }

  /// Sizes the element to its sprite's size in pixels, asked of the installed lookup;
  /// false (nothing changes) without a lookup or when it does not know the sprite.
  bool SetNativeSize();
  /// The renderer installs one over its sprite sets; nullptr removes it.
  using SpriteSizeLookup = std::function<std::optional<Vector2>(std::string_view sprite)>;
  static void SetSpriteSizeLookup(SpriteSizeLookup lookup);

  /// The part of the rectangle a horizontal or vertical fill shows (local coordinates),
  /// with the matching part of the sprite (normalized, origin bottom left).
  Rect FilledRect(Rect* uv = nullptr) const;

  bool HasBuiltInLook() const override { return true; }
  /// Quad of the filled part (horizontal / vertical), a fan for radial fills.
  void PopulateMesh(UIMesh& mesh) const override;

 private:
  std::string sprite_;
  ImageType type_ = ImageType::Simple;
  FillMethod fillMethod_ = FillMethod::Horizontal;
  float fillAmount_ = 1;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  bool preserveAspect_ = false;
};

}  // namespace engine
