/*
 * Carries a screen through its first show and its removal. UIView::OnShow calls OnLoad and then
 * OnInit, which places the root, takes the component and hands the mediator to the facade. Only
 * the mediator's name stays here, for OnRemove.
 */
#include "game/core/ui/ScreenView.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ui/UIViewManager.h"

void ScreenViewBase::OnLoad(ViewCallback /*callback*/) {
  // Set before the layout is tried, so a layout that fails to load is not tried again on the next
  // show.
  IsLoad_ = true;
  CreateView(options_.layout, &UIViewManager::Instance().GetLayerTran(options_.layer));
}

void ScreenViewBase::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = options_.popup;
  engine::GameObject* root = Root();
  if (root) {
    engine::Transform& tran = root->GetTransform();
    switch (options_.placement) {
      case Placement::AsLoaded:
        break;
      case Placement::Nearer15: {
        engine::Vector3 p = tran.Position();
        tran.SetPosition({p.x, p.y, p.z - 15});
        break;
      }
      case Placement::LocalNearer15: {
        engine::Vector3 p = tran.LocalPosition();
        tran.SetLocalPosition({p.x, p.y, p.z - 15});
        break;
      }
      case Placement::LocalFront1500:
        tran.SetLocalPosition({0, 0, -1500});
        break;
    }
  }
  if (!root || !TakeComponent(*root)) {
    engine::Log::Error(ViewName() + ": \"" + options_.layout + "\" has no layout component");
  }
  // Runs even when the root or the component is missing, so an override must check for them.
  AfterInit();
  std::unique_ptr<engine::Mediator> mediator = MakeMediator();
  // The name is read before the move gives the mediator away.
  mediatorName_ = mediator->Name();
  ApplicationFacade::Instance().RegisterMediator(std::move(mediator));
}

void ScreenViewBase::OnRemove() {
  // A view never shown registered nothing.
  if (!mediatorName_.empty()) ApplicationFacade::Instance().RemoveMediator(mediatorName_);
}
