#pragma once
/// MergePlaceMgr: the places of the board in index order, their layout in rows, their
/// locks, the sale area and the searches for places. Owned by MergeSystem.
#include <optional>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "game/economy/MergePlace.h"
#include "game/economy/MergeRecords.h"

class IMergeBoard;
class MergeObject;

class MergePlaceMgr {
 public:
  explicit MergePlaceMgr(MergePlaceSetting setting = {}, IMergeBoard* board = nullptr)
      : setting(setting), board(board) {}

  std::vector<engine::Ref<MergePlace>> places;
  engine::Rect saleBounds{};
  MergePlaceSetting setting;
  /// Handed to every place spawned (MergePlace::board); the board owns this manager.
  IMergeBoard* board = nullptr;

  void SetSetting(MergePlaceSetting value) { setting = value; }
  /// Places in index order (destroyed ones left out).
  std::vector<MergePlace*> GetPlaces() const;
  int Count() const { return static_cast<int>(places.size()); }
  MergePlace* At(int index) const;
  void SpawnPlaces(int count, std::string_view layout, engine::Transform* parent);
  /// Appends one place (index = current count) and lays every place out again.
  MergePlace* SpawnNewPlace(std::string_view layout, engine::Transform* parent);
  /// Builds the layout, takes its MergePlace; nullptr (logged) when it has none.
  MergePlace* Spawn(std::string_view layout, engine::Transform* parent, int index);
  void UpdatePlacePosition();
  /// Row lengths for the current count: nine places fill three rows of three, then each
  /// further place adds a column to row 0, 1, 2 in turn.
  std::vector<int> CalRowInts() const;
  /// Row and column of place k.
  static std::pair<int, int> RowColumn(int k);
  void SpawnSalePlace(engine::Rect rect) { saleBounds = rect; }
  bool IsMax() const { return Count() >= setting.maxCount; }
  MergePlace* GetEmptyPlace() const;
  std::vector<MergePlace*> GetEmptyPlaces(int count) const;
  /// The first place in index order whose (x, y) lies strictly closer than `distance`.
  MergePlace* GetNearestPlace(engine::Vector3 point, float distance) const;
  /// The sale area holds the point: minimum edges in, maximum edges out.
  bool IsSalePlace(engine::Vector3 point) const;
  /// Unlocks every place, then locks the last `count` (never more than there are).
  void SetLockPlace(int count);
  void SetLockPlaceIdOpen(int placeId);
  int LockedCount() const;
  /// Places holding a T with merge's id; merge's own place only with isSelf.
  template <class T>
  std::vector<MergePlace*> GetPlaces(const MergeObject& merge, bool isSelf) const;
};

#include "game/economy/MergeObject.h"

template <class T>
std::vector<MergePlace*> MergePlaceMgr::GetPlaces(const MergeObject& merge, bool isSelf) const {
  std::vector<MergePlace*> found;
  for (MergePlace* p : GetPlaces()) {
    if (!isSelf && p == merge.place.Get()) continue;
    if (T* t = p->GetTarget<T>(); t && t->id == merge.id) found.push_back(p);
  }
  return found;
}
