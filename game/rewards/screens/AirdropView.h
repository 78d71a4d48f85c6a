#pragma once
/// The airdrop reward screen: opened by a crate tap ("AirDrop_VIEW_INIT", UI layer 100,
/// no pop-in). Each opening draws a kind and its amount (AirdropManager) and shows its
/// picture and text; a rewarded video ("dirdrop") pays it, the close button forfeits
/// it. Either way the next crate is asked for; while open no crate is scheduled.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class AirdropView : public ScreenView<AirdropViewComponent> {
 public:
  AirdropView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class AirdropViewMediator : public ScreenMediator<AirdropView> {
 public:
  static constexpr const char* NAME = "AirdropViewMediator";
  static constexpr const char* kVideoTag = "dirdrop";

  explicit AirdropViewMediator(AirdropView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsOpen() const { return _isInit; }
  void ClickGetRewardADS();
  void OnCloseBtnClick();

 private:
  void Init();
  void RefreshAdState();
  void SetImgActive(int index);
  void ResetImg();
  void ADSCallback(bool show);
  void Close();

  bool _isInit = false;
};
