#pragma once
/// The UI draw list: what the canvases of a scene draw this frame, in order, for the
/// renderer's UI pass (and the event system's raycasts). Built on demand by walking the
/// scene; nothing is kept between calls. Pointers and views inside refer to the
/// graphics themselves: use the list at once, before the scene changes.
///
/// Coordinates are design pixels with the origin at the top left, y down (the
/// renderer's). Texture coordinates are normalized with the origin at the top left.
#include <array>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace engine {

class Canvas;
class Graphic;
class Scene;

struct UiScreenVertex {
  Vector2 position;  // design pixels, origin top left
  Color color = Color::White();
  Vector2 uv;  // origin top left
};

/// A laid-out line of a text, placed on screen.
struct UiTextLine {
  const TextLine* line = nullptr;  // runs (UTF-8 and colour) and width in text units
  Vector2 topLeft;                 // design pixels
  float width = 0;                 // design pixels
  float height = 0;                // design pixels
};

struct UiDrawItem {
  /// Image: `sprite` (or a plain quad when empty) over the placement, `uv` part of it.
  /// RawImage: `sprite` is the texture name, `uv` may leave [0, 1] (repeat).
  /// Text: `lines`; each run keeps the text's own colour (or its tag's): multiply it by
  /// `runTint` (button tint and canvas group alpha).
  /// Mesh: `triangles` (three vertices each), textured with `sprite` when set.
  enum class Kind { Image, RawImage, Text, Mesh };
  Kind kind = Kind::Image;
  const Graphic* graphic = nullptr;

  // Placement: a quad of `size` centred on `center`, turned counter-clockwise on screen.
  Vector2 center;
  Vector2 size;
  float rotationDegrees = 0;
  bool flipX = false;  // negative scale
  bool flipY = false;
  std::array<Vector2, 4> corners;  // bottom-left, top-left, top-right, bottom-right
  Rect bounds;                     // axis-aligned box around the corners

  /// Graphic colour x button tint x canvas group alpha.
  Color color = Color::White();

  std::string_view sprite;
  Rect uv{0, 0, 1, 1};
  ImageType imageType = ImageType::Simple;  // Sliced: draw nine-sliced
  bool preserveAspect = false;

  float fontPixelSize = 0;  // the text's size on screen
  Color runTint = Color::White();
  TextAnchor alignment = TextAnchor::UpperLeft;
  std::vector<UiTextLine> lines;

  std::vector<UiScreenVertex> triangles;

  /// Copies drawn before the item (Shadow, Outline): the item again, moved by `offset`
  /// (design pixels, y down) in `color` (its alpha times the item's alpha).
  struct Copy {
    Vector2 offset;
    Color color;
  };
  std::vector<Copy> shadows;

  /// Clip to this rectangle (RectMask2D and Mask rectangles above) when `clipped`.
  bool clipped = false;
  Rect clip;
  /// Stencil masks: the item of the nearest Mask above in this list (-1: none, or the
  /// mask sorts in another canvas's list) and how many Masks enclose it. A mask's own
  /// item has `writesMask` and its shape (its quad, or its triangles for a Mesh item such
  /// as a cut-out graphic) limits the items that name it; it is shown only when
  /// `visible`. `maskInverted` items draw where that shape is not (their `clip` leaves
  /// the mask's rectangle out).
  int maskItem = -1;
  int maskDepth = 0;
  bool writesMask = false;
  bool visible = true;
  bool maskInverted = false;

  /// Touch data: takes touches (raycast target, groups and canvas allow), inside
  /// `raycastClip` when `raycastClipped`.
  bool raycastable = false;
  bool raycastClipped = false;
  Rect raycastClip;
  bool interactable = true;
};

struct CanvasDrawList {
  const Canvas* canvas = nullptr;  // the sorting canvas (root or overriding)
  int sortingOrder = 0;
  std::vector<UiDrawItem> items;  // in drawing order
};

/// Every active canvas's items, sorted by sorting order (stable: scene order breaks
/// ties). With `forTouch`, only what raycasts need is filled (no text lines or meshes).
std::vector<CanvasDrawList> CollectDrawList(Scene& scene, bool forTouch = false);

/// The graphic a screen point touches: the last drawn raycastable item containing it
/// whose graphic accepts the point; nullptr over nothing.
const Graphic* RaycastTop(const std::vector<CanvasDrawList>& lists, Vector2 screen);
/// The same, with the sorting order of the canvas list it is in.
const Graphic* RaycastTop(const std::vector<CanvasDrawList>& lists, Vector2 screen,
                          int* sortingOrder);

}  // namespace engine
