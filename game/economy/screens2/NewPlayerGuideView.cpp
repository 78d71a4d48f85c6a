/*
 * Loads the tutorial overlay onto layer 110, moves its root forward, adapts its mask background
 * and registers the mediator built on this view, which removal drops by name.
 */
#include "game/economy/screens2/NewPlayerGuideView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens2/NewPlayerGuideViewComponent.h"
#include "game/economy/screens2/NewPlayerGuideViewMediator.h"
#include "game/economy/screens2/Screens2LayoutComponents.h"

void NewPlayerGuideView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  // The component types must be registered before CreateView builds the layout that uses them.
  EnsureScreens2LayoutComponents();
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_110));
}

void NewPlayerGuideView::OnInit() {
  UIView::OnInit();

  if (engine::GameObject* root = Root()) {
    engine::Vector3 p = root->GetTransform().LocalPosition();
    root->GetTransform().SetLocalPosition({p.x, p.y, p.z - 15});
    component = root->GetComponent<NewPlayerGuideViewComponent>();
    // The background is optional: when the path finds nothing, or a transform that is not a
    // RectTransform, the adjustment is skipped without a message. A missing component, by
    // contrast, is logged below.
    if (engine::Transform* bg = root->GetTransform().Find("GuideMask/Mask/bg")) {
      if (auto* rect = dynamic_cast<engine::RectTransform*>(bg)) SetiPhoneXBg(*rect);
    }
  }
  if (!component)
    engine::Log::Error("NewPlayerGuideView: \"" + std::string(kLayout) +
                       "\" has no NewPlayerGuideViewComponent");
  ApplicationFacade::Instance().RegisterMediator(
      std::make_unique<NewPlayerGuideViewMediator>(*this));
}

void NewPlayerGuideView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(NewPlayerGuideViewMediator::NAME);
}
