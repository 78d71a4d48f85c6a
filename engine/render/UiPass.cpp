/*
 * Turns the canvases' draw items into Graphics calls. DrawUi walks the lists in order, DrawUiItem
 * works out which part of the screen an item may touch (its clip, a mesh mask or the area around a
 * rectangular mask), and DrawItem picks the drawing function for its kind. The clip is state kept
 * on the Graphics: DrawUiItem and DrawThroughShape set it before drawing and clear it afterwards,
 * while the functions for each kind leave it alone. That lets one item be drawn several times
 * under different clips.
 */
#include "engine/render/UiPass.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "engine/base/Log.h"
#include "engine/render/Graphics.h"
#include "engine/render/SpriteSet.h"
#include "engine/ui/DrawList.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Rects that don't meet give zero width or height, never a negative one, so callers can test for
// <= 0. Spans 0..10 and 20..30 give x0 = 20 and width max(0, 10 - 20) = 0.
Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Clamps the edges rather than the size: x = -0.5 with width 1 becomes 0..0.5. The image keeps its
// size on screen, so the remaining part is stretched over all of it.
Rect ClampUv(Rect uv) {
  float x0 = std::clamp(uv.x, 0.0f, 1.0f), y0 = std::clamp(uv.y, 0.0f, 1.0f);
  float x1 = std::clamp(uv.XMax(), 0.0f, 1.0f), y1 = std::clamp(uv.YMax(), 0.0f, 1.0f);
  return {x0, y0, x1 - x0, y1 - y0};
}

// A uv rect reaching past [0, 1] repeats the texture (scrolling backgrounds): one
// draw per whole texture the rect crosses, each showing its part.
void DrawRepeated(ImageDraw image, Rect uv, Graphics& graphics, const Graphic* graphic) {
  // Size and origin are taken first because the loop reuses `image` and overwrites its centre and
  // size for each part.
  const Vector2 size = image.size;
  const Vector2 origin = image.center - size / 2;
  // The range of whole texture cells touched. For uv.x = 0.5 and width 2 the right edge is 2.5, so
  // cells 0, 1 and 2 are drawn, showing 0.5, 1 and 0.5 of the texture.
  const int x0 = int(std::floor(uv.x)), x1 = int(std::ceil(uv.XMax()));
  const int y0 = int(std::floor(uv.y)), y1 = int(std::ceil(uv.YMax()));
  if ((x1 - x0) * (y1 - y0) > 64) {  // a mistaken rect, not a texture to tile
    static std::set<uint64_t> reported;
    // The item is skipped on every frame, but insert() succeeds only once per instance id, so each
    // graphic is logged once.
    if (graphic && reported.insert(graphic->InstanceId()).second) {
      Log::Warning("UI: raw image " + graphic->GetGameObject().Name() +
                   " repeats its texture more than 64 times; not drawn");
    }
    return;
  }
  for (int cy = y0; cy < y1; ++cy) {
    for (int cx = x0; cx < x1; ++cx) {
      Rect part = Intersect(uv, {float(cx), float(cy), 1, 1});
      if (part.width <= 0 || part.height <= 0) continue;
      // The part's offset as a fraction of the uv rect, scaled to the image. With width 2 on a 200
      // pixel image, the part starting 0.5 in begins at 50 pixels. Both uv sizes must be above
      // zero, which DrawImageItem checks before calling.
      Vector2 topLeft = origin + Vector2((part.x - uv.x) / uv.width * size.x,
                                         (part.y - uv.y) / uv.height * size.y);
      Vector2 extent{part.width / uv.width * size.x, part.height / uv.height * size.y};
      image.center = topLeft + extent / 2;
      image.size = extent;
      // Taking the cell away brings the part back into 0..1 of a single texture.
      image.uv = {part.x - float(cx), part.y - float(cy), part.width, part.height};
      graphics.DrawImage(image);
    }
  }
}

