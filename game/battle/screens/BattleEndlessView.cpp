/*
 * Builds the endless HUD screen, fits its backgrounds through SetiPhoneXBg once the layout is
 * loaded, and supplies its mediator.
 */
#include "game/battle/screens/BattleEndlessView.h"

#include <memory>

#include "game/battle/screens/BattleEndlessViewMediator.h"
#include "game/core/GameGlobalData.h"

BattleEndlessView::BattleEndlessView()
    : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_100}) {}

void BattleEndlessView::AfterInit() {
  if (engine::GameObject* root = Root()) {
    engine::Transform* bg = root->GetTransform().Find("root_main/img_bg_1");
    // The cast gives null both for a node that was not found and for one without a RectTransform;
    // either way the background is skipped.
    if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*rect);
  }
  if (component && component->imgBossBg) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(
            &component->imgBossBg->GetGameObject().GetTransform())) {
      SetiPhoneXBg(*rect);
    }
  }
}

std::unique_ptr<engine::Mediator> BattleEndlessView::MakeMediator() {
  return std::make_unique<BattleEndlessViewMediator>(*this);
}
