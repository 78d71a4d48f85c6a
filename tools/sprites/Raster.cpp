/*
 * Software painting on float RGBA pixels: shapes are point tests, colours are functions of a
 * point, and Fill joins the two. Fill and both Draw calls end in Blend, which clips to the image
 * and composites over what is already there, so later calls land on top. Bytes turns the result
 * into 8-bit channels.
 */
#include "Raster.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace tools {

Raster::Raster(int width, int height)
    : width_(width), height_(height), pixels_(std::size_t(width * height), Color::Clear()) {}

void Raster::Blend(int x, int y, Color c) {
  // Clipping here lets callers pass positions that hang off any edge.
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || c.a <= 0) return;
  Color& d = pixels_[std::size_t(y * width_ + x)];
  // Colours are stored unmultiplied, so the weighted sum is divided by the resulting alpha.
  // Half-transparent red over a clear pixel stays full red at alpha 0.5; over opaque blue it gives
  // half red, half blue at alpha 1.
  float a = c.a + d.a * (1 - c.a);
  if (a <= 0) return;
  d = {(c.r * c.a + d.r * d.a * (1 - c.a)) / a, (c.g * c.a + d.g * d.a * (1 - c.a)) / a,
       (c.b * c.a + d.b * d.a * (1 - c.a)) / a, a};
}

void Raster::Fill(Rect box, const Inside& inside, const Paint& paint) {
  int x0 = std::max(0, int(std::floor(box.x))), y0 = std::max(0, int(std::floor(box.y)));
  int x1 = std::min(width_, int(std::ceil(box.XMax()))),
      y1 = std::min(height_, int(std::ceil(box.YMax())));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      // Coverage is the share of 16 sample points inside the shape: 4 hits scale the paint's alpha
      // by 0.25. The paint itself is asked once, at the pixel's centre.
      int hits = 0;
      for (int sy = 0; sy < 4; ++sy) {
        for (int sx = 0; sx < 4; ++sx) {
          if (inside({x + (sx + 0.5f) / 4, y + (sy + 0.5f) / 4})) ++hits;
        }
      }
      if (hits == 0) continue;
      Color c = paint({x + 0.5f, y + 0.5f});
      Blend(x, y, c.WithAlpha(c.a * float(hits) / 16));
    }
  }
}

void Raster::Draw(const Raster& other, int x, int y) {
  for (int j = 0; j < other.height_; ++j) {
    for (int i = 0; i < other.width_; ++i) Blend(x + i, y + j, other.At(i, j));
  }
}

void Raster::Draw(SDL_Surface* surface, int x, int y) {
  // Converted so that the bytes lie as R, G, B, A in memory on either byte order. The caller still
  // owns `surface`; only the copy is freed here.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return;
  for (int j = 0; j < rgba->h; ++j) {
    // Rows are stepped by pitch, which may be wider than w * 4.
    const auto* row = static_cast<const uint8_t*>(rgba->pixels) + j * rgba->pitch;
    for (int i = 0; i < rgba->w; ++i) {
      const uint8_t* p = row + i * 4;
      Blend(x + i, y + j, {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f});
    }
  }
  SDL_FreeSurface(rgba);
}

Raster Raster::Outlined(int radius, Color color) const {
  Raster out(width_, height_);
  for (int y = 0; y < height_; ++y) {
    for (int x = 0; x < width_; ++x) {
      // Takes the strongest alpha within a disc of `radius`, so soft edges give a soft outline.
      // Nothing grows past the raster, so drawings need a margin.
      float best = 0;
      for (int dy = -radius; dy <= radius && best < 1; ++dy) {
        for (int dx = -radius; dx <= radius; ++dx) {
          int px = x + dx, py = y + dy;
          if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
          if (dx * dx + dy * dy > radius * radius) continue;
          best = std::max(best, At(px, py).a);
        }
      }
      if (best > 0) out.pixels_[std::size_t(y * width_ + x)] = color.WithAlpha(color.a * best);
    }
  }
  out.Draw(*this, 0, 0);
  return out;
}

std::vector<uint8_t> Raster::Bytes() const {
  std::vector<uint8_t> bytes;
  bytes.reserve(pixels_.size() * 4);
  // Clamps before rounding: 0.5 becomes 128, and 1.2 becomes 255.
  auto byte = [](float v) { return uint8_t(std::lround(engine::Clamp01(v) * 255)); };
  for (const Color& c : pixels_) {
    bytes.push_back(byte(c.r));
    bytes.push_back(byte(c.g));
    bytes.push_back(byte(c.b));
    bytes.push_back(byte(c.a));
  }
  return bytes;
}

Inside Circle(Vector2 center, float radius) {
  return [=](Vector2 p) { return (p - center).SqrMagnitude() <= radius * radius; };
}

Inside Ellipse(Vector2 center, Vector2 radii) {
  return [=](Vector2 p) {
    float x = (p.x - center.x) / radii.x, y = (p.y - center.y) / radii.y;
    return x * x + y * y <= 1;
  };
}

Inside RoundRect(Rect rect, float radius) {
  return [=](Vector2 p) {
    if (!rect.Contains(p)) return false;
    // Measures from the nearest point of the rectangle shrunk by `radius`, which must not exceed
    // half the shorter side.
    float cx = std::clamp(p.x, rect.x + radius, rect.XMax() - radius);
    float cy = std::clamp(p.y, rect.y + radius, rect.YMax() - radius);
    return (p - Vector2(cx, cy)).SqrMagnitude() <= radius * radius;
  };
}

Inside Polygon(std::vector<Vector2> points) {
  return [points = std::move(points)](Vector2 p) {
    bool in = false;
    for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
      const Vector2 &a = points[i], &b = points[j];
      // Even-odd rule: each edge crossed to the right of p flips the answer. The first test skips
      // horizontal edges, so the division never meets zero.
      if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
        in = !in;
    }
    return in;
  };
}

Inside Ring(Vector2 center, float outer, float inner) {
  return [=](Vector2 p) {
    float d = (p - center).SqrMagnitude();
    return d <= outer * outer && d >= inner * inner;
  };
}

Inside Union(std::vector<Inside> shapes) {
  return [shapes = std::move(shapes)](Vector2 p) {
    return std::any_of(shapes.begin(), shapes.end(), [&](const Inside& s) { return s(p); });
  };
}

Paint Vertical(Color top, Color bottom, float y0, float y1) {
  return
      [=](Vector2 p) { return engine::Lerp(top, bottom, engine::Clamp01((p.y - y0) / (y1 - y0))); };
}

Color Shade(Color c, float f) {
  // Below 1 scales towards black, above 1 moves towards white: 0.5 becomes 0.35 at 0.7 and 0.675
  // at 1.35. Alpha is kept.
  if (f < 1) return {c.r * f, c.g * f, c.b * f, c.a};
  float t = f - 1;
  return {c.r + (1 - c.r) * t, c.g + (1 - c.g) * t, c.b + (1 - c.b) * t, c.a};
}

}  // namespace tools
