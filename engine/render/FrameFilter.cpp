#include "engine/render/FrameFilter.h"

#include <algorithm>

namespace engine {
namespace {

// Exact: a change of any bit may show.
bool Same(float a, float b) { return a == b; }
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

bool SameSprite(const Sprite& a, const Sprite& b) {
  return a.texture == b.texture && a.rect == b.rect && Same(a.pivot, b.pivot) &&
         Same(a.pixelsPerUnit, b.pixelsPerUnit) && std::equal(a.border, a.border + 4, b.border) &&
         a.opaque == b.opaque && a.name == b.name;
}

bool SameImage(const ImageDraw& a, const ImageDraw& b) {
  return Same(a.center, b.center) && Same(a.size, b.size) &&
         Same(a.rotationDegrees, b.rotationDegrees) && a.flipX == b.flipX && a.flipY == b.flipY &&
         Same(a.color, b.color) && a.uv == b.uv && a.sliced == b.sliced;
}

bool SameVertices(const std::vector<Vertex>& a, const std::vector<Vertex>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Vertex& x, const Vertex& y) {
    return Same(x.position, y.position) && Same(x.color, y.color) && Same(x.uv, y.uv);
  });
}

bool SameText(const TextDraw& a, const TextDraw& b) {
  const bool runs = std::equal(a.runs.begin(), a.runs.end(), b.runs.begin(), b.runs.end(),
                               [](const TextRun& x, const TextRun& y) {
                                 return x.text == y.text && Same(x.color, y.color) &&
                                        Same(x.pixelSize, y.pixelSize) && x.bold == y.bold;
                               });
  const bool pivots = a.pivot.has_value() == b.pivot.has_value() &&
                      (!a.pivot || Same(*a.pivot, *b.pivot));
  return runs && pivots && Same(a.pixelSize, b.pixelSize) && a.box == b.box &&
         a.align == b.align && a.verticalAlign == b.verticalAlign && a.wrap == b.wrap &&
         Same(a.rotationDegrees, b.rotationDegrees);
}

}  // namespace

FrameFilter::Call& FrameFilter::Next(Call::Kind kind) {
  if (count_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[count_++];
  call.kind = kind;
  return call;
}

void FrameFilter::SetSprite(Call& call, const Sprite* sprite) {
  call.hasSprite = sprite != nullptr;
  if (sprite) call.sprite = *sprite;
}

void FrameFilter::Begin(Color color) {
  count_ = 0;
  clear_ = color;
}

void FrameFilter::DrawImage(const ImageDraw& image) {
  Call& call = Next(Call::Kind::Image);
  SetSprite(call, image.sprite);
  call.image = image;
  call.image.sprite = nullptr;
}

void FrameFilter::DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) {
  Call& call = Next(Call::Kind::Triangles);
  SetSprite(call, sprite);
  call.vertices = vertices;
}

void FrameFilter::DrawText(const TextDraw& text) {
  Next(Call::Kind::Text).text = text;
}

void FrameFilter::SetClip(const Rect* clip) {
  Call& call = Next(clip ? Call::Kind::Clip : Call::Kind::NoClip);
  if (clip) call.clip = *clip;
}

bool FrameFilter::Same(const Call& a, const Call& b) {
  if (a.kind != b.kind || a.hasSprite != b.hasSprite) return false;
  if (a.hasSprite && !SameSprite(a.sprite, b.sprite)) return false;
  switch (a.kind) {
    case Call::Kind::Image:
      return SameImage(a.image, b.image);
    case Call::Kind::Triangles:
      return SameVertices(a.vertices, b.vertices);
    case Call::Kind::Text:
      return SameText(a.text, b.text);
    case Call::Kind::Clip:
      return a.clip == b.clip;
    case Call::Kind::NoClip:
      return true;
  }
  return false;
}

void FrameFilter::End() {
  bool same = anyShown_ && !forced_ && count_ == shownCount_ && engine::Same(clear_, shownClear_);
  for (std::size_t i = 0; same && i < count_; ++i) same = Same(calls_[i], shown_[i]);
  if (same) {
    ++skipped_;
    return;
  }
  Replay();
  std::swap(calls_, shown_);
  shownCount_ = count_;
  shownClear_ = clear_;
  anyShown_ = true;
  forced_ = false;
  ++passed_;
}

void FrameFilter::Replay() {
  inner_.Begin(clear_);
  for (std::size_t i = 0; i < count_; ++i) {
    const Call& call = calls_[i];
    const Sprite* sprite = call.hasSprite ? &call.sprite : nullptr;
    switch (call.kind) {
      case Call::Kind::Image: {
        ImageDraw image = call.image;
        image.sprite = sprite;
        inner_.DrawImage(image);
        break;
      }
      case Call::Kind::Triangles:
        inner_.DrawTriangles(sprite, call.vertices);
        break;
      case Call::Kind::Text:
        inner_.DrawText(call.text);
        break;
      case Call::Kind::Clip:
        inner_.SetClip(&call.clip);
        break;
      case Call::Kind::NoClip:
        inner_.SetClip(nullptr);
        break;
    }
  }
  inner_.End();
}

}  // namespace engine
