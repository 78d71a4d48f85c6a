#pragma once
/// Canvas: the root of a tree of UI elements drawn over the world, in screen space.
/// A root canvas (no canvas above it) spans the whole screen and scales with it: its
/// rectangle is the screen divided by the scale factor, which fits the reference
/// resolution (1080x1920, the design size) by width, by height or in between
/// (`matchWidthOrHeight` 0 = width, 1 = height, blended logarithmically). A nested
/// canvas is an ordinary element of its parent unless it overrides sorting, in which
/// case it draws (and takes touches) in its own sorting order.
///
/// Drawing order: canvases by sorting order (lower first; equal orders in scene order),
/// each drawing its elements in hierarchy order; touches go to the last drawn element
/// under the finger. See DrawList.h and EventSystem.h.
#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace engine {

class RectTransform;

class Canvas final : public Behaviour {
 public:
  Canvas();

  /// The screen in design pixels (1080x1920 unless the runner says otherwise); pointer
  /// events and draw lists use it with the origin at the top left.
  static Vector2 ScreenSize();
  static void SetScreenSize(Vector2 size);
  static constexpr Vector2 kReferenceResolution{1080, 1920};

  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  /// Nested canvases only: draw in its own sorting order instead of the parent's.
  bool OverrideSorting() const { return overrideSorting_; }
  void SetOverrideSorting(bool value) { overrideSorting_ = value; }

  Vector2 ReferenceResolution() const { return referenceResolution_; }
  void SetReferenceResolution(Vector2 size);
  float MatchWidthOrHeight() const { return match_; }
  void SetMatchWidthOrHeight(float match);

  /// No enabled canvas above it.
  bool IsRootCanvas() const;
  /// The canvas that sorts this one: itself when root or overriding, else the nearest
  /// such canvas above.
  const Canvas& SortingCanvas() const;
  /// Screen pixels per canvas unit (root canvases; nested ones report their root's).
  float ScaleFactor() const;

  RectTransform& GetRectTransform() const;
  /// Root canvases: fits the rectangle to the screen (runs when enabled and before
  /// every draw and raycast; cheap when nothing changed).
  void FitToScreen();

  /// The canvas that an element belongs to: the nearest enabled canvas at or above it.
  static Canvas* Of(const GameObject& object);

 protected:
  void OnEnable() override;

 private:
  int sortingOrder_ = 0;
  bool overrideSorting_ = false;
  Vector2 referenceResolution_ = kReferenceResolution;
  float match_ = 0;
};

/// Lets a canvas take touches. A canvas without one still does; a disabled one makes
/// the graphics sorted by its canvas ignore touches.
class GraphicRaycaster : public Behaviour {
 public:
  GraphicRaycaster();
};

}  // namespace engine
