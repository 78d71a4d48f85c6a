/*
 * Gives ScreenView the layout and layer for the celebration and supplies the mediator that plays
 * it; no popup flag or placement is passed here.
 */
#include "game/economy/home/SkeletalAnimView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/home/SkeletalAnimViewMediator.h"

SkeletalAnimView::SkeletalAnimView()
    : ScreenView({.layout = kLayout, .layer = GameGlobalData::LAYER_UI_100}) {}

std::unique_ptr<engine::Mediator> SkeletalAnimView::MakeMediator() {
  return std::make_unique<SkeletalAnimViewMediator>(*this);
}
