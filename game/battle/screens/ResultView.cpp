/*
 * Creates the result popup's view with its layout, layer, popup flag and nearer placement, and
 * supplies the mediator that fills it and pays out.
 */
#include "game/battle/screens/ResultView.h"

#include <memory>

#include "game/battle/screens/ResultViewMediator.h"
#include "game/core/GameGlobalData.h"

ResultView::ResultView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15}) {}

std::unique_ptr<engine::Mediator> ResultView::MakeMediator() {
  return std::make_unique<ResultViewMediator>(*this);
}
