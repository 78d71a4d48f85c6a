#pragma once
/// BattleGoldViewMediator: the gold level's screen. "BATTLE_VIEW_INIT" picks the face
/// (without a body, as the other modes send it, nothing happens); the clock follows
/// "BATTLE_GOLD_VIEW_TIME" only (it has no clock of its own); a time pickup flashes the
/// added-time mark. The wallet texts change only in the gold level; power-up timers
/// start in every mode.
#include <string>
#include <vector>

#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleHudMediator.h"

class BattleGoldViewMediator : public BattleHudMediator<BattleGoldView> {
 public:
  static constexpr const char* NAME = "BattleGoldViewMediator";

  explicit BattleGoldViewMediator(BattleGoldView& view) : BattleHudMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  /// mm:ss and the needle at t x 6 + 90 degrees (whole numbers).
  void SetTime(int time);
  /// true: the mark grows to full height in 0.5 s, fades out in 0.5 s, then resets;
  /// false: flat (y scale 0) and opaque.
  void SetAddTime(bool isActive);
  void ClickEnter();

 private:
  void ShowFace(int face);
};