void DrawImageItem(const UiDrawItem& item, Graphics& graphics) {
  ImageDraw image;
  // An empty key still draws, with a null sprite; a key that isn't found draws nothing.
  if (!item.sprite.empty()) {
    image.sprite = SpriteSets::Find(item.sprite);
    if (!image.sprite) return;
  }
  image.center = item.center;
  image.size = item.size;
  image.rotationDegrees = item.rotationDegrees;
  image.flipX = item.flipX;
  image.flipY = item.flipY;
  image.color = item.color;
  if (item.kind == UiDrawItem::Kind::RawImage) {
    bool inside = item.uv.x >= 0 && item.uv.y >= 0 && item.uv.XMax() <= 1 && item.uv.YMax() <= 1;
    // DrawRepeated lays its parts out along the screen axes, so a turned image can't use it and
    // takes the clamped uv below. The size tests keep its divisions away from zero.
    if (!inside && image.rotationDegrees == 0 && item.uv.width > 0 && item.uv.height > 0) {
      DrawRepeated(image, item.uv, graphics, item.graphic);
      return;
    }
    image.uv = ClampUv(item.uv);
  } else {
    image.uv = item.uv;
    image.sliced = item.imageType == ImageType::Sliced;
  }
  // Shrinks one side so the sprite's proportions fit in the box about the same centre: a square
  // sprite in a 300x100 box is drawn 100x100. Repeated images have already returned, so this never
  // applies to them.
  if (item.preserveAspect && image.sprite && image.sprite->rect.height > 0 && image.size.y > 0) {
    float aspect = image.sprite->rect.width / image.sprite->rect.height;
    if (image.size.x / image.size.y > aspect) {
      image.size.x = image.size.y * aspect;
    } else {
      image.size.y = image.size.x / aspect;
    }
  }
  graphics.DrawImage(image);
}

void DrawTextItem(const UiDrawItem& item, Graphics& graphics) {
  // Runs carry the text's own colours; the item's run tint adds the button tint and the
  // canvas group alpha.
  if (item.runTint.a <= 0) return;
  // Run sizes are in the text's own font units, while the item holds the final pixel size.
  // FontSize 30 drawn at 60 pixels gives a scale of 2, so a run of size 40 is drawn at 80.
  float sizeScale = 1;
  if (const auto* text = dynamic_cast<const Text*>(item.graphic); text && text->FontSize() > 0) {
    sizeScale = item.fontPixelSize / text->FontSize();
  }
  for (const UiTextLine& placed : item.lines) {
    if (!placed.line || placed.line->runs.empty()) continue;
    TextDraw draw;
    draw.pixelSize = item.fontPixelSize;
    draw.box = {placed.topLeft.x, placed.topLeft.y, placed.width, placed.height};
    draw.align = TextAlign::Left;
    draw.verticalAlign = TextVerticalAlign::Top;
    // Lines are placed at their turned top-left corners and turn about them.
    draw.rotationDegrees = item.rotationDegrees;
    draw.pivot = placed.topLeft;
    for (const RichTextRun& run : placed.line->runs) {
      Color color = run.color * item.runTint;
      draw.runs.push_back({run.text, color, run.size > 0 ? run.size * sizeScale : 0, run.bold});
    }
    graphics.DrawText(draw);
  }
}

// Position, colour and uv come from the vertices alone; the item's centre, size, rotation and
// colour are not applied here.
void DrawMeshItem(const UiDrawItem& item, Graphics& graphics) {
  const Sprite* sprite = nullptr;
  if (!item.sprite.empty()) {
    sprite = SpriteSets::Find(item.sprite);
    if (!sprite) return;
  }
  std::vector<Vertex> vertices;
  vertices.reserve(item.triangles.size());
  for (const UiScreenVertex& v : item.triangles) vertices.push_back({v.position, v.color, v.uv});
  if (!vertices.empty()) graphics.DrawTriangles(sprite, vertices);
}

void DrawItem(const UiDrawItem& item, Graphics& graphics) {
  switch (item.kind) {
    case UiDrawItem::Kind::Image:
    case UiDrawItem::Kind::RawImage:
      DrawImageItem(item, graphics);
      break;
    case UiDrawItem::Kind::Text:
      DrawTextItem(item, graphics);
      break;
    case UiDrawItem::Kind::Mesh:
      DrawMeshItem(item, graphics);
      break;
  }
}

