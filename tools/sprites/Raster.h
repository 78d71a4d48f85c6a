#pragma once
// Raster: an RGBA image the sprite generator paints into. Shapes are filled by a
// predicate sampled 4x4 per pixel (smooth edges without a real rasteriser); colours
// come from a function of the point, so gradients are one lambda away.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/Math.h"

struct SDL_Surface;

namespace tools {

using engine::Color;
using engine::Rect;
using engine::Vector2;

using Inside = std::function<bool(Vector2)>;
using Paint = std::function<Color(Vector2)>;

class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  Color At(int x, int y) const { return pixels_[std::size_t(y * width_ + x)]; }

  /// Paints `paint` over the pixels of `box` where `inside` holds.
  void Fill(Rect box, const Inside& inside, const Paint& paint);
  void Fill(Rect box, const Inside& inside, Color color) {
    Fill(box, inside, [color](Vector2) { return color; });
  }
  /// Alpha-over of another raster at (x, y).
  void Draw(const Raster& other, int x, int y);
  /// Alpha-over of an SDL surface (rendered text), tinted.
  void Draw(SDL_Surface* surface, int x, int y);
  /// The raster with an outline of `radius` pixels in `color` under it.
  Raster Outlined(int radius, Color color) const;

  /// RGBA bytes, row by row.
  std::vector<uint8_t> Bytes() const;

 private:
  void Blend(int x, int y, Color c);
  int width_, height_;
  std::vector<Color> pixels_;
};

// Shape predicates (pixel coordinates, y down).
Inside Circle(Vector2 center, float radius);
Inside Ellipse(Vector2 center, Vector2 radii);
Inside RoundRect(Rect rect, float radius);
Inside Polygon(std::vector<Vector2> points);
Inside Ring(Vector2 center, float outer, float inner);
Inside Union(std::vector<Inside> shapes);

/// A vertical gradient from `top` at y0 to `bottom` at y1.
Paint Vertical(Color top, Color bottom, float y0, float y1);
Color Shade(Color c, float factor);  // factor < 1 darkens, > 1 lightens

}  // namespace tools
