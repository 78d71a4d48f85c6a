/*
 * Gives the upgrade-offer screen its layout, layer and placement through the base class, and
 * builds the mediator that is bound to this view.
 */
#include "game/economy/popups/PlaneUpView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/popups/PlaneUpViewMediator.h"

PlaneUpView::PlaneUpView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_110,
                  .placement = Placement::LocalNearer15}) {}

std::unique_ptr<engine::Mediator> PlaneUpView::MakeMediator() {
  return std::make_unique<PlaneUpViewMediator>(*this);
}
