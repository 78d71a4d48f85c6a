/*
 * Connects the backdrop layout to its mediator: TakeComponent finds the rectangle the backdrops
 * hang under, and MakeMediator creates the object that fills it.
 */
#include "game/economy/home/BackgroundView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/home/BackgroundViewMediator.h"

BackgroundView::BackgroundView()
    : ScreenViewBase({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_20}) {}

bool BackgroundView::TakeComponent(engine::GameObject& root) {
  if (engine::GameObject* child = engine::FindChild(root, "root_uiitem")) {
    rootItem = dynamic_cast<engine::RectTransform*>(&child->GetTransform());
  }
  // Logged only: the mediator tests rootItem before it builds or zooms anything.
  if (!rootItem) engine::Log::Error("BackgroundView: \"root_uiitem\" is not a UI rectangle");
  return true;
}

std::unique_ptr<engine::Mediator> BackgroundView::MakeMediator() {
  return std::make_unique<BackgroundViewMediator>(*this);
}
