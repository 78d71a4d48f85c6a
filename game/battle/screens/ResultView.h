#pragma once
/// ResultView: the popup that closes every battle: what the battle collected, a title
/// and hint for its kind, the plain claim and the 3x / 6x video claims. A popup
/// (pop-in) on UI layer 100, layout "ui_resultview", its root moved 15 towards the
/// camera; its first show registers ResultViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenView.h"

class ResultView : public BattleScreenView<ResultViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_resultview";

  ResultView();
  void OnInit() override;
  void OnRemove() override;
};
