/*
 * Serves three notifications with one handler that branches on the name. The login branch does not
 * queue the airdrop boxes itself but sends PLANE_GIFT_AIRDROP_INIT through the hub, where this
 * same class is bound to it.
 */
#include "game/rewards/LoginCommand.h"

#include "engine/base/Log.h"
#include "engine/mvc/Facade.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/gift/PlaneMGiftHelper.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/DailyFeatures.h"
#include "game/rewards/GoldLevelProxy.h"
#include "game/rewards/TimeRefreshTask.h"

const std::vector<std::string>& LoginCommand::Names() {
  // Built on the first call and then shared, so the returned reference stays valid.
  static const std::vector<std::string> names = {
      Commands::MAIN_LOGIN, Commands::MAIN_LOGIN_Background, Commands::PLANE_GIFT_AIRDROP_INIT};
  return names;
}

void LoginCommand::Register(engine::Facade& hub) {
  for (const std::string& name : Names()) hub.RegisterCommand<LoginCommand>(name);
}

void LoginCommand::Execute(const engine::Notification& notification) {
  ApplicationFacade& hub = ApplicationFacade::Instance();
  const std::string& name = notification.Name();
  if (name == Commands::MAIN_LOGIN) {
    TimeRefreshTask::Instance().DoRefresh();
    AirdropManager::Instance().InitAirdrop();
    hub.SendNotification(Commands::PLANE_GIFT_AIRDROP_INIT);
    PlaneUpManager::Instance().InitTimes();
    EarningBuffManager::Instance().RestartTimer();
  } else if (name == Commands::PLANE_GIFT_AIRDROP_INIT) {
    // One entry per pending airdrop aircraft, queued at once: the board is saved once.
    PlaneMGiftHelper::AddCacheOnBoard(static_cast<int>(PlaneMGiftHelper::CacheWeight::Airdrop),
                                      static_cast<int>(GameGlobalData::planeAirdropGift.size()));
  } else if (name == Commands::MAIN_LOGIN_Background) {
    engine::Log::Message("Background===================00");
    if (GoldLevelProxy* proxy = DailyFeatures::GoldLevel()) {
      // The reset comes first because Play returns at once while a countdown is held. Play then
      // credits the time away: 1 ticket and 60000 s since the anchor make 2 whole periods of 28800
      // s, so 3 tickets.
      proxy->ResetTimer();
      proxy->TimerPlay();
    }
    // Needed because the catch-up in Play credits silently; onPeriodEnd fires only from a tick.
    hub.SendNotification(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE);
  }
}
