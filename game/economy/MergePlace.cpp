#include "game/economy/MergePlace.h"

#include "game/economy/MergeObject.h"

void MergePlace::OnAwake() {
  tran = &GetTransform();
}

MergeObject* MergePlace::GetTarget() const {
  return GetTarget<MergeObject>();
}

bool MergePlace::IsCleared(const MergeObject& object) {
  return object.isDirty;
}
