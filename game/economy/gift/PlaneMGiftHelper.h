#pragma once
/// PlaneMGiftHelper: the game's gift helper. From level 6 (Condition::UNLOCK_FREE_BAG)
/// it drops a common box every 30 s and an ads crate 30 s after that level and then
/// 120 s after the previous crate has gone; a box that finds the board full waits in
/// the pending queue; what a tick lands or queues is saved with the board at once.
/// Rewards queue boxes with AddCache; the queue is drained every 0.05 s while a place is
/// free, the newest high-priority entry first and the common boxes (`Low`) last. The board calls OnUpdate on each tick with the frame time, so
/// nothing counts while the board is paused (a battle). The queue is saved with the
/// board whenever it changes, each upgrade-offer box with its own aircraft, and with
/// whether its last common box is the timer's (the timer stays stopped across a start
/// until that box drops); airdrop entries are left out (the login queues them again from
/// the saved airdrop aircraft).
/// Reached from outside the board as PlaneMGiftHelper::OfBoard(); it works on the board
/// it was handed (SetBoard).
#include <list>
#include <vector>

#include "game/economy/IMergeGiftHelper.h"

class PlaneMGiftHelper : public IMergeGiftHelper {
 public:
  /// What a pending box is, and where it queues (see AddCache).
  enum class CacheWeight : int {
    Height = 0,   // battle box
    Middle = 1,   // reward box of the common kind of aircraft
    Low = 2,      // common box
    Airdrop = 3,  // reward box holding the next pending airdrop aircraft
    Ads = 4,      // the ads crate
    Supply = 5,   // reward box of the supply kind of aircraft
    PlaneUp = 6,  // reward box holding the upgrade offer's aircraft
  };

  static constexpr float MAX_COMMON_TIME = 30;
  static constexpr float MAX_ADS_TIME = 120;
  static constexpr float kDrainSeconds = 0.05f;

  /// Gift kinds (rows of the gift table).
  static constexpr int kCommonBox = 0;
  static constexpr int kRewardBox = 1;
  static constexpr int kBattleBox = 2;
  static constexpr int kAdsCrate = 3;

  float adsMaxTime = 30;
  float commonTime = 0;
  float adsTime = 0;
  float cacheTime = 0;
  bool isAdsCache = false;
  bool isCommonCache = false;
  std::list<CacheWeight> cacheList;
  /// The aircraft of the queued PlaneUp entries, in their queue order (front first).
  std::list<int> planeUpIds;
  /// Aircraft paid for with an upgrade offer still open, newest first. Saved as PlaneUp
  /// boxes ahead of the queue (a restart delivers them as bought) but never dropped here:
  /// the offer ends them with ReleasePlaneUp.
  std::list<int> heldPlaneUpIds;

  void SetBoard(IMergeBoard& board) override { _board = &board; }
  void OnUpdate(float seconds) override;
  /// Height, Airdrop, Ads, Supply and PlaneUp go to the front; Low to the back; Middle
  /// just before a trailing Low, else to the back.
  void AddCache(CacheWeight weight);
  /// AddCache(weight) count times, the board saved once (a long queue is written whole).
  void AddCache(CacheWeight weight, int count);
  /// The same by number (0..6); other values are ignored with a warning.
  void AddCache(int weight, int count = 1);
  /// A PlaneUp entry that delivers `aircraftId` (each queued offer keeps its own).
  void AddPlaneUp(int aircraftId);
  /// Keeps a bought aircraft while its upgrade offer is open; saves the board.
  void HoldPlaneUp(int aircraftId) override;
  /// Ends the hold of one `aircraftId`, if held, without saving (the caller delivers and
  /// saves).
  void ReleasePlaneUp(int aircraftId);

  /// The board's helper; nullptr when the board was built without one.
  static PlaneMGiftHelper* OfBoard();
  /// AddCache(weight, count) on the board's helper; logged and dropped without one.
  static void AddCacheOnBoard(int weight, int count = 1);

  std::vector<MergePendingVO> GetPending() const override;
  bool CommonQueued() const override { return isCommonCache; }
  void RestorePending(const std::vector<MergePendingVO>& pending, bool commonQueued) override;

 private:
  void Queue(CacheWeight weight);
  void RunTimers(float seconds);
  void Drain();
  // The queue changed: the board is saved with it (not while restoring).
  void Changed();
  /// NullReference before SetBoard.
  IMergeBoard& Board() const;
  // A box on the first free place; false when the board is full.
  bool Place(int kind, int targetID);
  bool _restoring = false;
  IMergeBoard* _board = nullptr;
};
