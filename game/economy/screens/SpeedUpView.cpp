/*
 * Creates the speed-up popup on its layer, asks for the show animation, moves the root forward and
 * hands the view to a new mediator, which stays registered until OnRemove drops it by name.
 */
#include "game/economy/screens/SpeedUpView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/SpeedUpViewComponent.h"
#include "game/economy/screens/SpeedUpViewMediator.h"

void SpeedUpView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_100));
}

void SpeedUpView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = true;
  // In front of the layer's other screens.
  if (engine::GameObject* root = Root()) {
    // x and y are read back and kept, so the layout's own placement survives; a root at z 5 ends
    // at -10. OfflineView uses the same offset on this layer.
    engine::Vector3 at = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({at.x, at.y, at.z - 15});
  }
  if (engine::GameObject* root = Root()) component = root->GetComponent<SpeedUpViewComponent>();
  if (!component) engine::Log::Error("SpeedUpView: \"ui_speedupview\" has no SpeedUpViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<SpeedUpViewMediator>(*this));
}

void SpeedUpView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(SpeedUpViewMediator::NAME);
}
