#pragma once
/// MergeTargetMgr: the aircraft on the board, in placing order. A cleared aircraft stays
/// in `targetList` until the next tick (so no caller's walk sees the list change) but no
/// longer counts: GetList and GetAllEarning skip it. Owned by MergeSystem.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/economy/MergeRecords.h"
#include "game/economy/MergeTarget.h"

class MergePlace;

class MergeTargetMgr {
 public:
  std::vector<engine::Ref<MergeTarget>> targetList;
  bool isDirty = false;
  std::string planePrefab = "Plane/plane_merget";

  /// Places each saved record on its place; records naming no place, an unknown id or
  /// an occupied place are skipped with a warning.
  void SpawnTargets(const std::vector<MergePlace*>& places, const std::vector<MergeTargetVO>& saved,
                    const std::vector<MergeTargetData>& datas);
  /// A new aircraft of `data` on a free `place`; nullptr (logged) when the place is
  /// taken or the layout lacks a MergeTarget.
  MergeTarget* SpawnNewTarget(const MergeTargetData& data, MergePlace& place);
  MergeTarget* SpawnNewTarget(const MergeTargetData& data, MergePlace& place,
                              std::string_view layout);
  /// Sum of the earning texts of the aircraft not cleared: gold per second.
  double GetAllEarning() const;
  /// Clears it and marks the list dirty; no callback.
  void Remove(MergeTarget& target);
  /// Drops cleared aircraft, then advances every earning clock by `seconds`.
  void OnUpdate(float seconds);
  /// The merge decision for `drag` dropped on `target`. A merge clears both after its
  /// animation and then calls `onMerged(mergeID, place)` to spawn the merged aircraft;
  /// the returned timer (unset when no merge starts) is the owner's to pause and resume.
  engine::Timer OnMerge(MergeTarget& target, MergeTarget& drag,
                        std::function<void(int mergeID, MergePlace& place)> onMerged);
  static bool CanMerge(const MergeTarget& a, const MergeTarget& b) {
    return a.data.id == b.data.id;
  }
  bool IsEmpty() const { return targetList.empty(); }
  /// The aircraft not cleared, in list order (the save's snapshot).
  std::vector<MergeTarget*> GetList() const;
};
