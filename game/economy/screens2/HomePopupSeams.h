#pragma once
/// HomePopupSeams: what the shop, the looks, new-aircraft, upgrade-offer and tutorial
/// screens ask of parts built apart from them (the upgrade-offer odds, the pending-box
/// queue, rewarded videos). Start-up installs the functions; an unset one falls back as
/// each line says, so the screens work (and are tested) on their own. Main thread only.
#include <functional>
#include <string>
#include <vector>

#include "engine/timer/Timer.h"

struct HomePopupSeams {
  /// PlaneUpManager.CheckShowPlaneUp(): this gold purchase opens the upgrade offer.
  /// Unset: never.
  std::function<bool()> checkShowPlaneUp;
  /// PlaneUpManager.GetNextId(id): the aircraft the offer proposes. Unset: the smaller
  /// of unlockID - 2 and id + 4.
  std::function<int(int id)> getNextId;
  /// PlaneUpManager.InitTimes(): run when the new-aircraft screen closes. Unset: the
  /// login managers' PlaneUpInitTimes.
  std::function<void()> planeUpInitTimes;
  /// PlaneMGiftHelper.AddCache(weight): one pending box (6 = PlaneUp). Unset: the screens
  /// keep the aircraft themselves and drop its box on the first place that frees.
  std::function<void(int weight)> addGiftCache;
  /// Whether a rewarded video is ready for that scene tag. Unset: AdManager.IsLoad on
  /// the video placement.
  std::function<bool(const std::string& tag)> isVideoLoaded;
  /// Shows a rewarded video; the callback gets whether it paid. Unset: AdManager.ShowVideo.
  std::function<void(const std::string& tag, std::function<void(bool)> onComplete)> showVideo;

  static HomePopupSeams& Shared();
  static void ResetForTests();

  // The calls the screens make, each with its fallback.
  bool CheckShowPlaneUp() const;
  int GetNextId(int id) const;
  void PlaneUpInitTimes() const;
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
