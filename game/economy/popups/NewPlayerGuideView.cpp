/*
 * Gives the tutorial screen its layout, layer and placement, fits the background once the layout
 * is loaded, and builds the mediator bound to this view.
 */
#include "game/economy/popups/NewPlayerGuideView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"

NewPlayerGuideView::NewPlayerGuideView()
    : ScreenView({.layout = kLayout,
                  .layer = GameGlobalData::LAYER_UI_110,
                  .placement = Placement::LocalNearer15}) {}

void NewPlayerGuideView::AfterInit() {
  if (engine::GameObject* root = Root()) {
    // The path starts at the layout root; a missing node, or one without a RectTransform, leaves
    // the background as laid out.
    if (engine::Transform* bg = root->GetTransform().Find("GuideMask/Mask/bg")) {
      if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*rect);
    }
  }
}

std::unique_ptr<engine::Mediator> NewPlayerGuideView::MakeMediator() {
  return std::make_unique<NewPlayerGuideViewMediator>(*this);
}
