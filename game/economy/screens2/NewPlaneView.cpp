#include "game/economy/screens2/NewPlaneView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/NewPlaneViewComponent.h"
#include "game/economy/screens2/NewPlaneViewMediator.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"

void NewPlaneView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  EnsureScreens2LayoutComponents();
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_100));
}

void NewPlaneView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = true;
  if (engine::GameObject* root = Root()) {
    engine::Vector3 p = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({p.x, p.y, p.z - 15});
    component = root->GetComponent<NewPlaneViewComponent>();
  }
  if (!component)
    engine::Log::Error("NewPlaneView: \"" + std::string(kLayout) +
                       "\" has no NewPlaneViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<NewPlaneViewMediator>(*this));
}

void NewPlaneView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(NewPlaneViewMediator::NAME);
}
