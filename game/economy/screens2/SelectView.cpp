/*
 * Brings up the aircraft carousel popup and pairs it with its mediator. OnLoad makes the layout's
 * component types known before the view is created; OnInit finds the component on the root and
 * then registers the mediator.
 */
#include "game/economy/screens2/SelectView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/SelectViewComonent.h"
#include "game/economy/screens2/SelectViewMediator.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"

void SelectView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  EnsureScreens2LayoutComponents();
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(100));
}

void SelectView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = true;
  if (engine::GameObject* root = Root()) {
    engine::Vector3 p = root->GetTransform().LocalPosition();
    // Only z changes: a root at z 0 ends at -15, while x and y stay as laid out.
    root->GetTransform().SetLocalPosition({p.x, p.y, p.z - 15});
    component = root->GetComponent<SelectViewComonent>();
  }
  if (!component) engine::Log::Error("SelectView: \"" + std::string(kLayout) + "\" has no SelectViewComonent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<SelectViewMediator>(*this));
}

void SelectView::OnRemove() { ApplicationFacade::Instance().RemoveMediator(SelectViewMediator::NAME); }
