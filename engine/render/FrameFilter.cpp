/*
 * Records a frame's calls instead of drawing them, and decides at End whether the inner Graphics
 * has to see them. Begin restarts the recording, the drawing methods fill reusable Call slots, and
 * End compares those with the last frame passed on. Equal frames are dropped; otherwise
 * ChangedArea finds what differs and Replay sends the calls on, whole or limited to that area. The
 * two recordings are then swapped, so each End needs its own Begin first. Text measuring goes
 * straight to the inner Graphics.
 */
#include "engine/render/FrameFilter.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/FrameCheck.h"

namespace engine {
namespace {

// Exact: a change of any bit may show.
bool Same(float a, float b) { return a == b; }
// As with plain floats, a NaN is not equal even to itself, so a call holding one counts as changed
// in every frame.
bool Same(Vector2 a, Vector2 b) { return a.x == b.x && a.y == b.y; }
bool Same(const Color& a, const Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Compares by value, since each recorded call owns a copy of its sprite and addresses would say
// nothing.
bool SameSprite(const Sprite& a, const Sprite& b) {
  return a.texture == b.texture && a.rect == b.rect && Same(a.pivot, b.pivot) &&
         Same(a.pixelsPerUnit, b.pixelsPerUnit) && std::equal(a.border, a.border + 4, b.border) &&
         a.opaque == b.opaque && a.name == b.name;
}

// The sprite pointer is left out: it is null in recorded calls, and FrameFilter::Same compares the
// copied sprites.
bool SameImage(const ImageDraw& a, const ImageDraw& b) {
  return Same(a.center, b.center) && Same(a.size, b.size) &&
         Same(a.rotationDegrees, b.rotationDegrees) && a.flipX == b.flipX && a.flipY == b.flipY &&
         Same(a.color, b.color) && a.uv == b.uv && a.sliced == b.sliced;
}

// The form of std::equal with both ends also returns false when the lengths differ.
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
  // Pivots match when both are unset, or both are set and equal; the value is read only after the
  // first test has shown that both exist.
  const bool pivots = a.pivot.has_value() == b.pivot.has_value() &&
                      (!a.pivot || Same(*a.pivot, *b.pivot));
  return runs && pivots && Same(a.pixelSize, b.pixelSize) && a.box == b.box &&
         a.align == b.align && a.verticalAlign == b.verticalAlign && a.wrap == b.wrap &&
         Same(a.rotationDegrees, b.rotationDegrees);
}

// The smallest box around both, including the gap between them: 10 by 10 boxes at (0, 0) and (90,
// 90) give one of 100 by 100.
Rect Union(const Rect& a, const Rect& b) {
  const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const float x1 = std::max(a.XMax(), b.XMax()), y1 = std::max(a.YMax(), b.YMax());
  return {x0, y0, x1 - x0, y1 - y0};
}

Rect Intersection(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Blended edges and rounding reach a little past a shape.
Rect Grown(const Rect& r, float by) {
  return {r.x - by, r.y - by, r.width + 2 * by, r.height + 2 * by};
}

// The upright box around the turned image: 100 by 20 at 90 degrees becomes 20 by 100, then 24 by
// 104 with the margin. Returns false when a value is not finite, and the callers then treat the
// place as unknown.
bool ImageBounds(const ImageDraw& image, Rect& bounds) {
  const float c = std::fabs(std::cos(image.rotationDegrees * kDegToRad));
  const float s = std::fabs(std::sin(image.rotationDegrees * kDegToRad));
  const float w = std::fabs(image.size.x) * c + std::fabs(image.size.y) * s;
  const float h = std::fabs(image.size.x) * s + std::fabs(image.size.y) * c;
  bounds = Grown({image.center.x - w / 2, image.center.y - h / 2, w, h}, 2);
  return std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(w) &&
         std::isfinite(h);
}

bool TrianglesBounds(const std::vector<Vertex>& vertices, Rect& bounds) {
  // No vertices draw nothing, so an empty box is a known answer, not a failure.
  if (vertices.empty()) {
    bounds = {};
    return true;
  }
  float x0 = vertices[0].position.x, x1 = x0;
  float y0 = vertices[0].position.y, y1 = y0;
  for (const Vertex& v : vertices) {
    x0 = std::min(x0, v.position.x);
    x1 = std::max(x1, v.position.x);
    y0 = std::min(y0, v.position.y);
    y1 = std::max(y1, v.position.y);
  }
  bounds = Grown({x0, y0, x1 - x0, y1 - y0}, 2);
  // The spans are tested too, because the far edge can be infinite, or the difference overflow,
  // while the near edge is finite.
  return std::isfinite(x0) && std::isfinite(y0) && std::isfinite(x1 - x0) &&
         std::isfinite(y1 - y0);
}

// Nothing is drawn outside the design area (the back-end clips to it), so a shape
// wholly outside it cannot show.
constexpr Rect kScreen{0, 0, float(kDesignWidth), float(kDesignHeight)};

// Unknown bounds never count as off screen, so such a shape is kept.
bool OffScreen(bool known, const Rect& bounds) {
  return known && !bounds.Overlaps(kScreen);
}

}  // namespace

FrameFilter::FrameFilter(Graphics& inner) : inner_(inner), check_(FrameCheck::FromEnvironment(inner)) {}
// Defined here, where FrameCheck is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
FrameFilter::~FrameFilter() = default;

// calls_ never shrinks here, so count_ and not its size tells how long the frame is. Fields of
// kinds other than the slot's own may be left over from older calls and must not be read. The
// reference holds only until the next call to Next, which may move the elements.
FrameFilter::Call& FrameFilter::Next(Call::Kind kind) {
  if (count_ == calls_.size()) calls_.emplace_back();
  Call& call = calls_[count_++];
  call.kind = kind;
  call.hasSprite = false;  // the slot may hold an older call's
  return call;
}

void FrameFilter::SetSprite(Call& call, const Sprite* sprite) {
  call.hasSprite = sprite != nullptr;
  if (sprite) call.sprite = *sprite;
}

// Nothing reaches the inner Graphics yet; the colour waits for End, where a different one forces a
// whole frame.
void FrameFilter::Begin(Color color) {
  count_ = 0;
  clear_ = color;
}

void FrameFilter::DrawImage(const ImageDraw& image) {
  Rect bounds;
  // A dropped image leaves no trace in the recording, so one moving about off screen does not make
  // frames differ.
  if (OffScreen(ImageBounds(image, bounds), bounds)) return;
  Call& call = Next(Call::Kind::Image);
  SetSprite(call, image.sprite);
  call.image = image;
  // The caller's pointer may not outlive this call; Replay puts in the address of the copy
  // instead.
  call.image.sprite = nullptr;
}

void FrameFilter::DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) {
  Rect bounds;
  if (OffScreen(TrianglesBounds(vertices, bounds), bounds)) return;
  Call& call = Next(Call::Kind::Triangles);
  SetSprite(call, sprite);
  call.vertices = vertices;
}

// Recorded without an off-screen test, since its bounds need measuring; Bounds does that only when
// a changed frame calls for it.
void FrameFilter::DrawText(const TextDraw& text) {
  Next(Call::Kind::Text).text = text;
}

void FrameFilter::SetClip(const Rect* clip) {
  Call& call = Next(clip ? Call::Kind::Clip : Call::Kind::NoClip);
  if (clip) call.clip = *clip;
}

void FrameFilter::BeginLayer() {
  Next(Call::Kind::BeginLayer);
}

void FrameFilter::EndLayer(const std::vector<Vector2>& shape, bool keepInside, float alpha) {
  Call& call = Next(Call::Kind::EndLayer);
  call.shape = shape;
  call.keepInside = keepInside;
  call.alpha = alpha;
}

// Reads only the fields that belong to the kind, as the others may be left over from earlier use
// of the slot.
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
    case Call::Kind::BeginLayer:
      return true;
    case Call::Kind::EndLayer:
      return a.keepInside == b.keepInside && a.alpha == b.alpha &&
             std::equal(a.shape.begin(), a.shape.end(), b.shape.begin(), b.shape.end(),
                        [](Vector2 x, Vector2 y) { return engine::Same(x, y); });
  }
  return false;
}


