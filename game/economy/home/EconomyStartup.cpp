/*
 * Prepares the idle economy's board at start-up: it gives the earning tips their UI layer first,
 * then builds the board and hands it ownership of a new gift helper, which supplies its timed and
 * queued boxes.
 */
#include "game/economy/home/EconomyStartup.h"

#include <memory>

#include "engine/base/Log.h"
#include "engine/render/Armature.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/economy/gift/PlaneMGiftHelper.h"

void EconomyStartup::BuildMergeBoard() {
  UIViewManager& views = UIViewManager::Instance();
  EarningTipMgr::Instance().Init(&views.GetLayerTran(GameGlobalData::LAYER_UI_80));
  BuildMergeBoardOnScreen(std::make_unique<PlaneMGiftHelper>());
}
