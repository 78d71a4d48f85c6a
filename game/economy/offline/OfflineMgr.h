#pragma once
/// OfflineMgr: the gold and gift boxes for the time the game was away. The check (0.2 s
/// after a return, outside battles, once the tutorial is over) credits at least 300 s
/// and at most 3 h (or the VIP level's longer cap), needs an aircraft on the board and
/// computes the gold without buffs or speed-up; the offline screen pays it later through
/// the wallet ("COIN_OFFLINE_ADD_ANIM"), which reads curOfflineEarning. One reward box
/// drops per full 300 s, at most 6; those without a free place are queued as `Low`.
/// Process-wide singleton beside the board; main thread only; ResetForTests().
#include <algorithm>
#include <functional>

#include "game/core/Singleton.h"

struct OfflineSetting {
  int offlineMinTime = 300;
  int offlineMaxTime = 10800;
  int offlineGiftDistance = 300;
  int offlineGiftCount = 1;
  int offlineGiftMaxCount = 6;
  bool isGift = true;
};

class OfflineMgr : public Singleton<OfflineMgr> {
 public:
  OfflineSetting setting;

  double curOfflineEarning() const { return _curOfflineEarning; }

  /// Calls onComplete with the credited seconds when an absence pays; nothing (no call)
  /// for less than offlineMinTime away, a first run, or an empty board. While an earlier
  /// absence is still unclaimed, the new one is added to it (gold and seconds). What is
  /// credited stays saved until it is claimed: the first check of a run offers what an
  /// earlier run left unclaimed, with or without a new absence.
  void CheckOfflineEarning(const std::function<void(int)>& onComplete);
  /// The wallet is paying curOfflineEarning: the next absence starts afresh, and the saved
  /// amount goes (the wallet's save makes both durable at once).
  void OnClaimed();
  /// Seconds credited and not yet claimed (0 when claimed).
  int unclaimedSeconds() const { return _unclaimedSeconds; }
  /// The board's gold for `seconds` at its per-second earning (no buff, no speed-up).
  double GetOfflineByTime(int seconds) const;
  /// The most `seconds` away can have paid on any board the unlocked level allows: every
  /// place holding the highest aircraft (unlocked or on the board).
  double MostOfflineByTime(int seconds) const;
  /// max(offlineMaxTime, the VIP cap).
  int GetMaxOfflineTime() const;
  /// The cap that applies with a VIP cap of `vipSeconds`: max(offlineMaxTime, vipSeconds).
  int CapWithVip(int vipSeconds) const { return std::max(setting.offlineMaxTime, vipSeconds); }
  /// `count` reward boxes of one common aircraft on the first free places; the rest
  /// queued as `Low`.
  void SpawnNewGift(int count);

 private:
  friend class Singleton<OfflineMgr>;
  OfflineMgr() = default;
  /// The saved unclaimed amount, once a run; true when there was one.
  bool RestoreUnclaimed();
  void SaveUnclaimed() const;

  double _curOfflineEarning = 0;
  int _unclaimedSeconds = 0;
  bool _restored = false;
};
