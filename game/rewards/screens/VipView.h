#pragma once
/// The VIP screen: the level, the videos counted toward the next level, its diamonds,
/// and the earning and offline bonuses now and at the next level. Informational; opened
/// by "VIP_VIEW_INIT" on UI layer 100 with the pop-in, filled afresh on each opening.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class VipView : public ScreenView<VipComponent> {
 public:
  VipView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class VipViewMediator : public ScreenMediator<VipView> {
 public:
  static constexpr const char* NAME = "VipViewMediator";
  /// Width of the full progress bar.
  static constexpr float kBarWidth = 550;

  explicit VipViewMediator(VipView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsOpen() const { return _isInit; }
  void Close();

 private:
  void Fill();
  bool _isInit = false;
};
