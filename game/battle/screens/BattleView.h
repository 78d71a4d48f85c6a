#pragma once
/// BattleView: the normal and boss levels' HUD (temporary wallet, level numbers,
/// progress bar, boss warning, power-up timers, pause button). A plain screen on UI
/// layer 100, layout "UI/BattleView/ui_battleview"; its first show registers
/// BattleViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class BattleView : public ScreenView<BattleViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/BattleView/ui_battleview";

  BattleView();

 protected:
  void AfterInit() override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
