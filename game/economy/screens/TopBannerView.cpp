/*
 * Creates the wallet strip on the layer it shares with MainView, picks up the component with its
 * counters and registers TopBannerMediate on this view; removal drops that mediator by name.
 */
#include "game/economy/screens/TopBannerView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/TopBannerMediate.h"
#include "game/economy/screens/TopBannerViewComponent.h"

void TopBannerView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_50));
}

void TopBannerView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) component = root->GetComponent<TopBannerViewComponent>();
  if (!component)
    engine::Log::Error("TopBannerView: \"ui_topbannerview\" has no TopBannerViewComponent");
  // Comes after the component lookup, so the mediator is built on a view whose `component` is
  // already set if the layout has one.
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<TopBannerMediate>(*this));
}

void TopBannerView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(TopBannerMediate::NAME);
}
