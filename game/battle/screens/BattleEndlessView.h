#pragma once
/// BattleEndlessView: the endless mode's HUD (wallet, distance, boss warning, power-up
/// timers, pause) and, on the very first endless run, the introduction panel that holds
/// the battle until its enter button. A plain screen on UI layer 100, layout
/// "UI/BattleView/ui_battleendless"; its first show registers BattleEndlessViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class BattleEndlessView : public ScreenView<BattleEndlessViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/BattleView/ui_battleendless";

  BattleEndlessView();

 protected:
  void AfterInit() override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
