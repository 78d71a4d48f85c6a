/*
 * Creates the notification hub on demand and checks that its wiring is complete. The two name
 * tables are the checklist: MissingParts compares them with what has been registered, and
 * RequireParts turns a gap into an exception. The check belongs after every folder has added its
 * commands and proxies, because anything still unregistered counts as missing.
 */
#include "game/core/ApplicationFacade.h"

#include <stdexcept>

#include "game/core/Commands.h"
#include "game/core/SceneProxy.h"
#include "game/core/Singleton.h"

ApplicationFacade& ApplicationFacade::Instance() {
  // A function-local static is initialised once, so the reset function is joined a single time
  // however often Instance is called, and before the hub is first requested.
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  return engine::Facade::Instance<ApplicationFacade>();
}

void ApplicationFacade::ResetForTests() { engine::Facade::ResetForTests(); }

void ApplicationFacade::RequireParts() const {
  const std::string missing = MissingParts();
  if (!missing.empty()) throw std::logic_error("ApplicationFacade: " + missing);
}

// Gathers every gap instead of stopping at the first, in table order. Two unbound commands and one
// absent proxy read "no command bound to GAME_START, GAME_PAUSE; no proxy registered as
// LuckDrawProxy".
std::string ApplicationFacade::MissingParts() const {
  std::string commands;
  for (const std::string& name : CommandNames()) {
    if (!HasCommand(name)) commands += (commands.empty() ? "" : ", ") + name;
  }
  std::string proxies;
  for (const std::string& name : ProxyNames()) {
    if (!HasProxy(name)) proxies += (proxies.empty() ? "" : ", ") + name;
  }
  std::string message;
  if (!commands.empty()) message += "no command bound to " + commands;
  if (!proxies.empty()) message += (message.empty() ? "" : "; ") + ("no proxy registered as " + proxies);
  // Empty text is the success result that RequireParts tests for.
  return message;
}

const std::vector<std::string>& ApplicationFacade::ProxyNames() {
  static const std::vector<std::string> names = {"LuckDrawProxy", "SceneProxy", "GoldLevelProxy"};
  return names;
}

const std::vector<std::string>& ApplicationFacade::CommandNames() {
  // The list holds the constants' values, so TIMER_SPEED_INIT is looked up as
  // "TIMER_SPEED_UP_INT". A constant added to Commands is not checked until it is listed here too.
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
  // Core's own proxy; the other proxies and the commands are added by their folders.
  RegisterProxy(std::make_unique<SceneProxy>("SceneProxy"));
}
