#pragma once
/// PlaneAdsMGift: the ads crate (gift kind 3). It falls onto its place and stays until
/// pressed; the press opens the supply crate screen ("SupplyCrateView", holding the
/// popup blocker) with "SUPPLYCRATE_VIEW_CALLBACK" and a std::function<void(bool)>. The
/// screen calls it with true after a rewarded video or a diamond payment: four reward
/// boxes of the supply kind drop on the first free places (the crate's own included),
/// the ones without a place are queued as `Supply`. With false the crate just goes.
/// While it lies on the board GameGlobalData::isAdsGift is set.
#include <functional>

#include "game/economy/MergeGift.h"

class PlaneAdsMGift : public MergeGift {
 public:
  static constexpr const char* kSupplyCrateView = "SupplyCrateView";
  static constexpr int kRewardBoxes = 4;

  bool isClick = false;

  void OnShow() override;
  void OnMouseDownEvent() override;
  /// The crate was paid for: it goes, and its four boxes drop or queue; the board is saved.
  void onOpenComplete();
  /// The crate goes: the screen forgets its callback, the crate leaves the board.
  void TimeOut();

 protected:
  void OnDestroy() override;

 private:
  bool _gone = false;
};
