/*
 * Brings up the shop popup and connects it to the hub. Loading registers the component factories
 * first and then creates the view; initialising keeps the root's component and registers a
 * mediator built on this view; removal unregisters that mediator by name.
 */
#include "game/economy/screens2/ShopView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"
#include "game/economy/screens2/ShopViewComponent.h"
#include "game/economy/screens2/ShopViewMediator.h"

void ShopView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  EnsureScreens2LayoutComponents();
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_100));
}

void ShopView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = true;
  if (engine::GameObject* root = Root()) {
    engine::Vector3 p = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({p.x, p.y, p.z - 15});
    // Without a root this is skipped, component keeps its value and a null is logged below.
    component = root->GetComponent<ShopViewComponent>();
  }
  if (!component)
    engine::Log::Error("ShopView: \"" + std::string(kLayout) + "\" has no ShopViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<ShopViewMediator>(*this));
}

void ShopView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(ShopViewMediator::NAME);
}
