#pragma once
/// HomePopupSeams: the calls the shop, new-aircraft and upgrade-offer screens make to the
/// pending-box queue and rewarded videos. Each goes to the game's own part (the board's
/// PlaneMGiftHelper, AdManager) unless a test installs a stand-in; the upgrade offer
/// (PlaneUpManager) is called plainly. Main thread only; ResetForTests() between tests.
#include <functional>
#include <string>
#include <vector>

#include "engine/timer/Timer.h"

struct HomePopupSeams {
  /// Queues one pending box (6 = PlaneUp). Unset: the board's PlaneMGiftHelper; a board
  /// without one leaves the aircraft to these seams, which drop its box on the first
  /// place that frees.
  std::function<void(int weight)> addGiftCache;
  /// Whether a rewarded video is ready for that scene tag. Unset: AdManager.IsLoad on
  /// the video placement.
  std::function<bool(const std::string& tag)> isVideoLoaded;
  /// Shows a rewarded video; the callback gets whether it paid. Unset: AdManager.ShowVideo.
  std::function<void(const std::string& tag, std::function<void(bool)> onComplete)> showVideo;

  static HomePopupSeams& Shared();
  static void ResetForTests();

  // The calls the screens make, each with its fallback.
  bool IsVideoLoaded(const std::string& tag) const;
  void ShowVideo(const std::string& tag, std::function<void(bool)> onComplete) const;
  /// A kind-1 box holding aircraft `id` on the first free place; with the board full the
  /// aircraft waits as a pending PlaneUp box (tempPlaneUpId).
  void DeliverPlane(int id);

  /// Aircraft waiting in the fallback queue (no addGiftCache installed).
  const std::vector<int>& FallbackQueue() const { return _fallbackQueue; }

 private:
  void DrainFallback();

  std::vector<int> _fallbackQueue;
  engine::Timer _fallbackTimer;
};
