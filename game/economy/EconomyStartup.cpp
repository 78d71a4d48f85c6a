/*
 * Connects the economy to hooks that the core calls without knowing the economy's classes. Install
 * fills the seams of GameDataHelper and GameManager with lambdas that look up their singletons
 * only when called. The other functions are thin entry points that forward to the buff, offline,
 * gift and audio managers.
 */
#include "game/economy/EconomyStartup.h"

#include <memory>
#include <stdexcept>

#include "engine/base/Log.h"
#include "engine/render/Armature.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameManager.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeBoardStartup.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTipMgr.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneAdsMGift.h"
#include "game/economy/gift/PlaneCommonMGift.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/economy/offline/SpeedUpCommand.h"
#include "game/economy/wallet/WalletCommand.h"

void EconomyStartup::Install() {
  WalletCommand::Install();
  SpeedUpCommand::Install();
  GameDataHelper::Instance().seams.addListAndStartBuff = [](float buff, double seconds) {
    EarningBuffManager::Instance().AddListAndStartBuff(buff, seconds);
  };

  // The factory runs when it is called, not here, so each call makes a fresh helper that its
  // caller owns.
  InstallMergeBoardSeams([] { return std::make_unique<PlaneMGiftHelper>(); });
  GameManagerSeams& game = GameManager::seams;
  // The capture copies the builder present at this moment before the assignment replaces it, so
  // the wrapper extends it instead of calling itself. A builder assigned later would discard the
  // wrapper and with it the set-up of the earning tips. The tips come first, so they are ready
  // when the board is built.
  game.buildMergeBoard = [build = game.buildMergeBoard] {
    UIViewManager& views = UIViewManager::Instance();
    EarningTipMgr::Instance().Init(&views.GetLayerTran(GameGlobalData::LAYER_UI_80));
    if (build) build();
  };
  game.checkOfflineEarning = [](std::function<void(int)> onComplete) {
    OfflineMgr::Instance().CheckOfflineEarning(onComplete);
  };
  // A handler that is already set wins; this one only fills an empty seam. The view is requested
  // before the notification that carries its seconds.
  if (!game.showOffline) {
    game.showOffline = [](int seconds) {
      UIViewManager::Instance().ShowViewNamed("OfflineView", nullptr);
      ApplicationFacade::Instance().SendNotification(Mediators::OFFLINE_VIEW_INIT, seconds);
    };
  }
}

void EconomyStartup::AddListAndStart(float buff, double seconds) {
  EarningBuffManager::Instance().AddListAndStart(buff, seconds);
}

void EconomyStartup::AddListAndStartBuff(float buff, double seconds) {
  EarningBuffManager::Instance().AddListAndStartBuff(buff, seconds);
}

double EconomyStartup::GetOfflineByTime(int seconds) {
  return OfflineMgr::Instance().GetOfflineByTime(seconds);
}

void EconomyStartup::AddGiftCache(int weight) {
  MergeGiftMgr* gifts = MergeSystem::Instance().giftMgr();
  // The lookup is a dynamic cast, so a board with another kind of helper ends in the same error
  // branch as one with no gift manager.
  auto* helper = gifts ? gifts->GetHelper<PlaneMGiftHelper>() : nullptr;
  if (!helper) {
    engine::Log::Error("EconomyStartup: no gift helper on the board; pending box " +
                       std::to_string(weight) + " dropped");
    return;
  }
  helper->AddCache(weight);
}

void EconomyStartup::PlaySound(const std::string& path) {
  AudioManager::Instance().PlaySound(path);
}
