/*
 * Describes the new-aircraft popup as a set of options for ScreenView and supplies the mediator
 * that drives it.
 */
#include "game/economy/screens2/NewPlaneView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/NewPlaneViewComponent.h"
#include "game/economy/screens2/NewPlaneViewMediator.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"

NewPlaneView::NewPlaneView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalNearer15,
                  .ensureLayoutTypes = &EnsureScreens2LayoutComponents}) {}

std::unique_ptr<engine::Mediator> NewPlaneView::MakeMediator() {
  return std::make_unique<NewPlaneViewMediator>(*this);
}

// Has to name the same class that MakeMediator builds, or a lookup by this name would miss it.
std::string NewPlaneView::MediatorName() const {
  return NewPlaneViewMediator::NAME;
}
