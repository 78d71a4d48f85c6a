#pragma once
/// PauseView: the battle's pause screen (continue, back home, sound and vibration
/// switches). A plain screen on UI layer 130, layout "UI/ui_pauseview"; its first show
/// registers PauseViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class PauseView : public ScreenView<PauseViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/ui_pauseview";

  PauseView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
