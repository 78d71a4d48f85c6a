#pragma once
/// TextMesh: text placed in the world (hit points on blocks, level badges on places).
/// Drawn at its transform with a line height in world units scaled by the object's
/// lossy y scale; alignment says which side of the text sits on the position. The text
/// takes the UI's rich-text tags (engine/ui/RichText.h): colour, bold, size.
#include <string>

#include "engine/render/Graphics.h"
#include "engine/render/Renderer.h"

namespace engine {

class TextMesh : public Renderer {
 public:
  TextMesh() = default;
  explicit TextMesh(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string text) { text_ = std::move(text); }
  /// Line height in world units (default 0.5).
  float FontSize() const { return fontSize_; }
  void SetFontSize(float worldUnits) { fontSize_ = worldUnits; }
  Color GetColor() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha) { color_.a = alpha; }
  TextAlign Alignment() const { return align_; }
  void SetAlignment(TextAlign align) { align_ = align; }
  /// Wrap width in world units; 0 (the default) never wraps.
  float WrapWidth() const { return wrapWidth_; }
  void SetWrapWidth(float worldUnits) { wrapWidth_ = worldUnits; }
  /// Best fit: a line wider than this (world units) is drawn smaller until it fits; 0
  /// (the default) never shrinks.
  float MaxWidth() const { return maxWidth_; }
  void SetMaxWidth(float worldUnits) { maxWidth_ = worldUnits; }

  /// Measured with the game's font (one line; the wrap width caps it).
  Rect Bounds() const override;
  void Draw(const DrawContext& context) const override;

 private:
  std::string text_;
  float fontSize_ = 0.5f;
  Color color_ = Color::White();
  TextAlign align_ = TextAlign::Center;
  float wrapWidth_ = 0;
  float maxWidth_ = 0;
  /// Line height in world units after the best fit.
  float FittedHeight() const;
};

}  // namespace engine
