/*
 * Sets up the new-aircraft popup's layout, layer and placement for ScreenView and supplies its
 * mediator, which fills in and animates the content.
 */
#include "game/economy/popups/NewPlaneView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/popups/NewPlaneViewMediator.h"

NewPlaneView::NewPlaneView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15}) {}

std::unique_ptr<engine::Mediator> NewPlaneView::MakeMediator() {
  return std::make_unique<NewPlaneViewMediator>(*this);
}
