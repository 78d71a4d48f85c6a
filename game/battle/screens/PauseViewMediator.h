#pragma once
/// PauseViewMediator: the pause screen. Continue resumes the aircraft, blocks and boss;
/// back stops them and sends "GAME_MAIN"; the switches flip GameGlobalData::isSound
/// (with the volume) and IsShake, saved with the shared values.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"

class PauseView;
class PauseViewComponent;

class PauseViewMediator : public ScreenMediator<PauseView> {
 public:
  static constexpr const char* NAME = "PauseViewMediator";

  explicit PauseViewMediator(PauseView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  void ClickBack();
  void ClickContinue();
  void ClickSound();
  void ClickShake();

 private:
};
