/*
 * A box snaps to its place when shown, and clearing it marks it dirty, which blocks further
 * presses while its object awaits destruction at the end of the frame.
 */
#include "game/economy/MergeGift.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "game/economy/MergePlace.h"

void MergeGift::OnShow() {
  if (MergePlace* p = place.Get()) GetTransform().SetPosition(p->GetTransform().Position());
}

void MergeGift::OnClear() {
  OnDestroyDragObj();
}

void MergeGift::OnDestroyDragObj() {
  isDirty = true;
  timer.Cancel();
  GetGameObject().SetActive(false);
  engine::Destroy(GetGameObject());
}

void MergeGift::OnMouseDown() {
  if (IsTouchable()) OnMouseDownEvent();
}
