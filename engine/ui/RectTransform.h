#pragma once
/// RectTransform: the Transform of a UI element. Places a rectangle inside its parent's
/// rectangle by anchors (fractions of the parent's size), a pivot (the point of the
/// element that sits at its position, fractions of its own size), an anchored position
/// (pivot offset from the anchor reference point, in canvas units) and a size delta
/// (size beyond the anchors' span). Placement is recomputed at once when any of these,
/// the parent or the parent's rectangle changes; a change of the local position (a move
/// tween, SetPosition) is read back into the anchored position.
///
/// Canvas units: a root canvas spans the screen with y up; 1 unit is one design pixel at
/// canvas scale 1. Local rectangle coordinates have their origin at the pivot.
#include <array>

#include "engine/base/Math.h"
#include "engine/scene/Transform.h"

namespace engine {

class GameObject;

class RectTransform : public Transform {
 public:
  RectTransform() = default;

  /// The object's RectTransform, replacing a plain Transform first (keeping parent,
  /// children and local values).
  static RectTransform& Ensure(GameObject& object);
  /// The object's RectTransform, or nullptr when it has a plain Transform.
  static RectTransform* Of(const GameObject& object);

  Vector2 AnchorMin() const { return anchorMin_; }
  void SetAnchorMin(Vector2 anchor);
  Vector2 AnchorMax() const { return anchorMax_; }
  void SetAnchorMax(Vector2 anchor);
  void SetAnchors(Vector2 min, Vector2 max);
  /// Fractions of the element's own size; (0.5, 0.5) is the centre.
  Vector2 Pivot() const { return pivot_; }
  /// Keeps the anchored position: the rectangle moves so the new pivot sits there.
  void SetPivot(Vector2 pivot);
  Vector2 AnchoredPosition() const { return anchoredPosition_; }
  void SetAnchoredPosition(Vector2 position);
  Vector2 SizeDelta() const { return sizeDelta_; }
  void SetSizeDelta(Vector2 size);
  /// Lower-left corner relative to the lower-left anchor, and upper-right corner relative
  /// to the upper-right anchor (canvas units).
  Vector2 OffsetMin() const;
  void SetOffsetMin(Vector2 offset);
  Vector2 OffsetMax() const;
  void SetOffsetMax(Vector2 offset);

  /// Anchors over the whole parent, offsets 0: the element covers its parent.
  void Stretch();
  /// Sets the size along one axis (0 = x, 1 = y) whatever the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  /// Size in canvas units (local, before scale).
  Vector2 Size() const;
  /// The rectangle in local coordinates (origin at the pivot).
  Rect GetRect() const;
  /// World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vector3, 4> WorldCorners() const;

  /// A point of the screen (design pixels, origin top left, y down) in local coordinates.
  Vector2 ScreenToLocal(Vector2 screen) const;
  /// Whether a screen point lies inside the rectangle.
  bool ContainsScreenPoint(Vector2 screen) const;
  /// The rectangle on screen (design pixels, origin top left): the axis-aligned box
  /// around the world corners.
  Rect ScreenRect() const;

 protected:
  void OnParentChanged() override;
  void OnLocalChanged() override;

 private:
  /// The parent's local rectangle (zero when the parent is no RectTransform).
  Rect ParentRect() const;
  Vector2 AnchorReference() const;
  // Writes the local position from the anchored values; `sizeChanged` also re-places the
  // children, whose anchors depend on this rectangle.
  void Apply(bool sizeChanged);
  void PlaceChildren();

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_;
  Vector2 sizeDelta_{100, 100};
  bool applying_ = false;
  // The parent as a RectTransform, looked up again whenever the parent pointer differs
  // (a reparent, or the parent's own transform replaced): layout asks for it constantly.
  mutable const Transform* parentSeen_ = nullptr;
  mutable const RectTransform* parentRect_ = nullptr;
};

/// Screen (design pixels, top-left origin, y down) to canvas world (y up) and back.
/// Canvas world coordinates are screen pixels with the origin at the bottom left.
Vector2 ScreenToCanvas(Vector2 screen);
Vector2 CanvasToScreen(Vector3 world);

}  // namespace engine
