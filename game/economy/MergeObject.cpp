#include "game/economy/MergeObject.h"

#include "engine/scene/Transform.h"
#include "game/economy/MergePlace.h"

void MergeObject::OnAwake() {
  tran = &GetTransform();
}

void MergeObject::UpatePlace(MergePlace& newPlace, bool /*isAnim*/, bool /*activeLevel*/) {
  place = &newPlace;
  GetTransform().SetParent(&newPlace.GetTransform(), true);
}
