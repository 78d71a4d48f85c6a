#pragma once
/// EventSystem: turns the finger's events into UI pointer events (PointerEvents.h). A
/// per-frame service owned by the Application and registered as the first pointer
/// handler of Input, so the UI sees the finger before the colliders.
///
/// A Down raycasts the scene's canvases (top sorting order wins, then the element drawn
/// last; canvas groups that stop raycasts, masks and hit-test overrides are respected)
/// and is taken when it lands on any raycast-target graphic, even one without
/// receivers: a panel blocks what lies below. The pressed object gets down, enter and
/// potential drag; moves past the drag threshold start a drag on the nearest drag
/// receiver above the pressed graphic (a scroll view behind a button) and cancel the
/// click; the Up sends up, click (only when lifted on the pressed object with no drag),
/// end drag and exit. One finger at a time: other fingers are ignored while one is down.
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/input/Pointer.h"
#include "engine/ui/PointerEvents.h"

namespace engine {

class Graphic;
class Scene;

class EventSystem : public PointerHandler {
 public:
  explicit EventSystem(Scene& scene);
  ~EventSystem() override;
  EventSystem(const EventSystem&) = delete;
  EventSystem& operator=(const EventSystem&) = delete;

  /// The running Application's event system; throws NullReference when none is set.
  static EventSystem& Current();
  static EventSystem* CurrentOrNull();
  static void SetCurrent(EventSystem* system);

  /// True for a Down that hit the UI, and for the moves and up of that press. A Down of
  /// the pressing finger (its Up was lost, e.g. released outside the window) first ends
  /// the old press as Cancel does.
  bool HandlePointer(const PointerEvent& event) override;
  /// The sorting order of the canvas a press would land on (its top graphic).
  std::optional<int> PressLayer(Vector2 screen) const override;
  /// Ends the current press without a click: up, end drag and exit go out as for a lift
  /// at the last position. For the application going to the background.
  void Cancel();

  /// While disabled the UI takes no new press (a press under way ends as Cancel does);
  /// the colliders still get the finger.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  /// Design pixels the finger must move before a press becomes a drag.
  float DragThreshold() const { return dragThreshold_; }
  void SetDragThreshold(float pixels) { dragThreshold_ = pixels; }

  /// The graphic a screen point would touch now (nullptr over nothing).
  const Graphic* Raycast(Vector2 screen) const;
  /// Whether a press of the UI is in progress.
  bool IsPressing() const { return pressing_; }
  /// The data of the current (or last) press.
  const PointerEventData& CurrentPointer() const { return data_; }

 private:
  void Down(const PointerEvent& event);
  void Move(const PointerEvent& event);
  void Up(const PointerEvent& event);
  void UpdateHover(GameObject* over);

  Scene& scene_;
  float dragThreshold_ = 10;
  bool enabled_ = true;
  bool pressing_ = false;
  PointerEventData data_;
  Ref<GameObject> hoverTarget_;  // the object that got the last enter
};

}  // namespace engine
