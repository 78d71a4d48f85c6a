#pragma once
/// SpeedUpViewMediator: the speed-up popup. Each purchase (10 diamonds, or a rewarded
/// video) adds {150, 2} to the bank (SpeedUpPurchase.h); nothing is sold while the bank
/// holds 1440 s or more. The bar and the time follow the bank live; closing after a purchase
/// plays the celebration once.
#include <memory>
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/economy/offline/SpeedUpPurchase.h"

class SpeedUpView;
class SpeedUpViewComponent;

class SpeedUpViewMediator : public ScreenMediator<SpeedUpView> {
 public:
  static constexpr const char* NAME = "SpeedUpViewMediator";

  explicit SpeedUpViewMediator(SpeedUpView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners OnRegister put on the layout.
  void OnRemove() override;

  /// BuySpeedUp of Offer(), shown: a toast for a full bank or a diamond shortfall.
  void BuyByDiamond();
  void BuyByVideo();
  /// What the popup sells: the fields below.
  SpeedUpOffer Offer() const;
  void Close();

  bool isInit() const { return _isInit; }
  bool isSpeedUp() const { return _isSpeedUp; }

  float _diamondCost = 10;
  float _progressWide = 730;
  float _maxSpeedUpTime = 1440;
  std::vector<int> add = {150, 2};

 private:
  void SetProgress(double t);
  void SetDiamondPrice();
  void SetVideoButton();
  void RestartCountdown();

  bool _isInit = false;
  bool _isSpeedUp = false;
};
