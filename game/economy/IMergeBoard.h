#pragma once
/// IMergeBoard: what the board's parts (places, aircraft, gift boxes) ask of the board
/// that owns them, so that they need not reach for its singleton. MergeSystem implements
/// it and hands itself to its place manager, which gives it to every place it spawns; an
/// object on a place reaches it through its place (MergeObject::Board), the gift helper
/// is handed it with IMergeGiftHelper::SetBoard. Main thread only.
#include "engine/timer/Timer.h"

namespace engine {
class Transform;
}
class IMergeRule;
class MergeGift;
class MergeGiftMgr;
class MergePlace;
class MergePlaceMgr;
class MergeTarget;

class IMergeBoard {
 public:
  virtual ~IMergeBoard() = default;

  /// The parent of the places and of the drag ghosts.
  virtual engine::Transform* parent() const = 0;
  /// nullptr before the places exist.
  virtual MergePlaceMgr* placeMgr() const = 0;
  /// nullptr before the gift kinds are given.
  virtual MergeGiftMgr* giftMgr() const = 0;
  /// nullptr before a rule is set; Rule() throws NullReference instead.
  virtual IMergeRule* mergeRule() const = 0;
  virtual IMergeRule& Rule() const = 0;
  /// The gold multiplier for payouts.
  virtual double GetEarningBuff() const = 0;
  virtual bool IsPaused() const = 0;
  /// No place is free.
  virtual bool IsFull() const = 0;

  /// Every place's ring off.
  virtual void ResetAllPlace() = 0;
  /// `drag` dropped on `target`: a merge when they match, otherwise a swap or a return.
  virtual void OnMerge(MergeTarget& target, MergeTarget& drag) = 0;
  virtual void Remove(MergeTarget& target) = 0;
  /// A new aircraft on that place (nullptr when taken or the id is unknown, logged).
  virtual MergeTarget* SpawnNewTarget(int id, MergePlace& place) = 0;
  /// A new box on the first free place, or on that place (nullptr when none is free).
  virtual MergeGift* SpawnNewGift(int giftID, int targetID) = 0;
  virtual MergeGift* SpawnNewGift(MergePlace& place, int giftID, int targetID) = 0;
  /// Keeps an object's timer so the board's pause reaches it.
  virtual void TrackTimer(engine::Timer timer) = 0;
  /// The places an aircraft of that id opens.
  virtual void UnlockPlaceByPlaceId(int id) = 0;
  /// One place more, paid by a rewarded video.
  virtual void UnlockPlaceByAD() = 0;
  /// Writes the board and the wallet at once.
  virtual void SaveBoard() = 0;
};
