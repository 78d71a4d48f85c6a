/*
 * Configures the shop popup's layout, layer and placement and creates its mediator; the rows,
 * prices and purchases are handled there, not in the view.
 */
#include "game/economy/popups/ShopView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/popups/ShopViewMediator.h"

ShopView::ShopView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15}) {}

std::unique_ptr<engine::Mediator> ShopView::MakeMediator() {
  return std::make_unique<ShopViewMediator>(*this);
}
