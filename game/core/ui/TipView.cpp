#include "game/core/ui/TipView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/TipViewComponent.h"
#include "game/core/ui/TipViewMediator.h"
#include "game/core/ui/UIViewManager.h"

void TipView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView("ui_tipview", &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_130));
}

void TipView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) component = root->GetComponent<TipViewComponent>();
  if (!component) engine::Log::Error("TipView: \"ui_tipview\" has no TipViewComponent");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<TipViewMediator>(*this));
}

void TipView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(TipViewMediator::NAME);
}
