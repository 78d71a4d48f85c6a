#pragma once
/// ContinueView: the revive offer after a failed run (a rewarded video revives, giving
/// up ends the run). A popup (pop-in) on UI layer 100, layout "ui_continueview"; its
/// first show registers ContinueViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenView.h"

class ContinueView : public BattleScreenView<ContinueViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_continueview";

  ContinueView();
  void OnInit() override;
  void OnRemove() override;
};