// On false, ChangedArea falls back to a whole frame and Replay draws the shape, so refusing costs
// time but never leaves a change undrawn.
bool FrameFilter::Bounds(const Call& call, Rect& bounds) {
  switch (call.kind) {
    case Call::Kind::Image:
      return ImageBounds(call.image, bounds);
    case Call::Kind::Triangles:
      return TrianglesBounds(call.vertices, bounds);
    case Call::Kind::Text: {
      // One line, not turned: placed in its box by its alignment, as measured.
      const TextDraw& text = call.text;
      if (text.wrap || text.rotationDegrees != 0) return false;
      float width = 0, height = 0;
      for (const TextRun& run : text.runs) {
        if (run.text.find('\n') != std::string::npos) return false;
        const Vector2 size =
            inner_.MeasureText(run.text, run.pixelSize > 0 ? run.pixelSize : text.pixelSize);
        // Runs stand side by side on the line: widths add up, and the tallest run sets the height.
        width += size.x;
        height = std::max(height, size.y);
      }
      const Rect& box = text.box;
      // For a box at x = 100, 200 wide, and text 80 wide, x is 100, 160 or 220 for left, centre
      // and right. Text wider than its box gives an x outside it, as when 240 centred starts at
      // 80.
      const float x = text.align == TextAlign::Left    ? box.x
                      : text.align == TextAlign::Right ? box.XMax() - width
                                                       : box.x + (box.width - width) / 2;
      const float y = text.verticalAlign == TextVerticalAlign::Top      ? box.y
                      : text.verticalAlign == TextVerticalAlign::Bottom ? box.YMax() - height
                                                                        : box.y + (box.height - height) / 2;
      // Glyphs may overhang their advance (italic, bold, accents).
      bounds = Grown({x, y, width, height}, 4 + text.pixelSize / 4);
      return std::isfinite(width) && std::isfinite(height);
    }
    case Call::Kind::Clip:
      // What the calls after it draw, as far as it lets them.
      bounds = Grown(call.clip, 1);
      return std::isfinite(bounds.x) && std::isfinite(bounds.y) && std::isfinite(bounds.width) &&
             std::isfinite(bounds.height);
    // Lifting a clip can change later calls anywhere, and a layer acts on the frame as a whole, so
    // no box is given.
    case Call::Kind::NoClip:
    case Call::Kind::BeginLayer:
    case Call::Kind::EndLayer:
      return false;
  }
  return false;
}

