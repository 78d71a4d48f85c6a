#pragma once
/// IMergeGiftHelper: the timing and queueing of new gift boxes. The board calls
/// OnUpdate on every tick with the frame time (not sped up), and saves and restores the
/// boxes still waiting for a place with the board.
#include <vector>

#include "game/economy/MergeRecords.h"

class IMergeBoard;

class IMergeGiftHelper {
 public:
  virtual ~IMergeGiftHelper() = default;
  /// The board that owns the helper, handed over once, before the first OnUpdate.
  virtual void SetBoard(IMergeBoard& board) { (void)board; }
  virtual void OnUpdate(float seconds) = 0;
  /// The boxes to save, in queue order (front first). None by default.
  virtual std::vector<MergePendingVO> GetPending() const { return {}; }
  /// Whether the last common box of the queue is the common timer's (saved with it).
  virtual bool CommonQueued() const { return false; }
  /// Queues the saved boxes again at start-up, in the order given; commonQueued as
  /// CommonQueued returned it when they were saved.
  virtual void RestorePending(const std::vector<MergePendingVO>& /*pending*/,
                              bool /*commonQueued*/) {}
  /// Keeps an aircraft bought with the upgrade offer among the saved waiting boxes, not
  /// dropped, while the offer is open; a helper without a queue keeps none (the default).
  virtual void HoldPlaneUp(int /*aircraftId*/) {}
};
