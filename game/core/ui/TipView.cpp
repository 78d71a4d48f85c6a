/*
 * Gives ScreenViewBase what it needs for the toast screen: layout, layer, and the mediator built
 * at the first show.
 */
#include "game/core/ui/TipView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/TipViewMediator.h"

TipView::TipView() : ScreenView({.layout = "ui_tipview", .layer = GameGlobalData::LAYER_UI_130}) {}

std::unique_ptr<engine::Mediator> TipView::MakeMediator() {
  return std::make_unique<TipViewMediator>(*this);
}
