#include "game/economy/MergeTarget.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

void MergeTarget::OnDestroyDragObj() {
  if (engine::Transform* ghost = dragObj.Get()) {
    engine::Tweens::Kill(*ghost);
    // Hidden now, gone at the end of the frame: a tween callback may be running on it.
    engine::GameObject& object = ghost->GetGameObject();
    object.SetActive(false);
    engine::Destroy(object);
  }
  dragObj.Reset();
  isDraging = false;
}

void MergeTarget::OnMouseDown() {
  if (!IsTouchable() || isDraging) return;
  isDraging = true;
  OnMouseDownEvent();
}

void MergeTarget::OnMouseDrag() {
  if (IsTouchable()) OnMouseDragEvent();
}

void MergeTarget::OnMouseUp() {
  if (IsTouchable()) OnMouseUpEvent();
}

void MergeTarget::OnDestroy() {
  engine::Tweens* tweens = engine::Tweens::CurrentOrNull();
  if (engine::Transform* ghost = dragObj.Get()) {
    if (tweens) engine::Tweens::Kill(*ghost);
    // The ghost's own scene: at teardown no scene is the active one any more.
    engine::GameObject& object = ghost->GetGameObject();
    object.GetScene().Destroy(object);
  }
  dragObj.Reset();
  if (tweens) engine::Tweens::Kill(GetTransform());
}
