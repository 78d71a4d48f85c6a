#pragma once
/// FrameFilter: Graphics in front of another that passes a frame on only when its calls
/// differ from the last frame it passed on. An unchanged frame is neither drawn nor
/// presented again: the window keeps showing the last one. When a few images moved or
/// changed (a bobbing arrow, a counter), and the back-end keeps its frames, only the area
/// they covered and cover now is drawn again (Graphics::BeginPartial). The window's loop
/// draws through one, so a still screen costs the frame's logic and a comparison only.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/render/Graphics.h"

namespace engine {

class FrameCheck;

class FrameFilter : public Graphics {
 public:
  /// A window's frames are checked under SKYMERGE_FRAME_CHECK (FrameCheck.h).
  explicit FrameFilter(Graphics& inner);
  ~FrameFilter() override;

  void Begin(Color color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) override;
  void DrawText(const TextDraw& text) override;
  void SetClip(const Rect* clip) override;
  void BeginLayer() override;
  void EndLayer(const std::vector<Vector2>& shape, bool keepInside, float alpha) override;
  Vector2 MeasureText(std::string_view text, float pixelSize) override {
    return inner_.MeasureText(text, pixelSize);
  }
  /// Passes the frame on unless it equals the last one passed on.
  void End() override;

  /// The next frame is passed on whatever it holds (the window was uncovered, resized).
  void Invalidate() { forced_ = true; }
  std::size_t FramesPassed() const { return passed_; }
  std::size_t FramesSkipped() const { return skipped_; }
  /// Of the frames passed on, those drawn as a part of the last one.
  std::size_t FramesPartial() const { return partial_; }

 private:
  struct Call {
    enum class Kind { Image, Triangles, Text, Clip, NoClip, BeginLayer, EndLayer } kind =
        Kind::Image;
    bool hasSprite = false;
    Sprite sprite;     // a copy: the caller's may change or go
    ImageDraw image;   // Image, its sprite pointer unset
    std::vector<Vertex> vertices;  // Triangles
    TextDraw text;     // Text
    Rect clip;         // Clip
    std::vector<Vector2> shape;  // EndLayer
    bool keepInside = false;     // EndLayer
    float alpha = 1;             // EndLayer
  };
  enum class Change { None, Part, Whole };
  Call& Next(Call::Kind kind);
  void SetSprite(Call& call, const Sprite* sprite);
  static bool Same(const Call& a, const Call& b);
  static bool IsClip(const Call& call) {
    return call.kind == Call::Kind::Clip || call.kind == Call::Kind::NoClip;
  }
  /// Design pixels the call may touch; false when that cannot be told cheaply.
  bool Bounds(const Call& call, Rect& bounds);
  /// The area covering every call that differs from the last frame's (Part); None when
  /// nothing that differs shows, Whole when the whole frame should be drawn.
  Change ChangedArea(Rect& area);
  /// The frame's calls to `to`: whole (area null) or inside a partial frame.
  void Replay(Graphics& to, const Rect* area);

  Graphics& inner_;
  std::unique_ptr<FrameCheck> check_;
  // This frame's calls are the first `count_` of `calls_`; the last frame passed on is
  // `shown_` (kept whole, its elements reused to spare allocations).
  std::vector<Call> calls_;
  std::size_t count_ = 0;
  std::vector<Call> shown_;
  std::size_t shownCount_ = 0;
  Color clear_;
  Color shownClear_;
  bool anyShown_ = false;
  bool forced_ = false;
  std::size_t passed_ = 0;
  std::size_t skipped_ = 0;
  std::size_t partial_ = 0;
};

}  // namespace engine
