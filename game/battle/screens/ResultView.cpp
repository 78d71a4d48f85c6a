#include "game/battle/screens/ResultView.h"

#include <memory>

#include "game/battle/screens/ResultViewMediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"

ResultView::ResultView() : BattleScreenView(kLayout, GameGlobalData::LAYER_UI_100) {}

void ResultView::OnInit() {
  InitComponent();
  IsNeedShowAnim = true;
  ShiftRootZ(-15);
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<ResultViewMediator>(*this));
}

void ResultView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(ResultViewMediator::NAME);
}
