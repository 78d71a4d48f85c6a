#pragma once
/// BattleView: the normal and boss levels' HUD (temporary wallet, level numbers,
/// progress bar, boss warning, power-up timers, pause button). A plain screen on UI
/// layer 100, layout "UI/BattleView/ui_battleview"; its first show registers
/// BattleViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenView.h"

class BattleView : public BattleScreenView<BattleViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/BattleView/ui_battleview";

  BattleView();
  void OnInit() override;
  void OnRemove() override;
};
