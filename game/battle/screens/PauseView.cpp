#include "game/battle/screens/PauseView.h"

#include <memory>

#include "game/battle/screens/PauseViewMediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"

PauseView::PauseView() : BattleScreenView(kLayout, GameGlobalData::LAYER_UI_130) {}

void PauseView::OnInit() {
  InitComponent();
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<PauseViewMediator>(*this));
}

void PauseView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(PauseViewMediator::NAME);
}
