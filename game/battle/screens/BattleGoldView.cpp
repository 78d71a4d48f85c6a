/*
 * Builds the gold level's screen, fits its background through SetiPhoneXBg when the node exists as
 * a RectTransform, and supplies the mediator that fills both faces.
 */
#include "game/battle/screens/BattleGoldView.h"

#include <memory>

#include "game/battle/screens/BattleGoldViewMediator.h"
#include "game/core/GameGlobalData.h"

BattleGoldView::BattleGoldView()
    : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_100}) {}

void BattleGoldView::AfterInit() {
  if (engine::GameObject* root = Root()) {
    engine::Transform* bg = root->GetTransform().Find("root_main/img_bg_1");
    if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*rect);
  }
}

std::unique_ptr<engine::Mediator> BattleGoldView::MakeMediator() {
  return std::make_unique<BattleGoldViewMediator>(*this);
}
