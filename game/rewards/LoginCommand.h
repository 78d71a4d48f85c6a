#pragma once
/// The login and background-return work, bound to "MAIN_LOGIN", "MAIN_LOGIN_Background"
/// and "PLANE_GIFT_AIRDROP_INIT" by DailyFeatures::Install. It reads only the
/// notification's name.
#include <string>
#include <vector>

#include "engine/mvc/Command.h"

namespace engine {
class Facade;
}

class LoginCommand final : public engine::Command {
 public:
  /// The names it is bound to, in the hub's table order.
  static const std::vector<std::string>& Names();
  /// Binds every one of Names() to LoginCommand (replacing what was bound to them).
  static void Register(engine::Facade& hub);

  /// "MAIN_LOGIN": daily refresh, airdrop restart, "PLANE_GIFT_AIRDROP_INIT", the
  /// upgrade-offer counter, the earning-buff timer, in this order.
  /// "PLANE_GIFT_AIRDROP_INIT": one pending airdrop gift box per saved airdrop entry.
  /// "MAIN_LOGIN_Background": restarts the gold-level ticket countdown and refreshes the
  /// main screen's gold-level state. Any other name: nothing.
  void Execute(const engine::Notification& notification) override;
};
