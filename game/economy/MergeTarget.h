#pragma once
/// MergeTarget: an aircraft on the board. A press starts a drag only while the aircraft
/// can be touched and no drag runs (isDraging is set first); drags and the release reach
/// it while it can be touched. The drag ghost (`dragObj`) is a copy of `dragSprite`
/// under the board's parent; OnDestroyDragObj removes it at once.
#include "engine/base/Ref.h"
#include "game/economy/MergeObject.h"
#include "game/economy/MergeRecords.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

class MergeTarget : public MergeObject {
 public:
  engine::Ref<engine::SpriteRenderer> dragSprite;
  MergeTargetData data;
  engine::Ref<engine::Transform> dragObj;
  bool isDraging = false;

  virtual void SetSprite() {}
  void OnDestroyDragObj() override;

 protected:
  void OnMouseDown() override;
  void OnMouseDrag() override;
  void OnMouseUp() override;
  /// The ghost goes with the aircraft, whatever removed it.
  void OnDestroy() override;
};
