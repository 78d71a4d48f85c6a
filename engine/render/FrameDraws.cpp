/*
 * Merges the world's visible renderers and the canvases' items into one list in drawing order,
 * then answers from that list alone whether an object can be seen. SortWorld packs each renderer's
 * sort keys into integers and sorts by them; Build walks the result beside the canvases and turns
 * entries into FrameDraws, with box and opacity when measured. Both Visibility queries only choose
 * which draws to ask about, and Find tests those against the draws that come later. The draws
 * point into canvases_ and the scene, so neither may change while the list is in use.
 */
#include "engine/render/FrameDraws.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/Registry.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/DrawLayer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Graphic.h"

namespace engine {
namespace {

constexpr Rect kScreen{0, 0, float(kDesignWidth), float(kDesignHeight)};

// Rectangles that do not meet give a zero width or height, never a negative one; Find reads that
// as off screen.
Rect Intersect(const Rect& a, const Rect& b) {
  const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  const float x1 = std::min(a.XMax(), b.XMax()), y1 = std::min(a.YMax(), b.YMax());
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// True within 0.01 degrees of a multiple of 90, where a quad still fills its box: -90 leaves 0,
// 89.995 passes by the second test, 45 fails.
bool Upright(float degrees) {
  const float turn = std::fmod(std::fabs(degrees), 90.0f);
  return turn < 0.01f || turn > 89.99f;
}

bool Contains(const Rect& outer, const Rect& inner) {
  constexpr float e = 0.5f;  // design pixels
  return inner.x >= outer.x - e && inner.y >= outer.y - e && inner.XMax() <= outer.XMax() + e &&
         inner.YMax() <= outer.YMax() + e;
}

// A key that no set knows is not opaque, so it cannot hide anything.
bool SpriteOpaque(std::string_view key) {
  if (key.empty()) return true;  // a plain quad
  const Sprite* sprite = SpriteSets::Find(key);
  return sprite && sprite->opaque;
}

// What a world renderer covers on screen, and whether it hides what is under it
// (when measured).
FrameDraw WorldDraw(const Renderer& renderer, int layer, const Camera& camera, bool measured) {
  FrameDraw draw;
  draw.renderer = &renderer;
  draw.layer = layer;
  if (!measured) return draw;
  const Rect world = renderer.Bounds();
  const Vector3 a = camera.WorldToScreenPoint({world.x, world.y, 0});
  const Vector3 b = camera.WorldToScreenPoint({world.XMax(), world.YMax(), 0});
  // Minimum and absolute difference keep the size positive whichever way the camera maps the
  // world's axes to the screen.
  draw.screen = {std::min(a.x, b.x), std::min(a.y, b.y), std::fabs(b.x - a.x),
                 std::fabs(b.y - a.y)};
  if (const auto* sprite = dynamic_cast<const SpriteRenderer*>(&renderer)) {
    const Color color = sprite->GetColor() * sprite->MaterialColor();
    draw.opaque = sprite->GetSprite().opaque && color.a >= 0.999f &&
                  Upright(sprite->GetTransform().EulerAngles().z);
  }
  return draw;
}

FrameDraw UiDraw(const UiDrawItem& item, int list, int layer, bool measured) {
  FrameDraw draw;
  draw.item = &item;
  draw.list = list;
  draw.layer = layer;
  if (!measured) return draw;
  // An item wholly outside its clip gets an empty box, so it counts as drawn but not on screen.
  draw.screen = item.clipped ? Intersect(item.bounds, item.clip) : item.bounds;
  const bool quad = item.kind == UiDrawItem::Kind::Image || item.kind == UiDrawItem::Kind::RawImage;
  // To hide what is below, the quad must fill its box; a kept aspect ratio or a mask may leave
  // part of it bare.
  draw.opaque = quad && item.color.a >= 0.999f && Upright(item.rotationDegrees) &&
                !item.preserveAspect && !item.maskInverted && item.maskItem < 0 &&
                SpriteOpaque(item.sprite);
  return draw;
}

// A renderer's sort keys packed to compare as integers: draw layer and sorting layer,
// then sorting order and z (larger z first: the camera looks along +z, farther first),
// then creation.
struct Keyed {
  uint64_t layers;
  uint64_t orderZ;
  uint64_t sequence;
  const Renderer* renderer;

  int LayerOrder() const { return int(uint32_t(layers >> 32) ^ 0x80000000u); }
};

// Flipping the sign bit makes unsigned order follow signed order: -1 becomes 0x7FFFFFFF and 0
// becomes 0x80000000. The low half only decides when the high halves are equal.
uint64_t Pack(int high, uint32_t low) {
  return uint64_t(uint32_t(high) ^ 0x80000000u) << 32 | low;
}

// Larger z gives a smaller key; equal z (0 and -0 too) the same key.
uint32_t FartherFirst(float z) {
  const uint32_t bits = std::bit_cast<uint32_t>(z == 0 ? 0.0f : z);
  // Flipping all bits of a negative and setting the sign bit of the others makes the bits rise
  // with z; the final inversion turns that round. z = 2, 1, -1 give 0x3FFFFFFF, 0x407FFFFF,
  // 0xBF800000.
  const uint32_t ascending = bits & 0x80000000u ? ~bits : bits | 0x80000000u;
  return ~ascending;
}

std::vector<Keyed> SortWorld() {
  const auto& renderers = detail::Renderers().items;
  std::vector<Keyed> keyed;
  keyed.reserve(renderers.size());
  for (Renderer* r : renderers) {
    if (!r || !r->IsVisible()) continue;
    const int layer = r->SortingLayer();
    // Pack offsets only its high half, so the sorting layer is offset here for negative layers to
    // sort first.
    keyed.push_back({Pack(DrawLayer::Of(r->GetGameObject()), uint32_t(layer) ^ 0x80000000u),
                     Pack(r->SortingOrder(), FartherFirst(r->GetTransform().Position().z)),
                     r->Sequence(), r});
  }
  std::sort(keyed.begin(), keyed.end(), [](const Keyed& x, const Keyed& y) {
    if (x.layers != y.layers) return x.layers < y.layers;
    if (x.orderZ != y.orderZ) return x.orderZ < y.orderZ;
    return x.sequence < y.sequence;
  });
  return keyed;
}

}  // namespace

const GameObject& FrameDraw::Object() const {
  return renderer ? renderer->GetGameObject() : item->graphic->GetGameObject();
}

std::vector<Renderer*> SortedWorldRenderers() {
  std::vector<Renderer*> sorted;
  for (const Keyed& k : SortWorld()) sorted.push_back(const_cast<Renderer*>(k.renderer));
  return sorted;
}

FrameDraws FrameDraws::Build() {
  return Build(Scene::ActiveOrNull(), Camera::Main());
}

FrameDraws FrameDraws::Build(Scene* scene, const Camera* camera, bool measured) {
  FrameDraws frame;
  // Must come before any draw is added: draws_ holds pointers to the items in these lists.
  if (scene) frame.canvases_ = CollectDrawList(*scene);
  std::vector<Keyed> world;
  if (camera) world = SortWorld();
  std::size_t uiItems = 0;
  for (const CanvasDrawList& list : frame.canvases_) uiItems += list.items.size();
  frame.draws_.reserve(world.size() + uiItems);
  std::size_t w = 0;
  // w only moves forward, so no renderer is added twice. With renderers on layers 0, 5 and 10 and
  // canvases at 5 and 8, the order is 0, 5, canvas 5, canvas 8, 10.
  auto addWorldUpTo = [&](long long limit) {
    for (; w < world.size() && world[w].LayerOrder() <= limit; ++w) {
      // Renderers that draw nothing this frame (no sprite, faded out) are left out.
      if (world[w].renderer->DrawsSomething())
        frame.draws_.push_back(
            WorldDraw(*world[w].renderer, world[w].LayerOrder(), *camera, measured));
    }
  };
  for (std::size_t c = 0; c < frame.canvases_.size(); ++c) {
    const CanvasDrawList& list = frame.canvases_[c];
    addWorldUpTo(list.sortingOrder);
    for (const UiDrawItem& item : list.items) {
      if (!item.visible || item.color.a <= 0) continue;
      frame.draws_.push_back(UiDraw(item, int(c), list.sortingOrder, measured));
    }
  }
  // What lies above the last canvas, or the whole world when there are no canvases.
  addWorldUpTo(INT64_MAX);
  return frame;
}

// One later opaque draw must cover a draw alone; several that cover it only together do not count.
// A single uncovered draw makes the whole answer visible, and index and layer end up describing
// the last such draw.
template <class Pred>
DrawVisibility FrameDraws::Find(Pred isOf) const {
  DrawVisibility result;
  bool anyOnScreen = false, anyUncovered = false;
  for (std::size_t i = 0; i < draws_.size(); ++i) {
    const FrameDraw& draw = draws_[i];
    if (!isOf(draw)) continue;
    result.drawn = true;
    // Only the part on screen has to be covered: for a box from x = -50 to 50, a cover starting at
    // 0 is enough.
    const Rect seen = Intersect(draw.screen, kScreen);
    if (seen.width <= 0 || seen.height <= 0) continue;
    anyOnScreen = true;
    const FrameDraw* cover = nullptr;
    for (std::size_t j = i + 1; j < draws_.size() && !cover; ++j) {
      if (draws_[j].opaque && Contains(draws_[j].screen, seen)) cover = &draws_[j];
    }
    if (cover) {
      if (!anyUncovered) result.coveredBy = cover->Object().Name();
      continue;
    }
    anyUncovered = true;
    result.index = int(i);
    result.layer = draw.layer;
  }
  result.onScreen = anyOnScreen;
  result.covered = anyOnScreen && !anyUncovered;
  if (!result.covered) result.coveredBy.clear();
  return result;
}

DrawVisibility FrameDraws::Visibility(const GameObject& object, bool withChildren) const {
  return Find([&](const FrameDraw& draw) {
    if (!withChildren) return &draw.Object() == &object;
    // Climbs from the drawn object to the root, so a draw at any depth under `object` matches.
    for (const Transform* t = &draw.Object().GetTransform(); t; t = t->Parent()) {
      if (&t->GetGameObject() == &object) return true;
    }
    return false;
  });
}

DrawVisibility FrameDraws::Visibility(const Component& drawn) const {
  return Find([&](const FrameDraw& draw) {
    return static_cast<const Component*>(draw.renderer) == &drawn ||
           (draw.item && static_cast<const Component*>(draw.item->graphic) == &drawn);
  });
}

}  // namespace engine
