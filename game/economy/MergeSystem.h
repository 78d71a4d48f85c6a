#pragma once
/// MergeSystem: the merge board, a process-wide singleton, and the IMergeBoard of its
/// places, aircraft and boxes. Start-up configures it once
/// (rule, callbacks, records and saved board, places and aircraft, gift kinds and boxes,
/// then Start); the home screens, the shop, the banner and the battle flow query it,
/// pause it and resume it. Its looping 0.016 s timer (at most one tick a frame) advances
/// the aircraft's earning clocks by the frame's scaled time times `earningSpeedRate` and
/// the gift helper by the frame time. Main thread only; ResetForTests() between tests.
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"
#include "game/economy/IMergeBoard.h"
#include "game/economy/IMergeEvent.h"
#include "game/economy/IMergeGiftHelper.h"
#include "game/economy/IMergeRule.h"
#include "game/economy/MergeGiftMgr.h"
#include "game/economy/MergePlaceMgr.h"
#include "game/economy/MergePrefs.h"
#include "game/economy/MergeRecords.h"
#include "game/economy/MergeTargetMgr.h"

namespace engine {
class Transform;
}

class MergeSystem : public Singleton<MergeSystem>, public IMergeBoard {
 public:
  static constexpr int MAX_PLACE_COUNT = 12;
  /// Layout of a place.
  static constexpr const char* kPlaceLayout = "default_place";
  static constexpr const char* kPlaceUnlockEffect = "Effect/eff_place_unlock";

  ~MergeSystem() override;

  MergePlaceMgr* placeMgr() const override { return _placeMgr.get(); }
  MergeTargetMgr* targetMgr() const { return _targetMgr.get(); }
  MergePrefs* mergePrefs() const { return _mergePrefs.get(); }
  MergeGiftMgr* giftMgr() const override { return _giftMgr.get(); }
  const std::vector<MergeTargetData>& datas() const { return _datas; }
  const std::vector<MergeGiftData>& giftData() const { return _giftData; }
  engine::Transform* parent() const override { return _parent.Get(); }
  IMergeRule* mergeRule() const override { return _mergeRule.get(); }
  /// The rule; NullReference before SetMergeRule (a start-up fault).
  IMergeRule& Rule() const override;
  IMergeEvent* mergeEvent() const { return _mergeEvent.get(); }
  float earningSpeedRate() const { return _earningSpeedRate; }

  void SetMergeRule(std::unique_ptr<IMergeRule> rule) { _mergeRule = std::move(rule); }
  void SetMergeEvent(std::unique_ptr<IMergeEvent> event) { _mergeEvent = std::move(event); }
  /// Stores the parent and the aircraft records, creates MergePrefs and loads it.
  void Init(engine::Transform& parent, std::vector<MergeTargetData> data);
  /// Creates the saved number of places (at most MAX_PLACE_COUNT) under the parent,
  /// applies the locks, and places the saved aircraft. When an aircraft above the
  /// unlocked level was saved (the game stopped before its unlock), the unlocked level
  /// rises to it and the board grows as that unlock would have.
  void InitPlaceAndTarget(MergePlaceSetting setting);
  /// Stores the gift kinds, creates the gift manager with the helper, places saved boxes.
  void InitGift(std::vector<MergeGiftData> data, std::unique_ptr<IMergeGiftHelper> helper);
  /// Starts the board tick.
  void Start();
  void SetEarningTime(float rate) { _earningSpeedRate = rate; }
  void SpawnSalePlace(engine::Rect rect);

  /// A new aircraft of that id on the first free place (nullptr when full or the id is
  /// unknown, logged); tells onTargetChangeComplete.
  MergeTarget* SpawnNewTarget(int id);
  MergeTarget* SpawnNewTarget(int id, MergePlace& place) override;
  /// The same, then its OnShow and onMergeComplete.
  MergeTarget* SpawnNewTargetByMerge(int id, MergePlace& place);
  MergeGift* SpawnNewGift(int giftID, int targetID) override;
  MergeGift* SpawnNewGift(MergePlace& place, int giftID, int targetID) override;

