/*
 * Answers which object occupies a place, remembering the result with the hierarchy version it was
 * found under so repeated queries skip the child search.
 */
#include "game/economy/MergePlace.h"

#include <string>

#include "engine/base/Errors.h"
#include "game/economy/MergeObject.h"

void MergePlace::OnAwake() {
  tran = &GetTransform();
}

MergeObject* MergePlace::GetTarget() const {
  const uint64_t version = GetGameObject().GetScene().HierarchyVersion();
  if (_targetKnown && version == _targetVersion) {
    // Only clearing changes the answer without touching the hierarchy.
    MergeObject* known = _target.Get();
    // A remembered nullptr also counts, since a new child would change the version; a dirty object
    // forces a fresh search.
    if (!known || !known->isDirty) return known;
  }
  MergeObject* found = GetTarget<MergeObject>();
  _target.Reset(found);
  _targetVersion = version;
  _targetKnown = true;
  return found;
}

IMergeBoard& MergePlace::Board() const {
  if (!board) {
    throw engine::NullReference("MergePlace::Board: place " + std::to_string(index) +
                                " belongs to no board");
  }
  return *board;
}

bool MergePlace::IsCleared(const MergeObject& object) {
  return object.isDirty;
}
