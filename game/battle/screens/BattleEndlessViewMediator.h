#pragma once
/// BattleEndlessViewMediator: the endless HUD. Every notification but "BATTLE_VIEW_ITEM"
/// acts only while the battle is an endless run. The first endless entry ever (the saved
/// isFirstEndless) shows the introduction, anchors the day's free-run refresh at the next
/// midnight and holds the battle 0.1 s later until the panel's enter button.
#include <string>
#include <vector>

#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleHudMediator.h"

class BattleEndlessViewMediator : public BattleHudMediator<BattleEndlessView> {
 public:
  static constexpr const char* NAME = "BattleEndlessViewMediator";

  explicit BattleEndlessViewMediator(BattleEndlessView& view) : BattleHudMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  void OnRemove() override;

  /// Rounded to the nearest whole number (halves to even), no unit.
  void SetDistance(float distance);
  void SetBossTipsOpen(bool isOpen);
  void ClickFirstEnter();

 private:
  void Init();

  bool _firstEnterBound = false;
  bool _holding = false;  // the introduction is up
};
