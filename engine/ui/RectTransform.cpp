/*
 * Keeps anchor-based placement and the Transform's local position in step. Setters change the
 * anchored values and call Apply, which writes the local position; a local position set from
 * elsewhere comes back through OnLocalChanged and is turned into an anchored position. Size is not
 * stored but derived from the parent's rectangle plus sizeDelta_, so a change of size is passed
 * down through the children.
 */
#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutVersion.h"

namespace engine {

RectTransform& RectTransform::Ensure(GameObject& object) {
  if (auto* rect = dynamic_cast<RectTransform*>(&object.GetTransform())) return *rect;
  GameObject*& owner = detail::ConstructingOwner();
  // The new transform learns its owner from this slot. The old value is put back because Ensure
  // can run inside another component's constructor, as Mask's does.
  GameObject* saved = std::exchange(owner, &object);
  auto rect = std::make_unique<RectTransform>();
  owner = saved;
  RectTransform& ref = *rect;
  const Vector3 local = object.GetTransform().LocalPosition();
  object.ReplaceTransform(std::move(rect));
  // A new element sits on its anchors, wherever the parent's pivot is.
  if (local.x == 0 && local.y == 0) {
    ref.anchoredPosition_ = {};
    ref.Apply(true);
  }
  return ref;
}

RectTransform* RectTransform::Of(const GameObject& object) {
  return dynamic_cast<RectTransform*>(&object.GetTransform());
}

void RectTransform::SetAnchorMin(Vector2 anchor) {
  if (anchor == anchorMin_) return;
  anchorMin_ = anchor;
  Apply(true);
}

void RectTransform::SetAnchorMax(Vector2 anchor) {
  if (anchor == anchorMax_) return;
  anchorMax_ = anchor;
  Apply(true);
}

// Sets both anchors before one Apply, so the children are placed once and never against a
// half-changed span.
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  if (min == anchorMin_ && max == anchorMax_) return;
  anchorMin_ = min;
  anchorMax_ = max;
  Apply(true);
}

void RectTransform::SetPivot(Vector2 pivot) {
  if (pivot == pivot_) return;
  pivot_ = pivot;
  Apply(true);
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
  if (position == anchoredPosition_) return;
  anchoredPosition_ = position;
  Apply(false);
}

void RectTransform::SetSizeDelta(Vector2 size) {
  if (size == sizeDelta_) return;
  sizeDelta_ = size;
  Apply(true);
}

// The rectangle's corners relative to the anchor corners follow from
//   min = anchoredPosition - pivot * sizeDelta, max = min + sizeDelta
// (the anchors' own span cancels out).
Vector2 RectTransform::OffsetMin() const {
  return {anchoredPosition_.x - pivot_.x * sizeDelta_.x,
          anchoredPosition_.y - pivot_.y * sizeDelta_.y};
}

Vector2 RectTransform::OffsetMax() const {
  return OffsetMin() + sizeDelta_;
}

// Moves the min corner and keeps the max corner. With pivot 0.5, size 100 and position 0 the
// offsets are -50 and 50; setting min to -30 gives size 80 and position 10, so max stays 50.
void RectTransform::SetOffsetMin(Vector2 offset) {
  const Vector2 change = offset - OffsetMin();
  const Vector2 size = sizeDelta_ - change;
  const Vector2 position =
      anchoredPosition_ + Vector2{change.x * (1 - pivot_.x), change.y * (1 - pivot_.y)};
  if (size == sizeDelta_ && position == anchoredPosition_) return;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Apply(true);
}

// The mirror case: from the same start, setting max to 70 gives size 120 and position 10, so min
// stays -50.
void RectTransform::SetOffsetMax(Vector2 offset) {
  const Vector2 change = offset - OffsetMax();
  const Vector2 size = sizeDelta_ + change;
  const Vector2 position = anchoredPosition_ + Vector2{change.x * pivot_.x, change.y * pivot_.y};
  if (size == sizeDelta_ && position == anchoredPosition_) return;
  sizeDelta_ = size;
  anchoredPosition_ = position;
  Apply(true);
}

void RectTransform::Stretch() {
  anchorMin_ = {0, 0};
  anchorMax_ = {1, 1};
  anchoredPosition_ = {};
  sizeDelta_ = {};
  Apply(true);
}

