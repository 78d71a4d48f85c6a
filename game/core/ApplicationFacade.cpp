#include "game/core/ApplicationFacade.h"

#include <map>
#include <stdexcept>

#include "game/core/Commands.h"
#include "game/core/LoginCommand.h"
#include "game/core/SceneProxy.h"
#include "game/core/Singleton.h"

namespace {

std::map<std::string, ApplicationFacade::ProxyFactory>& ProxyFactories() {
  static std::map<std::string, ApplicationFacade::ProxyFactory> factories;
  return factories;
}

std::unique_ptr<engine::Proxy> MakeProxy(const std::string& name) {
  auto it = ProxyFactories().find(name);
  if (it != ProxyFactories().end() && it->second) return it->second();
  return std::make_unique<engine::Proxy>(name);
}

}  // namespace

ApplicationFacade& ApplicationFacade::Instance() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  return engine::Facade::Instance<ApplicationFacade>();
}

LoginSteps& ApplicationFacade::GetLoginSteps() const {
  if (!loginSteps_)
    throw std::logic_error("ApplicationFacade: no LoginSteps set (DailyFeatures::Install)");
  return *loginSteps_;
}

void ApplicationFacade::SetProxyFactory(const std::string& name, ProxyFactory factory) {
  ProxyFactories()[name] = std::move(factory);
}

void ApplicationFacade::ResetForTests() {
  engine::Facade::ResetForTests();
  ProxyFactories().clear();
}

void ApplicationFacade::RequireCommands() const {
  std::string missing;
  for (const std::string& name : CommandNames()) {
    if (!HasCommand(name)) missing += (missing.empty() ? "" : ", ") + name;
  }
  if (!missing.empty()) throw std::logic_error("ApplicationFacade: no command bound to " + missing);
}

const std::vector<std::string>& ApplicationFacade::CommandNames() {
  static const std::vector<std::string> names = {Commands::COIN_OFFLINE_ADD,
                                                 Commands::COIN_OFFLINE_ADD_ANIM,
                                                 Commands::GOLD_UPDATE,
                                                 Commands::GOLD_UPDATE_ANIM,
                                                 Commands::DIAMOND_UPDATE,
                                                 Commands::DIAMOND_UPDATE_ANIM,
                                                 Commands::COIN_ADD_ANIM,
                                                 Commands::PLANE_GIFT_ADD,
                                                 Commands::TEMP_GOLD_ADD,
                                                 Commands::TEMP_DIAMOND_ADD,
                                                 Commands::TEMP_PLANE_GIFT_ADD,
                                                 Commands::TIMER_SPEED_UP,
                                                 Commands::TIMER_SPEED_INIT,
                                                 Commands::TIMER_EARNING_RATE_UP,
                                                 Commands::GAME_START,
                                                 Commands::GAME_FAIL,
                                                 Commands::GAME_CONTINUE,
                                                 Commands::GAME_RESULT,
                                                 Commands::GAME_MAIN,
                                                 Commands::GAME_SUCCESS,
                                                 Commands::GAME_PAUSE,
                                                 Commands::MAIN_LOGIN,
                                                 Commands::MAIN_LOGIN_Background,
                                                 Commands::PLANE_GIFT_AIRDROP_INIT,
                                                 Commands::Video_Close};
  return names;
}

ApplicationFacade::ApplicationFacade() {
  // Model: the proxies first, in this order.
  RegisterProxy(MakeProxy("LuckDrawProxy"));
  RegisterProxy(std::make_unique<SceneProxy>("SceneProxy"));
  RegisterProxy(MakeProxy("GoldLevelProxy"));

  // Controller: the login is core's own; the other commands are bound by their folders.
  for (const char* name :
       {Commands::MAIN_LOGIN, Commands::MAIN_LOGIN_Background, Commands::PLANE_GIFT_AIRDROP_INIT}) {
    RegisterCommand<LoginCommand>(name);
  }
}
