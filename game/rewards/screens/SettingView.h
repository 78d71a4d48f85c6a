#pragma once
/// The settings popup: the sound and vibration switches over GameGlobalData::isSound and
/// IsShake (saved with the shared state). Opened by "SETTING_VIEW_INIT" on UI layer 100
/// with the pop-in; the pictures follow the flags on every show.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class SettingView : public ScreenView<SettingViewComponent> {
 public:
  SettingView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class SettingViewMediator : public ScreenMediator<SettingView> {
 public:
  static constexpr const char* NAME = "SettingViewMediator";

  explicit SettingViewMediator(SettingView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  void ClickSound();
  void ClickShake();
  void ClickClose();

 private:
  void InitView();
  void InitSound();
  void InitShake();
};
