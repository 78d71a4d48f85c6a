/*
 * Puts the celebration's layout on its layer, fetches its component and registers the mediator
 * built on this view; removal undoes the registration by name. Unlike OfflineView and SpeedUpView
 * on the same layer, it neither sets IsNeedShowAnim nor moves its root forward.
 */
#include "game/economy/screens/SkeletalAnimView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/SkeletalAnimViewComponent.h"
#include "game/economy/screens/SkeletalAnimViewMediator.h"

void SkeletalAnimView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_100));
}

void SkeletalAnimView::OnInit() {
  UIView::OnInit();

  if (engine::GameObject* root = Root())
    component = root->GetComponent<SkeletalAnimViewComponent>();
  // Also reached when there is no root, since `component` then keeps its initial null.
  if (!component)
    engine::Log::Error(
        "SkeletalAnimView: \"ui_skeletalanimview\" has no SkeletalAnimViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<SkeletalAnimViewMediator>(*this));
}

void SkeletalAnimView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(SkeletalAnimViewMediator::NAME);
}
