#pragma once
/// OfflineViewMediator: the offline-earnings popup. "OFFLINE_VIEW_INIT" (body: the seconds
/// away) fills it from the offline check's amount; the claim pays once
/// ("COIN_OFFLINE_ADD_ANIM" without body), the video claim three times (body 3) after a
/// rewarded video. There is no plain close: either claim closes it; a video that ends
/// without reward leaves it open with its plain claim.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class OfflineView;
class OfflineViewComponent;

class OfflineViewMediator : public ScreenMediator<OfflineView> {
 public:
  static constexpr const char* NAME = "OfflineViewMediator";

  explicit OfflineViewMediator(OfflineView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners OnRegister put on the layout.
  void OnRemove() override;

  /// The away text for `seconds`: hours and minutes, each only when at least 1.
  static std::string AwayText(int seconds);

  void Claim();
  void ClaimThree();
  bool isInit() const { return _isInit; }

 private:
  void SetVideoButton();
  void Close();

  bool _isInit = false;
  bool _videoPending = false;  // a video claim is showing
};
