#pragma once
/// Wires the daily features into the game at start-up: the hub's "LuckDrawProxy" and
/// "GoldLevelProxy", VideoCommand, the login command's daily refresh and
/// airdrop restart, and the wheel's catch-up on each return from the background.
/// Also the save of the daily managers, and a reset for tests; their start-up order is
/// the rewards module's (RewardsModule.h).
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"

class GoldLevelProxy;
class LuckDrawProxy;

namespace DailyFeatures {

/// Installs everything above: the two proxies are added to the hub unless it has them.
void Install();
/// The game's save: sign-in, VIP and rating state.
void SaveManagers();

/// The hub's proxies, or nullptr when they are not the daily features' own.
GoldLevelProxy* GoldLevel();
LuckDrawProxy* LuckDraw();

/// Drops every daily manager and the hub with its proxies.
void ResetForTests();

}  // namespace DailyFeatures

/// Catches the wheel up on "MAIN_LOGIN_Background" (the login command does the same for
/// the gold-level tickets).
class DailyFeaturesMediator : public engine::Mediator {
 public:
  static constexpr const char* NAME = "DailyFeaturesMediator";
  DailyFeaturesMediator() : Mediator(NAME) {}
  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
};
