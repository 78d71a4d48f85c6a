/*
 * Gives the screen its layout and UI layer, and supplies the mediator that fills the screen and
 * answers its notifications.
 */
#include "game/economy/home/MainView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/home/MainViewMediator.h"

MainView::MainView() : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_50}) {}

std::unique_ptr<engine::Mediator> MainView::MakeMediator() {
  return std::make_unique<MainViewMediator>(*this);
}
