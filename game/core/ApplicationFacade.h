#pragma once
/// The game's notification hub: one process-wide instance, created on first use (by the
/// daily features' installation at start-up). Creation registers the three proxies
/// (LuckDrawProxy, SceneProxy, GoldLevelProxy, each under its class name) and the login
/// command; the folders above bind their own commands to the other names of
/// CommandNames() at start-up (CoinCommand and TimerCommand: economy; GameCommand:
/// battle; VideoCommand: rewards). Mediators are added by the screens as they are first
/// shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/mvc/Facade.h"

struct LoginSteps;

class ApplicationFacade : public engine::Facade {
 public:
  static ApplicationFacade& Instance();

  using ProxyFactory = std::function<std::unique_ptr<engine::Proxy>()>;
  /// How the hub makes "LuckDrawProxy" or "GoldLevelProxy" when it is created; set by
  /// the daily-feature folder before start-up. Without one the hub holds a plain proxy
  /// of that name.
  static void SetProxyFactory(const std::string& name, ProxyFactory factory);

  /// Destroys the hub (with its login steps and commands), forgets the proxy factories.
  static void ResetForTests();

  /// The 25 notification names bound to commands, in table order: 11 of the wallet,
  /// 3 of the speed-up bank, 7 of the battle flow, 3 of the login, 1 of the VIP videos.
  static const std::vector<std::string>& CommandNames();
  /// Throws std::logic_error naming every name of CommandNames() with no command bound:
  /// the wiring's check once every folder has bound its own.
  void RequireCommands() const;

  /// The login steps, borrowed for the hub's life; set once at start-up.
  void SetLoginSteps(LoginSteps& steps) { loginSteps_ = &steps; }
  /// The login steps; throws std::logic_error when none was set.
  LoginSteps& GetLoginSteps() const;

 private:
  friend class engine::Facade;
  ApplicationFacade();
  LoginSteps* loginSteps_ = nullptr;
};
