#pragma once
/// The lucky-wheel popup: six slots, the free spins held and the time to the next, a
/// spin button that costs a rewarded video ("luckDraw"). A granted video draws a slot
/// (LuckDrawProxy), turns the disc six times over 3 s onto it, and 0.2 s later opens the
/// reward panel, which pays. Opened by "LUCK_DRAW_VIEW_INIT" on UI layer 100, pop-in.
#include <string>
#include <vector>

#include "engine/timer/Timer.h"
#include "engine/tween/Tween.h"
#include "game/core/ConfigStructs.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class LuckDrawProxy;

class LuckDrawView : public ScreenView<LuckDrawViewComponent> {
 public:
  LuckDrawView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
  void AfterInit() override;
};

class LuckDrawViewMediator : public ScreenMediator<LuckDrawView> {
 public:
  static constexpr const char* NAME = "LuckDrawViewMediator";
  static constexpr const char* kVideoTag = "luckDraw";
  static constexpr int kMaxFree = 3;
  static constexpr float kSpinSeconds = 3.0f;
  static constexpr float kPanelDelaySeconds = 0.2f;

  explicit LuckDrawViewMediator(LuckDrawView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  /// The slot text of a row by its ID (empty outside 1 to 6).
  static std::string GetRewardTxt(const LuckDrawStruct& row);

  /// A spin video or a spin is under way; the close button does nothing meanwhile.
  bool IsBusy() const { return _isAds; }
  void ClickAds();
  void ClickRewardClose();
  void ClickClose();
  void OnTurning(int index);

 private:
  LuckDrawProxy* Proxy() const;
  void SetFreeCount(int count);
  void SetTimeActive(bool isActive);
  void SetTime(double seconds);
  void SetRefreshView();
  void RefreshAdState();
  void AdsCallback(bool isReward);
  void SetRewardView(int index);

  bool _isAds = false;
  engine::Tween _spin;
  engine::Timer _panelTimer;
};
