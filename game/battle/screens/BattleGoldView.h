#pragma once
/// BattleGoldView: the timed gold level's screen, with two faces: the intro panel with
/// the enter button (Main, the level's first visit from the main screen) and the running
/// face (Gaming: wallet, clock with needle, added-time mark, power-up timers, pause). A
/// plain screen on UI layer 100, layout "UI/BattleView/ui_battlegoldview"; its first
/// show registers BattleGoldViewMediator. "BATTLE_VIEW_INIT" carries the face, as a Type
/// or as its int.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class BattleGoldView : public ScreenView<BattleGoldViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/BattleView/ui_battlegoldview";
  enum class Type { Main = 0, Gaming = 1 };

  BattleGoldView();

 protected:
  void AfterInit() override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
