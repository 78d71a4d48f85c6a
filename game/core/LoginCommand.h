#pragma once
/// The login and background-return work, bound to "MAIN_LOGIN", "MAIN_LOGIN_Background"
/// and "PLANE_GIFT_AIRDROP_INIT". It reads only the notification's name. The managers it
/// calls live in later folders and are reached through Port<LoginSteps>.
#include "engine/mvc/Command.h"

class LoginCommand : public engine::Command {
 public:
  /// "MAIN_LOGIN": daily refresh, airdrop restart, "PLANE_GIFT_AIRDROP_INIT", the
  /// upgrade-offer counter, the earning-buff timer, in this order.
  /// "PLANE_GIFT_AIRDROP_INIT": one pending airdrop gift box per saved airdrop entry.
  /// "MAIN_LOGIN_Background": restarts the gold-level ticket countdown and refreshes the
  /// main screen's gold-level state. Any other name: nothing.
  void Execute(const engine::Notification& notification) override;
};
