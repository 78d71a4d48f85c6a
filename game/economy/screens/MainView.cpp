/*
 * Loads the home screen's layout onto its layer, picks up the component that carries its controls
 * and registers the mediator built on this view, which removal takes out again by name.
 */
#include "game/economy/screens/MainView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/MainViewComponent.h"
#include "game/economy/screens/MainViewMediator.h"

void MainView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_50));
}

void MainView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) component = root->GetComponent<MainViewComponent>();
  // A missing component is logged but stops nothing: the mediator is registered all the same, on a
  // view whose `component` is null.
  if (!component) engine::Log::Error("MainView: \"ui_mainview\" has no MainViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<MainViewMediator>(*this));
}

void MainView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(MainViewMediator::NAME);
}
