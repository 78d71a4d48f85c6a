#pragma once
/// The seven-day sign-in screen: claimed, open and coming day slots, a turning highlight
/// behind the claimable step, a plain claim and a doubled claim after a rewarded video
/// ("signin"). Opened by "SIGN_IN_VIEW_INIT" on UI layer 100 with the pop-in.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class SignInView : public ScreenView<SignInComponent> {
 public:
  SignInView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class SignInMediator : public ScreenMediator<SignInView> {
 public:
  static constexpr const char* NAME = "SignInMediator";
  static constexpr const char* kVideoTag = "signin";

  SignInMediator(SignInView& view, int dayCount = 7) : ScreenMediator(NAME, view), days(dayCount) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsOpen() const { return _isInit; }
  void OnClickGet();
  void OnClickAds();
  void Close();

  int days = 7;

 private:
  void Fill();
  void RefreshVideo();
  void Claimed(int doubleTimes);

  bool _isInit = false;
  std::vector<engine::Tween> tweeners;
};
