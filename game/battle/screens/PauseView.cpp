/*
 * Creates the pause screen's view on its own UI layer and supplies the mediator behind its
 * buttons.
 */
#include "game/battle/screens/PauseView.h"

#include <memory>

#include "game/battle/screens/PauseViewMediator.h"
#include "game/core/GameGlobalData.h"

PauseView::PauseView() : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_130}) {}

std::unique_ptr<engine::Mediator> PauseView::MakeMediator() {
  return std::make_unique<PauseViewMediator>(*this);
}
