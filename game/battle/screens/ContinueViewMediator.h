#pragma once
/// ContinueViewMediator: the revive offer. With a video loaded the give-up button waits
/// behind a 3-second count-down (3, 2, 1, then the button); without one it is there at
/// once and the video button shows the loading text with moving dots until
/// "AD_VIDEO_ONLOAD_NOTICE". A rewarded revive grants a shield (boss attack) or a super
/// rush and sends "GAME_CONTINUE"; giving up, or a video without reward, sends
/// "GAME_RESULT" false. Pausing is refused while the offer is open.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class ContinueView;
class ContinueViewComponent;

class ContinueViewMediator : public ScreenMediator<ContinueView> {
 public:
  static constexpr const char* NAME = "ContinueViewMediator";
  static constexpr int TIME_CONTINUE = 3;

  explicit ContinueViewMediator(ContinueView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  /// One count-down report (and the first, from Init): the number, or the give-up
  /// button once it reaches 0.
  void OnUpdate(double time);
  void RefreshAdState();
  void ClickContinue();
  void AdContinueCallback(bool isReward);
  void ClickExit();

  bool isInit() const { return _isInit; }

 private:
  void Init();
  void SetTip();
  bool IsLoaded() const;

  bool _isInit = false;
};
