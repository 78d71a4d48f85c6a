#include "game/battle/screens/BattleGoldView.h"

#include <memory>

#include "game/battle/screens/BattleGoldViewMediator.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"

BattleGoldView::BattleGoldView() : BattleScreenView(kLayout, GameGlobalData::LAYER_UI_100) {}

void BattleGoldView::OnInit() {
  InitComponent();
  if (engine::GameObject* root = Root()) {
    engine::Transform* bg = root->GetTransform().Find("root_main/img_bg_1");
    if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*rect);
  }
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<BattleGoldViewMediator>(*this));
}

void BattleGoldView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(BattleGoldViewMediator::NAME);
}
