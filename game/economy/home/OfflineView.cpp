/*
 * Sets up the popup through the options passed to ScreenView and supplies a mediator built around
 * this view, which does the filling, paying and closing.
 */
#include "game/economy/home/OfflineView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/home/OfflineViewMediator.h"

OfflineView::OfflineView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15}) {}

std::unique_ptr<engine::Mediator> OfflineView::MakeMediator() {
  return std::make_unique<OfflineViewMediator>(*this);
}
