/*
 * Flattens a scene's object tree into per-canvas lists of draw items and finds the graphic under a
 * screen point in them. Walker goes depth first with a State passed by value, so what an object
 * sets on it (alpha, clips, mask) reaches its children but not its siblings. VisitElement updates
 * that state and MakeItem copies it into the item. RaycastTop reads the lists backwards and so
 * depends on the order Run leaves them in.
 */
#include "engine/ui/DrawList.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Shadow.h"

namespace engine {
namespace {

bool Intersect(bool& clipped, Rect& clip, const Rect& with) {
  if (!clipped) {
    clipped = true;
    clip = with;
    return true;
  }
  const float x0 = std::max(clip.x, with.x), y0 = std::max(clip.y, with.y);
  const float x1 = std::min(clip.XMax(), with.XMax()), y1 = std::min(clip.YMax(), with.YMax());
  // Rectangles that do not meet give an empty clip, not a negative one: x from 0 to 100 against
  // 150 to 200 makes x0 150 and x1 100, so the width is max(0, -50) = 0.
  clip = {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
  return true;
}

// Bottom-left texture coordinates (the mesh's) to top-left ones (the draw list's).
Rect FlipUv(Rect uv) {
  return {uv.x, 1 - uv.y - uv.height, uv.width, uv.height};
}

struct State {
  CanvasDrawList* list = nullptr;
  float alpha = 1;
  bool blocks = true;
  bool interactable = true;
  bool raycasterOn = true;
  bool clipped = false;
  Rect clip;
  bool outerClipped = false;  // the clip outside the nearest Mask, for inverted graphics
  Rect outerClip;
  // Touches keep their own clip: an inverted graphic swaps its drawing clip for the outer one, but
  // this one stays narrowed by the mask.
  bool raycastClipped = false;
  Rect raycastClip;
  int maskItem = -1;
  int maskDepth = 0;
};

class Walker {
 public:
  explicit Walker(bool forTouch) : forTouch_(forTouch) {}

  std::vector<CanvasDrawList> Run(Scene& scene) {
    for (GameObject* root : scene.Roots()) Visit(root->GetTransform(), State{});
    std::vector<CanvasDrawList> lists;
    lists.reserve(lists_.size());
    for (auto& list : lists_) lists.push_back(std::move(*list));
    // lists_ is in visiting order, an outer canvas before those nested in it, so a stable sort
    // keeps a nested canvas above its parent when their orders are equal.
    std::stable_sort(lists.begin(), lists.end(),
                     [](const CanvasDrawList& a, const CanvasDrawList& b) {
                       return a.sortingOrder < b.sortingOrder;
                     });
    return lists;
  }

 private:
  void Visit(Transform& transform, State state) {
    GameObject& object = transform.GetGameObject();
    if (!object.ActiveSelf()) return;
    const std::size_t count = object.ComponentCount();
    Canvas* canvas = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
      if (auto* c = GameObject::As<Canvas>(&object.ComponentAt(i)); c && c->Enabled()) {
        canvas = c;
        break;
      }
    }
    // A nested canvas without its own sorting draws into the list it inherits. Only a canvas with
    // no list above is fitted to the screen, and that happens before this walk reads any rectangle
    // below it.
    if (canvas && (!state.list || canvas->OverrideSorting())) {
      if (!state.list) canvas->FitToScreen();
      lists_.push_back(std::make_unique<CanvasDrawList>());
      state.list = lists_.back().get();
      state.list->canvas = canvas;
      state.list->sortingOrder = canvas->SortingOrder();
      state.maskItem = -1;  // indices are per list
      auto* raycaster = object.GetComponent<GraphicRaycaster>();
      state.raycasterOn = !raycaster || raycaster->Enabled();
    }
    if (state.list) VisitElement(object, state);
    for (int i = 0, n = transform.ChildCount(); i < n; ++i) Visit(transform.GetChild(i), state);
  }

  // Scans every component before acting, so a group affects the graphic beside it whatever their
  // order. The item is made before the mask changes the state, so a mask does not clip its own
  // graphic, only what lies below.
  void VisitElement(GameObject& object, State& state) {
    auto* rect = RectTransform::Of(object);
    if (!rect) return;
    const std::size_t count = object.ComponentCount();
    bool stopGroups = false;
    Graphic* graphic = nullptr;
    Mask* mask = nullptr;
    RectMask2D* rectMask = nullptr;
    for (std::size_t i = 0; i < count; ++i) {
      Component& component = object.ComponentAt(i);
      if (auto* group = dynamic_cast<CanvasGroup*>(&component)) {
        if (!group->Enabled()) continue;
        // Drops what came from above, once per object: a second ignoring group must not undo the
        // first. Under a parent alpha of 0.5, ignoring groups of 0.8 and 0.5 on one object give 1
        // * 0.8 * 0.5 = 0.4.
        if (group->IgnoreParentGroups() && !stopGroups) {
          state.alpha = 1;
          state.blocks = true;
          state.interactable = true;
          stopGroups = true;
        }
        state.alpha *= group->Alpha();
        state.blocks = state.blocks && group->BlocksRaycasts();
        state.interactable = state.interactable && group->Interactable();
      } else if (auto* g = dynamic_cast<Graphic*>(&component)) {
        if (!graphic && g->Enabled()) graphic = g;
      } else if (auto* m = dynamic_cast<Mask*>(&component)) {
        if (m->Enabled()) mask = m;
      } else if (auto* r = dynamic_cast<RectMask2D*>(&component)) {
        if (r->Enabled()) rectMask = r;
      }
    }
    int itemIndex = -1;
    if (graphic) {
      itemIndex = static_cast<int>(state.list->items.size());
      state.list->items.push_back(MakeItem(*graphic, *rect, state));
      UiDrawItem& item = state.list->items.back();
      if (mask) {
        // The hidden graphic of a mask still needs its item, because the items below name it by
        // index for its shape.
        item.writesMask = true;
        item.visible = mask->ShowMaskGraphic();
      }
    }
    if (mask || rectMask) {
      const Rect screen = rect->ScreenRect();
      if (mask) {
        // Saved before this mask's rectangle is applied, so inverted graphics below are clipped by
        // what lies above the nearest mask but not by the mask itself.
        state.outerClipped = state.clipped;
        state.outerClip = state.clip;
        state.maskItem = itemIndex;
        ++state.maskDepth;
      }
      Intersect(state.clipped, state.clip, screen);
      Intersect(state.raycastClipped, state.raycastClip, screen);
      if (rectMask && !mask) {
        // A rectangle mask inside a Mask also clips the inverted graphics below it.
        if (state.maskDepth > 0) Intersect(state.outerClipped, state.outerClip, screen);
      }
    }
  }

  // Fills placement, clip and touch fields for every graphic, then the drawing data by type. An
  // Image or RawImage that does not return from its own branch falls through to the mesh code at
  // the end with its sprite already set.
  UiDrawItem MakeItem(const Graphic& graphic, const RectTransform& rect, const State& state) {
    UiDrawItem item;
    item.graphic = &graphic;
    const auto world = rect.WorldCorners();
    for (int k = 0; k < 4; ++k) item.corners[k] = CanvasToScreen(world[k]);
    Vector2 lo = item.corners[0], hi = lo;
    for (const Vector2& p : item.corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    item.center = (item.corners[0] + item.corners[2]) * 0.5f;
    // Corners 1 to 2 are the top edge and 0 to 1 the left one. Edge lengths ignore rotation: a 100
    // by 20 element turned by 90 degrees has bounds of 20 by 100 but keeps the size 100 by 20.
    item.size = {Distance(item.corners[1], item.corners[2]),
                 Distance(item.corners[0], item.corners[1])};
    const Vector3 scale = rect.LossyScale();
    item.flipX = scale.x < 0;
    item.flipY = scale.y < 0;
    item.rotationDegrees = rect.EulerAngles().z;
    Color color = graphic.GetColor() * graphic.Tint();
    color.a *= state.alpha;
    item.color = color;
    item.maskItem = state.maskItem;
    item.maskDepth = state.maskDepth;
    item.maskInverted = graphic.MaskInverted() && state.maskDepth > 0;
    item.clipped = item.maskInverted ? state.outerClipped : state.clipped;
    item.clip = item.maskInverted ? state.outerClip : state.clip;
    // The interactable state is not part of this, so an element that is not interactable can still
    // stop touches from reaching what lies below.
    item.raycastable = graphic.RaycastTarget() && state.blocks && state.raycasterOn;
    item.raycastClipped = state.raycastClipped;
    item.raycastClip = state.raycastClip;
    item.interactable = state.interactable;
    // Hit tests use only the fields set so far. Leaving here also means a filled image is touched
    // on its whole rectangle, since the shrinking to the filled part comes later.
    if (forTouch_) return item;
    AddShadows(item, graphic, state.alpha);

    const bool hasEffect = graphic.GetGameObject().GetComponent<MeshEffect>() != nullptr;
    if (auto* image = dynamic_cast<const Image*>(&graphic)) {
      item.sprite = image->Sprite();
      item.imageType = image->Type();
      item.preserveAspect = image->PreserveAspect();
      const bool radial =
          image->Type() == ImageType::Filled && image->GetFillMethod() == FillMethod::Radial360;
      if (!radial && !hasEffect) {
        item.kind = UiDrawItem::Kind::Image;
        if (image->Type() == ImageType::Filled) {
          Rect uv;
          const Rect part = image->FilledRect(&uv);
          PlaceLocalRect(item, rect, part);
          item.uv = FlipUv(uv);
        }
        return item;
      }
    } else if (auto* raw = dynamic_cast<const RawImage*>(&graphic)) {
      item.sprite = raw->Texture();
      if (!hasEffect) {
        item.kind = UiDrawItem::Kind::RawImage;
        item.uv = FlipUv(raw->UvRect());
        return item;
      }
    } else if (auto* text = dynamic_cast<const Text*>(&graphic)) {
      item.kind = UiDrawItem::Kind::Text;
      const float pixelScale = std::fabs(scale.y);
      item.fontPixelSize = text->ShownFontSize() * pixelScale;
      item.alignment = text->Alignment();
      item.runTint = graphic.Tint();
      item.runTint.a *= state.alpha;
      for (const TextLine& line : text->Layout().lines) {
        UiTextLine placed;
        placed.line = &line;
        placed.topLeft = CanvasToScreen(rect.TransformPoint(Vector3{line.x, line.top, 0}));
        placed.width = line.width * std::fabs(scale.x);
        placed.height = line.height * pixelScale;
        item.lines.push_back(placed);
      }
      return item;
    }
    item.kind = UiDrawItem::Kind::Mesh;
    // The buffer is shared by all graphics of the walk; without clearing, the previous graphic's
    // vertices could end up in this item.
    mesh_.Clear();
    graphic.PopulateMesh(mesh_);
    for (std::size_t i = 0, n = graphic.GetGameObject().ComponentCount(); i < n; ++i) {
      auto* effect = dynamic_cast<const MeshEffect*>(&graphic.GetGameObject().ComponentAt(i));
      if (effect && effect->Enabled()) effect->ModifyMesh(mesh_);
    }
    item.triangles.reserve(mesh_.indices.size());
    for (uint32_t index : mesh_.indices) {
      if (index >= mesh_.vertices.size()) continue;
      const UIVertex& v = mesh_.vertices[index];
      Color c = v.color * graphic.Tint();
      c.a *= state.alpha;
      item.triangles.push_back(
          {CanvasToScreen(rect.TransformPoint(Vector3{v.position.x, v.position.y, 0})),
           c,
           {v.uv.x, 1 - v.uv.y}});
    }
    return item;
  }

  static void AddShadows(UiDrawItem& item, const Graphic& graphic, float alpha) {
    const GameObject& object = graphic.GetGameObject();
    for (std::size_t i = 0, n = object.ComponentCount(); i < n; ++i) {
      const auto* shadow = dynamic_cast<const Shadow*>(&object.ComponentAt(i));
      if (!shadow || !shadow->Enabled()) continue;
      Color color = shadow->EffectColor();
      color.a *= alpha * graphic.GetColor().a;
      // Canvas units to screen pixels: the element's scale, y flipped.
      const Vector3 scale = graphic.GetTransform().LossyScale();
      // A distance of (1, -1) at scale 2 becomes (2, 2): right and down on a screen where y grows
      // downwards.
      const Vector2 d{shadow->EffectDistance().x * scale.x, -shadow->EffectDistance().y * scale.y};
      if (dynamic_cast<const Outline*>(shadow)) {
        for (Vector2 corner :
             {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}}) {
          item.shadows.push_back({corner, color});
        }
      } else {
        item.shadows.push_back({d, color});
      }
    }
  }

  // Moves the placement to a part of the element's rectangle (filled images).
  static void PlaceLocalRect(UiDrawItem& item, const RectTransform& rect, Rect part) {
    const Vector3 local[4] = {{part.x, part.y, 0},
                              {part.x, part.YMax(), 0},
                              {part.XMax(), part.YMax(), 0},
                              {part.XMax(), part.y, 0}};
    for (int k = 0; k < 4; ++k) item.corners[k] = CanvasToScreen(rect.TransformPoint(local[k]));
    Vector2 lo = item.corners[0], hi = lo;
    for (const Vector2& p : item.corners) {
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // These are derived again because a quad drawn from the old center and size would still cover
    // the full element.
    item.bounds = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
    item.center = (item.corners[0] + item.corners[2]) * 0.5f;
    item.size = {Distance(item.corners[1], item.corners[2]),
                 Distance(item.corners[0], item.corners[1])};
  }

  bool forTouch_;
  // Each list has its own allocation because State.list points at it while nested canvases make
  // this vector grow.
  std::vector<std::unique_ptr<CanvasDrawList>> lists_;
  UIMesh mesh_;
};

bool InsideQuad(const std::array<Vector2, 4>& q, Vector2 p) {
  // Convex quad, either winding: p is inside when it is on the same side of every edge.
  int sign = 0;
  for (int k = 0; k < 4; ++k) {
    const Vector2 a = q[k], b = q[(k + 1) % 4];
    // The sign tells the side of the edge. For corners (0,0), (0,10), (10,10), (10,0) the point
    // (5,5) gives -50 on every edge; (15,5) gives -150, -50, then +50 and is rejected.
    const float cross = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    // A point on the line of an edge has no side there; the other edges decide, so the border
    // counts as inside.
    if (std::fabs(cross) < 1e-6f) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign == 0) sign = s;
    if (s != sign) return false;
  }
  return true;
}

}  // namespace

std::vector<CanvasDrawList> CollectDrawList(Scene& scene, bool forTouch) {
  return Walker(forTouch).Run(scene);
}

const Graphic* RaycastTop(const std::vector<CanvasDrawList>& lists, Vector2 screen) {
  return RaycastTop(lists, screen, nullptr);
}

// The last list and its last item are on top, so walking backwards meets the topmost first. An
// item failing a test lets the search go on to what lies beneath it. sortingOrder is written only
// on a hit and may be null.
const Graphic* RaycastTop(const std::vector<CanvasDrawList>& lists, Vector2 screen,
                          int* sortingOrder) {
  for (auto list = lists.rbegin(); list != lists.rend(); ++list) {
    for (auto item = list->items.rbegin(); item != list->items.rend(); ++item) {
      if (!item->raycastable) continue;
      if (item->raycastClipped && !item->raycastClip.Contains(screen)) continue;
      if (!InsideQuad(item->corners, screen)) continue;
      if (!item->graphic->IsRaycastLocationValid(screen)) continue;
      if (sortingOrder) *sortingOrder = list->sortingOrder;
      return item->graphic;
    }
  }
  return nullptr;
}

}  // namespace engine
