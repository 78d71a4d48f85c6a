#include "game/battle/screens/BattleView.h"

#include <memory>

#include "game/battle/screens/BattleViewMediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"

BattleView::BattleView() : BattleScreenView(kLayout, GameGlobalData::LAYER_UI_100) {}

void BattleView::OnInit() {
  InitComponent();
  if (component && component->BossWarningImage) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(
            &component->BossWarningImage->GetGameObject().GetTransform())) {
      SetiPhoneXBg(*rect);
    }
  }
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<BattleViewMediator>(*this));
}

void BattleView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(BattleViewMediator::NAME);
}
