#pragma once
/// The supply crate: the board's ads crate offers four aircraft boxes for a rewarded
/// video ("suppleGift") or 20 diamonds. The crate passes its callback as the body of
/// "SUPPLYCRATE_VIEW_CALLBACK" and is told true (paid) or false (closed) exactly once;
/// it sends the notification again without a body when it leaves the board. UI layer
/// 100 with the pop-in; close and diamond ignore presses for the first 0.1 s. The crate
/// holds the touch blocker under this view's name; paying or closing releases it. The
/// crate is bought by BuySupplyCrate / TakeSupplyCrate: the screen only asks and shows.
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/timer/Timer.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class SupplyCrateView : public ScreenView<SupplyCrateViewComponent> {
 public:
  SupplyCrateView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class SupplyCrateViewMediator : public ScreenMediator<SupplyCrateView> {
 public:
  static constexpr const char* NAME = "SupplyCrateViewMediator";
  static constexpr const char* kVideoTag = "suppleGift";
  static constexpr float kOpeningSeconds = 0.1f;

  explicit SupplyCrateViewMediator(SupplyCrateView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override { _openTimer.Cancel(); }

  bool HasCrate() const { return static_cast<bool>(_clickAction); }
  void ClickClose();
  void ClickAds();
  /// Without a crate to open nothing is sold: no diamonds go.
  void ClickDiamond();

  float _cost = 20;

 private:
  void SetDiamondCost();
  void RefreshAdState();
  void AdsCallback(bool isReward);
  void Close();
  void SetButtonsUsable(bool usable);

  std::function<void(bool)> _clickAction;
  bool _isInit = false;
  engine::Timer _openTimer;
};
