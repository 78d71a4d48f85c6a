/*
 * Creates the revive popup's view with its layout, layer and popup flag, and supplies the mediator
 * that runs the offer.
 */
#include "game/battle/screens/ContinueView.h"

#include <memory>

#include "game/battle/screens/ContinueViewMediator.h"
#include "game/core/GameGlobalData.h"

ContinueView::ContinueView()
    : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_100, .popup = true}) {}

std::unique_ptr<engine::Mediator> ContinueView::MakeMediator() {
  return std::make_unique<ContinueViewMediator>(*this);
}