// Skips what both frames share at the start and the end, then gathers the bounds of the calls
// between, old and new. `area` holds a usable value only when the answer is Part.
FrameFilter::Change FrameFilter::ChangedArea(Rect& area) {
  // With no earlier frame, after Invalidate, or with another background, nothing in the window can
  // be built upon.
  if (!anyShown_ || forced_ || !engine::Same(clear_, shownClear_)) return Change::Whole;
  // The calls before `head` and after the last `tail` are the same in both frames.
  std::size_t head = 0;
  while (head < count_ && head < shownCount_ && Same(calls_[head], shown_[head])) ++head;
  // Counting head in both limits keeps a call from being matched twice: going from A A to A A A,
  // head is 2 and tail stays 0, leaving one new A as the change.
  std::size_t tail = 0;
  while (head + tail < count_ && head + tail < shownCount_ &&
         Same(calls_[count_ - 1 - tail], shown_[shownCount_ - 1 - tail])) {
    ++tail;
  }
  bool any = false;
  const auto add = [&](const Rect& bounds) {
    // A change off the screen does not show.
    if (OffScreen(true, bounds)) return;
    // The first box replaces `area` instead of joining it, since `area` arrives unset and would
    // pull in a place that did not change.
    area = any ? Union(area, bounds) : bounds;
    any = true;
  };
  for (std::size_t i = 0; i < count_; ++i) {
    // A layer is put on the frame as a whole (its shape may cover all of it).
    if (calls_[i].kind == Call::Kind::BeginLayer) return Change::Whole;
  }
  Rect now, before;
  if (count_ == shownCount_) {
    // Call by call: a changed clip changes what the calls after it show, within the
    // old clip and the new one.
    for (std::size_t i = head; i < count_ - tail; ++i) {
      const Call& a = calls_[i];
      const Call& b = shown_[i];
      if (Same(a, b)) continue;
      if (IsClip(a) != IsClip(b) || !Bounds(a, now) || !Bounds(b, before)) return Change::Whole;
      add(now);
      // The old place must be redrawn too, or the image would remain there. A 40 by 40 image
      // moving from centre (100, 100) to (110, 100) gives x from 78 to 132.
      add(before);
    }
  } else {
    // Calls came or went between the same head and tail: everything between changed.
    // A clip among them would change what the tail shows, anywhere.
    for (std::size_t i = head; i < count_ - tail; ++i) {
      if (IsClip(calls_[i]) || !Bounds(calls_[i], now)) return Change::Whole;
      add(now);
    }
    // Calls that vanished leave their place to be painted over: from background, arrow, text to
    // background, text, head and tail are 1 each and only the arrow is added here.
    for (std::size_t i = head; i < shownCount_ - tail; ++i) {
      if (IsClip(shown_[i]) || !Bounds(shown_[i], before)) return Change::Whole;
      add(before);
    }
  }
  // The calls differ, but only off screen. End then keeps the old recording, so later frames are
  // still compared with what was last passed on.
  if (!any) return Change::None;
  // Cut to the screen first, so that parts nobody sees do not count towards the limit below. Small
  // changes in opposite corners can still exceed it, as the area spans both.
  area = Intersection(area, kScreen);
  // A large change is drawn whole: the saving would be small.
  return area.width * area.height < 0.4f * float(kDesignWidth) * float(kDesignHeight)
             ? Change::Part
             : Change::Whole;
}

