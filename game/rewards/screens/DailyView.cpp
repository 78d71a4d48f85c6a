/*
 * Carries a daily screen from its layout to a registered mediator: OnLoad creates the view on its
 * layer, OnInit places the root, takes the component and registers the mediator, and OnRemove
 * takes the mediator out again by name.
 */
#include "game/rewards/screens/DailyView.h"

#include "engine/base/Log.h"
#include "engine/scene/Transform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/screens/RewardScreenComponents.h"

DailyView::DailyView(std::string layout, int layer, bool popup, Placement placement)
    : layout_(std::move(layout)), layer_(layer), popup_(popup), placement_(placement) {}

void DailyView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  EnsureRewardScreenComponents();
  CreateView(layout_, &UIViewManager::Instance().GetLayerTran(layer_));
}

void DailyView::OnInit() {
  UIView::OnInit();
  IsNeedShowAnim = popup_;
  engine::GameObject* root = Root();
  if (root) {
    engine::Transform& tran = root->GetTransform();
    if (placement_ == Placement::Nearer15) {
      engine::Vector3 p = tran.Position();
      tran.SetPosition({p.x, p.y, p.z - 15});
    } else {
      tran.SetLocalPosition({0, 0, -1500});
    }
  }
  // A missing component is only logged and the mediator still registers, which is why mediators
  // check their component for null before using it.
  if (!root || !TakeComponent(*root)) {
    engine::Log::Error(ViewName() + ": \"" + layout_ + "\" has no layout component");
  }
  AfterInit();
  ApplicationFacade::Instance().RegisterMediator(MakeMediator());
}

void DailyView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(MediatorName());
}
