#pragma once
/// ResultView: the popup that closes every battle: what the battle collected, a title
/// and hint for its kind, the plain claim and the 3x / 6x video claims. A popup
/// (pop-in) on UI layer 100, layout "ui_resultview", its root moved 15 towards the
/// camera; its first show registers ResultViewMediator.
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/core/ui/ScreenView.h"

class ResultView : public ScreenView<ResultViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_resultview";

  ResultView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
