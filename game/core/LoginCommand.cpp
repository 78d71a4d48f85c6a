/*
 * Runs login and background-return steps chosen by the notification's name. The login branch calls
 * the LoginSteps port in a fixed order and sends the airdrop notification, which has its own
 * branch here.
 */
#include "game/core/LoginCommand.h"

#include "engine/base/Log.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/IGoldLevelProxy.h"
#include "game/core/LoginSteps.h"
#include "game/core/Mediators.h"

void LoginCommand::Execute(const engine::Notification& notification) {
  ApplicationFacade& hub = ApplicationFacade::Instance();
  const std::string& name = notification.Name();
  if (name == Commands::MAIN_LOGIN) {
    LoginSteps& steps = Port<LoginSteps>::Get();
    steps.DoRefresh();
    steps.InitAirdrop();
    hub.SendNotification(Commands::PLANE_GIFT_AIRDROP_INIT);
    steps.PlaneUpInitTimes();
    steps.RestartEarningBuffTimer();
  } else if (name == Commands::PLANE_GIFT_AIRDROP_INIT) {
    // The count is taken once, so the number of boxes stays fixed even if the list changes during
    // the loop.
    const std::size_t n = GameGlobalData::planeAirdropGift.size();
    if (n < 1) return;
    LoginSteps& steps = Port<LoginSteps>::Get();
    for (std::size_t i = 0; i < n; ++i) steps.AddAirdropGiftCache();
  } else if (name == Commands::MAIN_LOGIN_Background) {
    engine::Log::Message("Background===================00");
    // A plain stand-in proxy (no daily-feature folder installed) has no countdown.
    if (auto* proxy = dynamic_cast<IGoldLevelProxy*>(hub.RetrieveProxy("GoldLevelProxy"))) {
      // The old countdown is dropped before a new one starts.
      proxy->ResetTimer();
      proxy->TimerPlay();
    }
    // Sent with or without a proxy, so the main screen is told either way.
    hub.SendNotification(Mediators::MAIN_VIEW_GOLD_LEVEL_STATE);
  }
}
