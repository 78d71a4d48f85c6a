#pragma once
/// MergePrefs: the merge board in the key-value store ("MergePlaceCount",
/// "MergeLockPlaceCount", "MergeTargets", "MergeGifts", "MergeTargetsBuyCost<id>",
/// "MergeTargetsBuyDiamondCost<id>", "MergeOffline", "MergePendingGifts", "MergeCommonCache",
/// "MergeOfflineEarning", "MergeOfflineSeconds"). Created and loaded by
/// MergeSystem::Init; written back by the save step and, for prices and new levels, at
/// once. Reads engine::KeyValueStore::Shared() on every call.
///
/// Bad saved text never stops the board (the rules are the board's rows in SavedKeys): a
/// count out of range reads the default or what the saved aircraft and boxes need; a
/// row that is not a record, or that lies on a locked place, is logged and skipped and
/// the other rows kept (the lock stays: paid places are not opened for free); a
/// "MergeTargets" or "MergeGifts" that is no JSON array at all reads
/// as the first-start aircraft (or no boxes). A bad price reads the table's price.
/// The stored text and every other key stay as they were until the next save.
#include <map>
#include <string>
#include <vector>

#include "game/economy/MergeRecords.h"

class MergeTarget;

class MergePrefs {
 public:
  static constexpr const char* kPlaceCount = "MergePlaceCount";
  static constexpr const char* kLockPlaceCount = "MergeLockPlaceCount";
  static constexpr const char* kTargets = "MergeTargets";
  static constexpr const char* kGifts = "MergeGifts";
  static constexpr const char* kBuyCost = "MergeTargetsBuyCost";
  static constexpr const char* kBuyDiamondCost = "MergeTargetsBuyDiamondCost";
  static constexpr const char* kOffline = "MergeOffline";
  static constexpr const char* kPending = "MergePendingGifts";
  static constexpr const char* kCommonCache = "MergeCommonCache";
  static constexpr const char* kOfflineEarning = "MergeOfflineEarning";
  static constexpr const char* kOfflineSeconds = "MergeOfflineSeconds";
  static constexpr int kDefaultPlaceCount = 6;
  static constexpr int kDefaultLockPlaceCount = 2;

  /// Reads the counts; a missing or empty "MergeTargets" is a first start: writes one
  /// aircraft of id 1 on place 0 and no boxes at once.
  void LoadMergePrefs(int maxPlaceCount = 12);
  int placeCount() const { return _placeCount; }
  int LockPlaceCount() const { return _lockplaceCount; }
  void SetLockPlaceCountValue(int count) { _lockplaceCount = count; }

  std::vector<MergeTargetVO> GetMergeTarget() const;
  std::vector<MergeGiftVO> GetMergeGifts() const;
  void SetMergeTarget(const std::vector<MergeTarget*>& targets);
  void SetMergeGift(const std::vector<MergeGiftVO>& gifts);
  /// "MergePendingGifts": the boxes waiting for a place (JSON array of {weight,
  /// targetID}); none when missing, empty or unreadable (logged).
  std::vector<MergePendingVO> GetMergePending() const;
  void SetMergePending(const std::vector<MergePendingVO>& pending);
  /// "MergeCommonCache": the last common box of the queue is the common timer's (it
  /// counts again only once that box has dropped). Saved only while it is.
  bool GetCommonQueued() const;
  void SetCommonQueued(bool queued);
  void SetPlaceCount(int count);
  /// Writes the current lock count.
  void SetLockPlaceCount();
  float GetBuyCost(int id) const;
  void SetBuyCost(int id, float value);
  float GetBuyDiamondCost(int id) const;
  void SetBuyDiamondCost(int id, float value);
  double GetOfflineTime() const;
  /// Seconds since the last save; 0 when never saved.
  double GetOfflineDeltaTime() const;
  void SetOffline(double value);
  /// Offline gold offered and not yet claimed, and the seconds it was earned in.
  struct UnclaimedOffline {
    double gold = 0;
    int seconds = 0;
  };
  /// "MergeOfflineEarning" and "MergeOfflineSeconds"; none ({0, 0}) when missing, or when
  /// either is not a number in range (logged).
  UnclaimedOffline GetOfflineUnclaimed() const;
  /// Writes both; none (0 seconds) deletes them.
  void SetOfflineUnclaimed(const UnclaimedOffline& unclaimed);

 private:
  template <class Row>
  std::vector<Row> WithoutLockedPlaces(std::vector<Row> rows, const char* key) const;
  /// Where the rows of key on places cut by a count the level does not open go: old
  /// place index to new, -1 when no free place is left.
  std::map<int, int> MovedPlaces(const char* key) const;
  template <class Row>
  std::vector<Row> OnPlacesKept(std::vector<Row> rows, const char* key) const;

  int _placeCount = kDefaultPlaceCount;
  int _savedPlaceCount = kDefaultPlaceCount;  // the layout the rows were saved on
  int _lockplaceCount = kDefaultLockPlaceCount;
};
