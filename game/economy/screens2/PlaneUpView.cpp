/*
 * Creates the upgrade offer's layout and joins it to the hub through a mediator. OnLoad registers
 * the component factories and then creates the view, OnInit looks up the layout's component before
 * the mediator is built, and OnRemove takes the mediator off the hub again.
 */
#include "game/economy/screens2/PlaneUpView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/PlaneUpComponent.h"
#include "game/economy/screens2/PlaneUpViewMediator.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"

void PlaneUpView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  EnsureScreens2LayoutComponents();
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_110));
}

void PlaneUpView::OnInit() {
  UIView::OnInit();

  if (engine::GameObject* root = Root()) {
    engine::Vector3 p = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({p.x, p.y, p.z - 15});
    component = root->GetComponent<PlaneUpComponent>();
  }
  // A missing component is only logged: the mediator is still registered, with component left
  // null.
  if (!component)
    engine::Log::Error("PlaneUpView: \"" + std::string(kLayout) + "\" has no PlaneUpComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<PlaneUpViewMediator>(*this));
}

void PlaneUpView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(PlaneUpViewMediator::NAME);
}