void FrameFilter::End() {
  // The plain comparison comes first, so an unchanged frame ends without any bounds being worked
  // out.
  bool same = anyShown_ && !forced_ && count_ == shownCount_ && engine::Same(clear_, shownClear_);
  for (std::size_t i = 0; same && i < count_; ++i) same = Same(calls_[i], shown_[i]);
  Rect area;
  const Change change = same ? Change::None : ChangedArea(area);
  // Never reached with forced_ set, because ChangedArea answers Whole for it; the request
  // therefore lasts until a frame is passed on.
  if (change == Change::None) {
    ++skipped_;
    return;
  }
  if (check_) check_->Before();
  // BeginPartial takes the place of Begin and may refuse; the frame is then replayed whole.
  const bool part = change == Change::Part && inner_.BeginPartial(clear_, area);
  Replay(inner_, part ? &area : nullptr);
  if (part) ++partial_;
  // Must run before the swap, as the callback replays from calls_, count_ and clear_.
  if (check_) check_->After(part, area, [this](Graphics& to) { Replay(to, nullptr); });
  // Swapping hands the old slots and their buffers to the next frame. From here until Begin resets
  // it, count_ no longer describes calls_, which may even be shorter.
  std::swap(calls_, shown_);
  shownCount_ = count_;
  shownClear_ = clear_;
  anyShown_ = true;
  forced_ = false;
  ++passed_;
}

void FrameFilter::Replay(Graphics& to, const Rect* area) {
  // Every call in order. A partial frame (area set: what the back-end that began it
  // redraws) is clipped by the back-end; images and triangles wholly outside the area
  // are passed over.
  if (!area) to.Begin(clear_);
  for (std::size_t i = 0; i < count_; ++i) {
    const Call& call = calls_[i];
    const Sprite* sprite = call.hasSprite ? &call.sprite : nullptr;
    Rect bounds;
    const bool shape = call.kind == Call::Kind::Image || call.kind == Call::Kind::Triangles;
    // Only shapes are passed over. Clips and layers set state for the calls after them and must
    // all arrive, and a shape with unknown bounds is drawn.
    if (area && shape && Bounds(call, bounds) && !bounds.Overlaps(*area)) continue;
    switch (call.kind) {
      case Call::Kind::Image: {
        // Works on a copy so the recording keeps its null pointer; `sprite` points into the
        // recorded call, which stays in place during the replay.
        ImageDraw image = call.image;
        image.sprite = sprite;
        to.DrawImage(image);
        break;
      }
      case Call::Kind::Triangles:
        to.DrawTriangles(sprite, call.vertices);
        break;
      case Call::Kind::Text:
        to.DrawText(call.text);
        break;
      case Call::Kind::Clip:
        to.SetClip(&call.clip);
        break;
      case Call::Kind::NoClip:
        to.SetClip(nullptr);
        break;
      case Call::Kind::BeginLayer:
        to.BeginLayer();
        break;
      case Call::Kind::EndLayer:
        to.EndLayer(call.shape, call.keepInside, call.alpha);
        break;
    }
  }
  // Closes the frame for both ways of starting it, Begin above or BeginPartial in End.
  to.End();
}

}  // namespace engine
