/*
 * Passes the layout and the layer to ScreenView and supplies two of its hooks, AfterInit and
 * MakeMediator.
 */
#include "game/battle/screens/BattleView.h"

#include <memory>

#include "game/battle/screens/BattleViewMediator.h"
#include "game/core/GameGlobalData.h"

BattleView::BattleView() : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_100}) {}

void BattleView::AfterInit() {
  if (component && component->BossWarningImage) {
    // The pointer cast yields null for a plain Transform, which then keeps its layout as it is.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(
            &component->BossWarningImage->GetGameObject().GetTransform())) {
      SetiPhoneXBg(*rect);
    }
  }
}

std::unique_ptr<engine::Mediator> BattleView::MakeMediator() {
  return std::make_unique<BattleViewMediator>(*this);
}
