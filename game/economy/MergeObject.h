#pragma once
/// MergeObject: the base behaviour of everything that stands on a place (aircraft and
/// gift boxes). The engine's Awake and Start run OnAwake and OnStart; the rest of the
/// virtual steps are called by the board and by the finger messages of the subclasses.
/// A board object is a child of its place's transform and is destroyed by OnClear.
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"

namespace engine {
class Transform;
}
class IMergeBoard;
class MergePlace;

class MergeObject : public engine::Behaviour {
 public:
  engine::Ref<MergePlace> place;
  engine::Ref<engine::Transform> tran;
  /// Cleared from the board: destroyed at the end of the frame, leaves the lists at the
  /// next tick.
  bool isDirty = false;
  /// The aircraft id of an aircraft, the kind of a box.
  int id = 0;
  /// False while the object plays its merge: presses and drops on it are refused.
  bool canTouch = true;

  MergePlace* GetPlace() const { return place.Get(); }
  /// The board of its place; NullReference when it stands on none.
  IMergeBoard& Board() const;
  /// Can a finger or a drop act on it now.
  bool IsTouchable() const { return canTouch && !isDirty; }

  virtual void OnAwake();
  virtual void OnStart() {}
  virtual void OnClear() {}
  virtual void OnShow() {}
  virtual void OnMerge(engine::Vector3 /*pos*/, engine::Vector3 /*offset*/) {}
  /// The merge animation towards pos.
  virtual void DomoveX(engine::Vector3 /*pos*/, engine::Vector3 /*offset*/,
                       engine::Vector3 /*offset2*/) {}
  /// Returns a dragged aircraft to its place.
  virtual void OnUnset() {}
  /// Advances the earning clock by `seconds`.
  virtual void OnEarning(float /*seconds*/) {}
  virtual void OnSale() {}
  virtual void OnDestroyDragObj() {}
  virtual void OnMouseDragEvent() {}
  virtual void OnMouseUpEvent() {}
  virtual void OnMouseDownEvent() {}
  /// Sets `place` and makes the object a child of the place's transform.
  virtual void UpatePlace(MergePlace& place, bool isAnim, bool activeLevel);

 protected:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
};
