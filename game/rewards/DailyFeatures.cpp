/*
 * Puts the daily features' proxies, commands and mediator on the hub and gives typed access to the
 * two proxies. Install can be repeated, as a proxy or the mediator is added only when the hub
 * lacks its name. On a return from the background the mediator fetches the wheel through LuckDraw,
 * restarts its timing and then asks the view to refresh.
 */
#include "game/rewards/DailyFeatures.h"

#include <memory>

#include "engine/mvc/Facade.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/Mediators.h"
#include "game/core/Singleton.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/EndlessManager.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/GradeManager.h"
#include "game/rewards/LoginCommand.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/NoticeManager.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/TimeRefreshTask.h"
#include "game/rewards/VideoCommand.h"
#include "game/rewards/VipManager.h"

namespace DailyFeatures {

void Install() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  ApplicationFacade& hub = ApplicationFacade::Instance();
  if (!hub.HasProxy(LuckDrawProxy::NAME)) hub.RegisterProxy(std::make_unique<LuckDrawProxy>());
  if (!hub.HasProxy(GoldLevelProxy::NAME)) hub.RegisterProxy(std::make_unique<GoldLevelProxy>());
  VideoCommand::Register(hub);
  LoginCommand::Register(hub);
  if (!hub.HasMediator(DailyFeaturesMediator::NAME)) {
    hub.RegisterMediator(std::make_unique<DailyFeaturesMediator>());
  }
}

void SaveManagers() {
  SignInManager::Instance().Save();
  VipManager::Instance().Save();
  Tarnwick::GradeManager::Instance().Save();
}

GoldLevelProxy* GoldLevel() {
  // Asked first because ApplicationFacade::Instance() would create a hub, which a mere lookup must
  // not do.
  if (!engine::Facade::Exists()) return nullptr;
  return dynamic_cast<GoldLevelProxy*>(
      ApplicationFacade::Instance().RetrieveProxy(GoldLevelProxy::NAME));
}

LuckDrawProxy* LuckDraw() {
  if (!engine::Facade::Exists()) return nullptr;
  // The cast gives null when another type of proxy holds this name, so callers must check the
  // result.
  return dynamic_cast<LuckDrawProxy*>(
      ApplicationFacade::Instance().RetrieveProxy(LuckDrawProxy::NAME));
}

void ResetForTests() {
  ApplicationFacade::ResetForTests();
  AirdropManager::ResetForTests();
  SignInManager::ResetForTests();
  VipManager::ResetForTests();
  NoticeManager::ResetForTests();
  TimeRefreshTask::ResetForTests();
  // This static member does not belong to the instance, so it is cleared separately.
  TimeRefreshTask::refreshTime = 0;
  EndlessManager::ResetForTests();
  Tarnwick::GradeManager::ResetForTests();
}

}  // namespace DailyFeatures

std::vector<std::string> DailyFeaturesMediator::ListNotificationInterests() const {
  return {Commands::MAIN_LOGIN_Background};
}

void DailyFeaturesMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() != Commands::MAIN_LOGIN_Background) return;
  if (LuckDrawProxy* wheel = DailyFeatures::LuckDraw()) {
    // The timer calls come before the notification, so a view that refreshes on it reads the
    // wheel's updated state.
    wheel->ResetTimer();
    wheel->TimerPlay();
    // An open wheel shows the spins credited while the game was away.
    ApplicationFacade::Instance().SendNotification(Mediators::LUCK_DRAW_VIEW_REFRESH);
  }
}
