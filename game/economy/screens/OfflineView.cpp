/*
 * Loads the offline popup's layout, marks it for the show animation, brings its root forward and
 * registers the mediator built on this view; removal takes the mediator out by name.
 */
#include "game/economy/screens/OfflineView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/OfflineViewComponent.h"
#include "game/economy/screens/OfflineViewMediator.h"

void OfflineView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_100));
}

void OfflineView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = true;
  // In front of the layer's other screens.
  if (engine::GameObject* root = Root()) {
    // Only z changes, relative to where the root already is: from z 0 it goes to -15. The shift
    // adds up, so running this twice on one root would move it to -30.
    engine::Vector3 at = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({at.x, at.y, at.z - 15});
  }
  if (engine::GameObject* root = Root()) component = root->GetComponent<OfflineViewComponent>();
  if (!component) engine::Log::Error("OfflineView: \"ui_offlineview\" has no OfflineViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<OfflineViewMediator>(*this));
}

void OfflineView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(OfflineViewMediator::NAME);
}
