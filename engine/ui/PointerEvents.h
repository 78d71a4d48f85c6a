#pragma once
/// What the event system tells UI components about the finger. A component receives
/// an event by deriving from the matching receiver below; the event system sends it to
/// the first object, from the touched graphic up through its parents, that has an
/// enabled receiver of that kind (every such receiver on that object gets it).
///
///   down          finger pressed on the element
///   up            finger lifted, to the element that got the down
///   click         lifted on the element that got the down, without a drag
///   enter / exit  finger came over / left the element (touch: enter on down, exit on
///                 up or when the finger slides off)
///   potential drag  on down, to the element that would be dragged (scroll views stop
///                 their inertia)
///   begin drag / drag / end drag   the finger moved past the drag threshold; the drag
///                 goes to the nearest drag receiver above the pressed graphic, and the
///                 click is cancelled
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

namespace engine {

struct PointerEventData {
  int finger = 0;
  Vector2 position;       // design pixels, origin top left
  Vector2 delta;          // since the previous event of this press
  Vector2 pressPosition;  // where the finger went down
  bool dragging = false;
  /// Still a click if lifted now (no drag started).
  bool eligibleForClick = false;
  /// The objects that took the down and the drag (unset when none).
  Ref<GameObject> pressed;
  Ref<GameObject> dragged;
  /// The object whose graphic is under the finger now (unset over nothing).
  Ref<GameObject> hovered;
  /// A receiver may mark the event used; the event system only reads it back for tests.
  bool used = false;
};

class PointerDownReceiver {
 public:
  virtual ~PointerDownReceiver() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};
class PointerUpReceiver {
 public:
  virtual ~PointerUpReceiver() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};
class PointerClickReceiver {
 public:
  virtual ~PointerClickReceiver() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};
class PointerEnterReceiver {
 public:
  virtual ~PointerEnterReceiver() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};
class PointerExitReceiver {
 public:
  virtual ~PointerExitReceiver() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};
class PotentialDragReceiver {
 public:
  virtual ~PotentialDragReceiver() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};
class BeginDragReceiver {
 public:
  virtual ~BeginDragReceiver() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};
class DragReceiver {
 public:
  virtual ~DragReceiver() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};
class EndDragReceiver {
 public:
  virtual ~EndDragReceiver() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

}  // namespace engine
