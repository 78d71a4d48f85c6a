#include "game/battle/screens/ContinueView.h"

#include <memory>

#include "game/battle/screens/ContinueViewMediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"

ContinueView::ContinueView() : BattleScreenView(kLayout, GameGlobalData::LAYER_UI_100) {}

void ContinueView::OnInit() {
  InitComponent();
  IsNeedShowAnim = true;
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<ContinueViewMediator>(*this));
}

void ContinueView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(ContinueViewMediator::NAME);
}