// Draws the item into a layer at full alpha and puts the layer on the frame inside (or
// outside) the mask's mesh at the item's alpha: one blend, so the item's own alpha is
// not applied twice.
void DrawThroughShape(const UiDrawItem& item, const UiDrawItem& mask, bool keepInside,
                      Graphics& graphics) {
  std::vector<Vector2> shape;
  shape.reserve(mask.triangles.size());
  for (const UiScreenVertex& v : mask.triangles) shape.push_back(v.position);
  UiDrawItem opaque = item;
  const bool text = item.kind == UiDrawItem::Kind::Text;  // its runs carry their own alpha
  const float alpha = text ? item.runTint.a : item.color.a;
  // Must come before the division by alpha below.
  if (alpha <= 0) return;
  (text ? opaque.runTint : opaque.color).a = 1;
  // A vertex alpha of 0.25 in an item of alpha 0.5 becomes 0.5 in the layer, and blending the
  // layer at 0.5 brings it back to 0.25.
  for (UiScreenVertex& v : opaque.triangles) v.color.a /= alpha;
  graphics.BeginLayer();
  graphics.SetClip(item.clipped ? &item.clip : nullptr);
  DrawItem(opaque, graphics);
  // The item's clip limits only what is drawn into the layer; it is cleared before the layer is
  // put on the frame.
  graphics.SetClip(nullptr);
  graphics.EndLayer(shape, keepInside, alpha);
}

}  // namespace

void DrawUiItem(const CanvasDrawList& list, const UiDrawItem& item, Graphics& graphics) {
  // Stands for "no clip": the bands below need a finite outer rect to subtract the hole from.
  const Rect screen{0, 0, 1e6f, 1e6f};
  if (!item.visible || item.color.a <= 0) return;
  if (item.kind == UiDrawItem::Kind::Mesh && item.triangles.empty()) return;
  // A negative or out-of-range index counts as no mask.
  const UiDrawItem* mask = item.maskItem >= 0 && std::size_t(item.maskItem) < list.items.size()
                               ? &list.items[std::size_t(item.maskItem)]
                               : nullptr;
  if (mask && mask->kind == UiDrawItem::Kind::Mesh) {
    // A mesh mask (cut-out shapes): through its triangles, or around them when inverted.
    if (mask->triangles.empty()) {
      if (!item.maskInverted) return;  // the mask draws nothing: nothing shows through
    } else {
      DrawThroughShape(item, *mask, !item.maskInverted, graphics);
      return;
    }
  }
  Rect outer = item.clipped ? item.clip : screen;
  // Also reached by an inverted item whose mesh mask is empty: there is no hole, so it is drawn
  // whole. For a mask that isn't inverted the bounds are not read here; item.clip alone limits the
  // item.
  if (!item.maskInverted || !mask || mask->kind == UiDrawItem::Kind::Mesh) {
    graphics.SetClip(item.clipped ? &item.clip : nullptr);
    DrawItem(item, graphics);
    graphics.SetClip(nullptr);
    return;
  }
  // Around a rectangular mask: the bands above, below, left and right of its box.
  Rect hole = mask->bounds;
  // The bands don't overlap, so a translucent item is not blended twice anywhere. With outer
  // 0,0,100x100 and a hole at 30,40 of 20x10, they cover y 0..40 and y 50..100 at full width, then
  // x 0..30 and x 50..100 for y 40..50.
  Rect bands[4] = {{outer.x, outer.y, outer.width, hole.y - outer.y},
                   {outer.x, hole.YMax(), outer.width, outer.YMax() - hole.YMax()},
                   {outer.x, hole.y, hole.x - outer.x, hole.height},
                   {hole.XMax(), hole.y, outer.XMax() - hole.XMax(), hole.height}};
  for (const Rect& band : bands) {
    // A hole reaching past the outer rect gives bands that are negative or stick out; the
    // intersection trims them or leaves them empty, to be skipped.
    Rect clip = Intersect(band, outer);
    if (clip.width <= 0 || clip.height <= 0) continue;
    graphics.SetClip(&clip);
    DrawItem(item, graphics);
  }
  graphics.SetClip(nullptr);
}

void DrawUi(const std::vector<CanvasDrawList>& lists, Graphics& graphics) {
  for (const CanvasDrawList& list : lists) {
    for (const UiDrawItem& item : list.items) DrawUiItem(list, item, graphics);
  }
}

}  // namespace engine
