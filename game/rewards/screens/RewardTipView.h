#pragma once
/// The reward popup: an icon by reward kind, a reward line and a title, one close
/// button. Opened by "REWARD_TIP_VIEW_INIT" with {kind, reward text, title}; on UI layer
/// 130 with the pop-in. A request while it is open leaves the shown reward on screen.
#include <any>
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class RewardTipView : public ScreenView<RewardTipComponent> {
 public:
  RewardTipView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class RewardTipMediator : public ScreenMediator<RewardTipView> {
 public:
  static constexpr const char* NAME = "RewardTipMediator";
  /// The icon of a reward kind in "Sprite/sprite_luckdraw" (gold for unknown kinds).
  static std::string IconName(int kind);

  explicit RewardTipMediator(RewardTipView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  bool IsOpen() const { return _isInit; }
  void Close();

 private:
  void Fill(const std::vector<std::any>& body);
  bool _isInit = false;
};
