#pragma once
/// The hub's command for the wallet's eleven notifications: each runs the wallet's work
/// (WalletCommand::Execute, where the names and bodies are listed). Bound by
/// WalletCommand::Install.
#include <string>
#include <vector>

#include "engine/mvc/Command.h"

namespace engine {
class Facade;
}

class CoinCommand final : public engine::Command {
 public:
  /// The names it is bound to, in the hub's table order.
  static const std::vector<std::string>& Names();
  /// Binds every one of Names() to CoinCommand (replacing what was bound to them).
  static void Register(engine::Facade& hub);
  /// Unbinds them: those notifications do nothing after.
  static void Unregister(engine::Facade& hub);

  void Execute(const engine::Notification& notification) override;
};
