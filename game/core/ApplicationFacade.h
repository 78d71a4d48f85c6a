#pragma once
/// The game's notification hub: one process-wide instance, created on first use (by the
/// screen manager during start-up). Creation registers the three proxies (LuckDrawProxy,
/// SceneProxy, GoldLevelProxy, each under its class name), then the 25 command bindings
/// in table order; mediators are added by the screens as they are first shown.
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

  /// Destroys the hub (with its login steps), forgets the proxy factories and the
  /// command bodies.
  static void ResetForTests();

  /// The 25 notification names bound to commands, in registration order.
  static const std::vector<std::string>& CommandNames();

  /// The login steps, borrowed for the hub's life; set once at start-up.
  void SetLoginSteps(LoginSteps& steps) { loginSteps_ = &steps; }
  /// The login steps; throws std::logic_error when none was set.
  LoginSteps& GetLoginSteps() const;

 private:
  friend class engine::Facade;
  ApplicationFacade();
  LoginSteps* loginSteps_ = nullptr;
};