// Solves Size() for sizeDelta_: under a parent 800 wide with anchors 0.25 to 0.75, a width of 500
// needs a delta of 500 - 400 = 100.
void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentRect();
  Vector2 delta = sizeDelta_;
  if (axis == 0) {
    delta.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
  } else {
    delta.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(delta);
}

Vector2 RectTransform::Size() const {
  const Rect parent = ParentRect();
  return {parent.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x,
          parent.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y};
}

// In local space, where the pivot is the origin: 200 x 100 with pivot (0.5, 0) gives {-100, 0,
// 200, 100}.
Rect RectTransform::GetRect() const {
  const Vector2 size = Size();
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
  const Rect r = GetRect();
  return {TransformPoint(Vector3{r.x, r.y, 0}), TransformPoint(Vector3{r.x, r.YMax(), 0}),
          TransformPoint(Vector3{r.XMax(), r.YMax(), 0}),
          TransformPoint(Vector3{r.XMax(), r.y, 0})};
}

Vector2 RectTransform::ScreenToLocal(Vector2 screen) const {
  return InverseTransformPoint(Vector3(ScreenToCanvas(screen))).XY();
}

bool RectTransform::ContainsScreenPoint(Vector2 screen) const {
  return GetRect().Contains(ScreenToLocal(screen));
}

// The box around all four corners, since rotation or the y flip can make any of them the smallest.
Rect RectTransform::ScreenRect() const {
  const auto corners = WorldCorners();
  Vector2 lo = CanvasToScreen(corners[0]), hi = lo;
  for (const Vector3& corner : corners) {
    const Vector2 p = CanvasToScreen(corner);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// Caches the cast until the parent pointer changes. Without a RectTransform parent the rectangle
// is zero, so anchors add nothing and the size is just sizeDelta_.
Rect RectTransform::ParentRect() const {
  const Transform* parent = Parent();
  if (parent != parentSeen_) {
    parentSeen_ = parent;
    parentRect_ = dynamic_cast<const RectTransform*>(parent);
  }
  return parentRect_ ? parentRect_->GetRect() : Rect{};
}

// The point in the parent's space that anchoredPosition_ is measured from; the pivot picks it
// within the anchor span. For a parent from -400 to 400, anchors 0.25 to 0.75 and pivot 0, x is
// -200.
Vector2 RectTransform::AnchorReference() const {
  const Rect parent = ParentRect();
  return {parent.x + parent.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
          parent.y + parent.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

void RectTransform::Apply(bool sizeChanged) {
  MarkLayoutChanged();
  const Vector2 xy = AnchorReference() + anchoredPosition_;
  const Vector3 local = LocalPosition();
  if (!(Vector2{local.x, local.y} == xy)) {
    // Keeps OnLocalChanged from reading this write back into anchoredPosition_.
    applying_ = true;
    SetLocalPosition({xy.x, xy.y, local.z});
    applying_ = false;
  }
  if (sizeChanged) PlaceChildren();
}

void RectTransform::PlaceChildren() {
  for (Transform* child : Children()) {
    if (auto* rect = dynamic_cast<RectTransform*>(child)) rect->Apply(true);
  }
}

void RectTransform::OnParentChanged() {
  // Clearing both makes ParentRect repeat the cast even if the pointer compares equal.
  parentSeen_ = nullptr;
  parentRect_ = nullptr;
  ParentRect();
  // The local position stays (the Transform kept the world position if asked); what it
  // means relative to the new parent's anchors is read back, and the size follows the
  // new parent's rectangle.
  const Vector3 local = LocalPosition();
  anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference();
  PlaceChildren();
}

void RectTransform::OnLocalChanged() {
  if (applying_) return;
  MarkLayoutChanged();
  const Vector3 local = LocalPosition();
  anchoredPosition_ = Vector2{local.x, local.y} - AnchorReference();
}

// Flips y between a top-left and a bottom-left origin: on a screen 600 high, 100 becomes 500.
Vector2 ScreenToCanvas(Vector2 screen) {
  return {screen.x, Canvas::ScreenSize().y - screen.y};
}

Vector2 CanvasToScreen(Vector3 world) {
  return {world.x, Canvas::ScreenSize().y - world.y};
}

}  // namespace engine
