/*
 * Supplies the base steps for objects on a place: caching the transform, reaching the board
 * through the place, and moving to another place.
 */
#include "game/economy/MergeObject.h"

#include "engine/base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/economy/MergePlace.h"

void MergeObject::OnAwake() {
  tran = &GetTransform();
}

IMergeBoard& MergeObject::Board() const {
  MergePlace* at = place.Get();
  if (!at) {
    throw engine::NullReference("MergeObject::Board: " + GetGameObject().Name() +
                                " stands on no place");
  }
  return at->Board();
}

void MergeObject::UpatePlace(MergePlace& newPlace, bool /*isAnim*/, bool /*activeLevel*/) {
  // Reference and parent change together, so Board() and the transform hierarchy agree.
  place = &newPlace;
  GetTransform().SetParent(&newPlace.GetTransform(), true);
}
