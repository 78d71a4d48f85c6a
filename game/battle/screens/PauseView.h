#pragma once
/// PauseView: the battle's pause screen (continue, back home, sound and vibration
/// switches). A plain screen on UI layer 130, layout "UI/ui_pauseview"; its first show
/// registers PauseViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenView.h"

class PauseView : public BattleScreenView<PauseViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/ui_pauseview";

  PauseView();
  void OnInit() override;
  void OnRemove() override;
};
