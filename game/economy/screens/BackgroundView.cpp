/*
 * Loads the backdrop's layout onto its layer, finds the rectangle the backdrop hangs under and
 * registers the mediator built on this view; removal takes that mediator out again by name.
 */
#include "game/economy/screens/BackgroundView.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/BackgroundViewMediator.h"

void BackgroundView::OnLoad(ViewCallback /*callback*/) {
  IsLoad_ = true;
  CreateView(kLayout, &UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_UI_20));
}

void BackgroundView::OnInit() {
  UIView::OnInit();
  if (engine::GameObject* root = Root()) {
    if (engine::GameObject* child = engine::FindChild(*root, "root_uiitem")) {
      // The cast gives null for a child with a plain transform, so a missing child and one of the
      // wrong kind both end at the log line below with rootItem unset. The mediator is registered
      // either way.
      rootItem = dynamic_cast<engine::RectTransform*>(&child->GetTransform());
    }
  }
  if (!rootItem) engine::Log::Error("BackgroundView: \"root_uiitem\" is not a UI rectangle");
  ApplicationFacade::Instance().RegisterMediator(std::make_unique<BackgroundViewMediator>(*this));
}

void BackgroundView::OnRemove() {
  ApplicationFacade::Instance().RemoveMediator(BackgroundViewMediator::NAME);
}
