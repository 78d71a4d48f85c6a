#pragma once
/// The game's notification hub: one process-wide instance, created on first use (by the
/// screen manager during start-up). Creation registers the three proxies (LuckDrawProxy,
/// SceneProxy, GoldLevelProxy, each under its class name), then the 25 command bindings
/// in table order; mediators are added by the screens as they are first shown.
#include <functional>
#include <memory>
#include <string>

#include "engine/mvc/Facade.h"

/// The managers LoginCommand calls, installed by the folders that own them (the
/// daily-feature folder and the merge board). A step whose function is unset is skipped.
struct LoginManagers {
  std::function<bool()> DoRefresh;                // TimeRefreshTask.DoRefresh
  std::function<void()> InitAirdrop;              // AirdropManager.InitAirdrop
  std::function<void()> AddAirdropGiftCache;      // PlaneMGiftHelper.AddCache(Airdrop)
  std::function<void()> PlaneUpInitTimes;         // PlaneUpManager.InitTimes
  std::function<void()> RestartEarningBuffTimer;  // EarningBuffManager.RestartTimer
};

class ApplicationFacade : public engine::Facade {
 public:
  static ApplicationFacade& Instance();

  using ProxyFactory = std::function<std::unique_ptr<engine::Proxy>()>;
  /// How the hub makes "LuckDrawProxy" or "GoldLevelProxy" when it is created; set by
  /// the daily-feature folder before start-up. Without one the hub holds a plain proxy
  /// of that name.
  static void SetProxyFactory(const std::string& name, ProxyFactory factory);

  /// Destroys the hub, forgets the proxy factories, the login managers and the command
  /// bodies.
  static void ResetForTests();

  /// The 25 notification names bound to commands, in registration order.
  static const std::vector<std::string>& CommandNames();

  LoginManagers loginManagers;

 private:
  friend class engine::Facade;
  ApplicationFacade();
};
