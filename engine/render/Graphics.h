#pragma once
/// Graphics: the drawing back-end seam, in design pixels (1080x1920, origin top left,
/// y down). RenderWorld issues these calls once per drawn frame: the world by sorting
/// layer and order, then the UI canvases by sorting order. Back-ends: SdlGraphics (a
/// window, or a software surface for screenshots) and RecordingGraphics (the null
/// back-end: records the calls, for tests and benchmarks).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/Sprite.h"

namespace engine {

/// One textured or plain quad. Rotation turns the quad about its centre,
/// counter-clockwise as seen on screen (the world's convention).
struct ImageDraw {
  const Sprite* sprite = nullptr;  // nullptr or unset: a plain quad in `color`
  Vector2 center;
  Vector2 size;  // design pixels, before rotation
  float rotationDegrees = 0;
  bool flipX = false;
  bool flipY = false;
  Color color = Color::White();
  /// Optional part of the sprite, normalized within it (x, y from its top left): fill
  /// amounts and raw images' uv rects.
  Rect uv{0, 0, 1, 1};
  /// Nine-slice by the sprite's borders (unrotated, whole sprite only).
  bool sliced = false;
};

struct Vertex {
  Vector2 position;  // design pixels
  Color color = Color::White();
  Vector2 uv;  // normalized within the sprite (0, 0 top left)
};

enum class TextAlign { Left, Center, Right };
enum class TextVerticalAlign { Top, Middle, Bottom };

/// A run of text in one colour (rich-text colour tags split a text into runs).
struct TextRun {
  std::string text;  // UTF-8
  Color color = Color::White();
  float pixelSize = 0;  // 0: the text's size
  bool bold = false;
};

struct TextDraw {
  std::vector<TextRun> runs;
  float pixelSize = 32;  // font size (em) in design pixels; a line is about 1.2 of it
  Rect box;              // design pixels, origin top left
  TextAlign align = TextAlign::Center;
  TextVerticalAlign verticalAlign = TextVerticalAlign::Middle;
  bool wrap = false;             // break lines at spaces (and between CJK characters)
  float rotationDegrees = 0;     // counter-clockwise, about `pivot`
  std::optional<Vector2> pivot;  // design pixels; unset: the box centre
};

class Graphics {
 public:
  virtual ~Graphics() = default;

  /// Starts a frame, filling the design area with `color`.
  virtual void Begin(Color color) = 0;
  virtual void DrawImage(const ImageDraw& image) = 0;
  /// Triangles (three vertices each) with the sprite's image, or plain when nullptr.
  virtual void DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) = 0;
  virtual void DrawText(const TextDraw& text) = 0;
  /// Clips later draws to `clip` (design pixels); nullptr removes the clip.
  virtual void SetClip(const Rect* clip) = 0;
  /// Width and height in design pixels of one line of text at a size.
  virtual Vector2 MeasureText(std::string_view text, float pixelSize) = 0;
  /// Later draws go to a transparent layer until EndLayer, which puts the layer on the
  /// frame at `alpha`: only inside `shape` (triangles, design pixels) with `keepInside`,
  /// else everywhere but inside it. A shape mask for any mesh; layers do not nest.
  virtual void BeginLayer() = 0;
  virtual void EndLayer(const std::vector<Vector2>& shape, bool keepInside, float alpha) = 0;
  /// Ends the frame (shows it in a window).
  virtual void End() = 0;
  /// Starts a frame drawn over the last one shown that changes only the pixels in
  /// `area` (design pixels), filled with `color` first: a back-end that kept its last
  /// frame clips every draw to the area, widened to the whole pixels it redraws (set in
  /// `area`), and returns true. Otherwise (the default) it returns false and the caller
  /// draws a whole frame from Begin (which a back-end may keep, for the partial frames
  /// after it).
  virtual bool BeginPartial(Color /*color*/, Rect& /*area*/) { return false; }
};

/// Graphics that records what was drawn, for tests and for headless frames.
class RecordingGraphics : public Graphics {
 public:
  struct Command {
    enum class Kind { Image, Triangles, Text } kind = Kind::Image;
    std::string sprite;         // the sprite's name, empty when plain
    ImageDraw image;            // Image only (sprite pointer cleared)
    std::string text;           // Text only: runs joined
    std::vector<TextRun> runs;  // Text only
    Rect box;                   // Text only
    std::size_t vertexCount = 0;
  };

  void Begin(Color color) override;
  void DrawImage(const ImageDraw& image) override;
  void DrawTriangles(const Sprite* sprite, const std::vector<Vertex>& vertices) override;
  void DrawText(const TextDraw& text) override;
  void SetClip(const Rect* /*clip*/) override {}
  /// Layers are counted, and draws inside them recorded as usual.
  void BeginLayer() override { ++layers_; }
  void EndLayer(const std::vector<Vector2>& /*shape*/, bool /*keepInside*/,
                float /*alpha*/) override {}
  int Layers() const { return layers_; }
  /// A fixed advance of half the pixel size per byte: stable, not typographic.
  Vector2 MeasureText(std::string_view text, float pixelSize) override;
  void End() override { ++frames_; }

  const std::vector<Command>& Commands() const { return commands_; }
  int Frames() const { return frames_; }
  Color ClearColor() const { return clear_; }

 private:
  std::vector<Command> commands_;
  Color clear_;
  int frames_ = 0;
  int layers_ = 0;
};

}  // namespace engine
