#pragma once
/// The airdrop crate: swings across the main screen at a random height for 36 s (UI
/// layer 60, no pop-in). A tap opens the airdrop reward screen; left alone it asks for
/// the next crate at 30 s and leaves at 36 s. Shown with "AirDrop_Obj_INIT" by the
/// schedule, closed with "AirDrop_Obj_CLOSE" when a battle starts. The timed steps run
/// on AirdropManager's flight, which a new flight or a close stops, so a finished
/// crate's steps never act on the next one.
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class AirdropObj : public ScreenView<AirdropObjComponent> {
 public:
  AirdropObj();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class AirdropObjMediator : public ScreenMediator<AirdropObj> {
 public:
  static constexpr const char* NAME = "AirdropObjMediator";
  static constexpr float showTime = 6;

  explicit AirdropObjMediator(AirdropObj& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  bool IsFlying() const { return _isInit; }
  void OnClickOpen();
  void OnCloseBtnClick();

  /// The flight's parameters (layer pixels for wInit and y, world units for w and allW).
  float wInit = 0, w = 0, allW = 0, y = 0;

 private:
  void Init();
  void MoveX(float to, float delaySeconds);

  bool _isInit = false;
};
