#pragma once
/// The game's notification hub: one process-wide instance, created on first use (by the
/// daily features' installation at start-up). Creation registers core's own proxy,
/// "SceneProxy"; the folders above register the other proxies of ProxyNames()
/// ("LuckDrawProxy", "GoldLevelProxy": rewards) and bind their own commands to the names
/// of CommandNames() at start-up (CoinCommand and TimerCommand: economy; GameCommand:
/// battle; LoginCommand and VideoCommand: rewards). Mediators are added by the
/// screens as they are first shown.
#include <string>
#include <vector>

#include "engine/mvc/Facade.h"

class ApplicationFacade : public engine::Facade {
 public:
  static ApplicationFacade& Instance();

  /// Destroys the hub with its proxies and commands.
  static void ResetForTests();

  /// The three proxies the game registers: "LuckDrawProxy", "SceneProxy", "GoldLevelProxy".
  static const std::vector<std::string>& ProxyNames();

  /// The 25 notification names bound to commands, in table order: 11 of the wallet,
  /// 3 of the speed-up bank, 7 of the battle flow, 3 of the login, 1 of the VIP videos.
  static const std::vector<std::string>& CommandNames();
  /// Throws std::logic_error naming every name of CommandNames() with no command bound
  /// and of ProxyNames() with no proxy: the wiring's check once every folder has added
  /// its own.
  void RequireParts() const;
  /// What RequireParts names, or empty when nothing is missing.
  std::string MissingParts() const;

 private:
  friend class engine::Facade;
  ApplicationFacade();
};
