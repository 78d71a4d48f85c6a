#pragma once
/// ContinueView: the revive offer after a failed run (a rewarded video revives, giving
/// up ends the run). A popup (pop-in) on UI layer 100, layout "ui_continueview"; its
/// first show registers ContinueViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class ContinueView : public ScreenView<ContinueViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_continueview";

  ContinueView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