  /// Record id - 1; nullptr for an id outside the table.
  const MergeTargetData* GetMergeTargetData(int id) const;
  /// Gold per second of the aircraft on the board, before buffs and speed-up.
  double GetEarningDuration() const;
  /// Two aircraft on the board that merge into a next level.
  bool HasMergeablePair() const;

  // Prices. Setting one only writes it; a purchase saves the board once it is done
  // (SaveBoard), so the price never outlives the payment and the aircraft.
  float GetTargetCost(int id) const;
  void SetTargetCost(int id, float cost);
  void SetTargetCostNoRule(int id, float cost);
  float GetTargetDiamondCost(int id) const;
  void SetTargetDiamondCost(int id, float cost);
  /// The largest id; 0 with "error datas length!" for an empty list.
  int GetMaxBuyId(const std::vector<int>& ids) const;
  /// The aircraft the buy button buys: the cheapest way to the best gold-buyable level.
  int GetMostFavorableCostId() const;

  void Remove(MergeTarget& target) override;
  void OnMerge(MergeTarget& target, MergeTarget& drag) override;
  /// Pauses or resumes the tick, every box's timer, and the timers and tweens of the
  /// aircraft (merges in flight, returning ghosts).
  void OnPause();
  void OnResume();
  bool IsPaused() const override { return _paused; }
  void OnStop();
  bool IsFull() const override;
  std::vector<MergePlace*> GetAllPlaces() const;
  void ResetAllPlace() override;
  template <class T>
  std::vector<MergePlace*> GetPlaces(const MergeObject& merge, bool isSelf) const {
    return _placeMgr ? _placeMgr->GetPlaces<T>(merge, isSelf) : std::vector<MergePlace*>{};
  }
  /// The id is the highest unlocked level.
  bool IsCurMaxLevelPlane(int id) const;

  void UnlockPlaceByPlaceId(int id) override;
  /// Appends up to `count` places without passing MAX_PLACE_COUNT, then locks again.
  void UnlockPlace(int count);
  void UnlockPlaceByAD() override;
  void PlayPlacePar();

  /// Writes the board (place and lock counts, aircraft, boxes) and the wallet at once
  /// and makes the store durable, so a new level's places and prices never outlive the
  /// board they belong to.
  void SaveBoard() override;
  /// The save step's board part: SaveBoard plus the time of the save ("MergeOffline").
  /// Both write the boxes still waiting for a place ("MergePendingGifts").
  void SaveMergePrefs();
  /// Keeps a board object's timer so the board's pause reaches it.
  void TrackTimer(engine::Timer timer) override;

  /// The board's gold multiplier for payouts: EarningBuffManager.GetBuff().
  double GetEarningBuff() const override;
  /// Calls onTargetChangeComplete when set.
  void NotifyTargetChange() const;

 private:
  friend class Singleton<MergeSystem>;
  MergeSystem() = default;
  void Tick();
  void CheckLockPlace();
  void RaiseUnlockToBoard();
  /// The board's keys (counts, aircraft, boxes, pending queue); false before the board exists.
  bool WriteBoardPrefs();
  /// "MergePendingGifts" from the gift helper's queue.
  void SetPendingGifts();

  std::unique_ptr<MergePlaceMgr> _placeMgr;
  std::unique_ptr<MergeTargetMgr> _targetMgr;
  std::unique_ptr<MergePrefs> _mergePrefs;
  std::unique_ptr<MergeGiftMgr> _giftMgr;
  std::vector<MergeTargetData> _datas;
  std::vector<MergeGiftData> _giftData;
  engine::Timer _timer;
  std::vector<engine::Timer> _objectTimers;
  engine::Ref<engine::Transform> _parent;
  float _earningSpeedRate = 1;
  bool _paused = false;
  std::unique_ptr<IMergeRule> _mergeRule;
  std::unique_ptr<IMergeEvent> _mergeEvent;
};
