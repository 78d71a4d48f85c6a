/*
 * Gathers one part of many module records through a pointer to member, so a single sorting helper
 * serves screens, installs and start steps alike. Parts that carry order numbers go through
 * Ordered, while layout types, saves and state sections are walked in list order.
 */
#include "game/core/startup/GameModules.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "engine/app/StateSnapshot.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/ui/UIView.h"
#include "game/core/ui/UIViewManager.h"

namespace {

// Every module's entries of one part, sorted by order number (stable).
template <class Entry>
std::vector<Entry> Ordered(const GameModules& modules, std::vector<Entry> GameModule::*part) {
  std::vector<Entry> all;
  for (const GameModule* module : modules) {
    const std::vector<Entry>& entries = module->*part;
    all.insert(all.end(), entries.begin(), entries.end());
  }
  // Entries with equal numbers keep module list order, then their order inside the module: 2 and 1
  // from one module and 1 from the next run as first module's 1, second module's 1, then 2.
  std::stable_sort(all.begin(), all.end(),
                   [](const Entry& a, const Entry& b) { return a.order < b.order; });
  return all;
}

void RunSteps(const GameModules& modules, std::vector<GameModule::Step> GameModule::*part) {
  for (const GameModule::Step& step : Ordered(modules, part)) step.run();
}

}  // namespace

void InstallLayoutTypes(const GameModules& modules) {
  // Filled locally first, so a callback that throws here stops the function before the shared
  // registry is changed.
  engine::LayoutRegistry game;
  for (const GameModule* module : modules) {
    if (module->layoutTypes) module->layoutTypes(game);
  }
  engine::LayoutRegistry::Shared().AddAll(game);
}

void RegisterScreens(const GameModules& modules, UIViewManager& views) {
  const std::vector<GameModule::Screen> screens = Ordered(modules, &GameModule::screens);
  // Sorting puts duplicates side by side, so comparing neighbours finds them: 3, 1, 3 becomes 1,
  // 3, 3 and throws at i = 2, before any screen is made.
  for (std::size_t i = 1; i < screens.size(); ++i) {
    if (screens[i].order == screens[i - 1].order) {
      throw std::logic_error("RegisterScreens: two screens in place " +
                             std::to_string(screens[i].order));
    }
  }
  for (const GameModule::Screen& screen : screens) views.RegisterView(screen.make());
}

void InstallModules(const GameModules& modules) {
  RunSteps(modules, &GameModule::install);
}

void StartModules(const GameModules& modules) {
  RunSteps(modules, &GameModule::start);
}

void SaveModules(const GameModules& modules) {
  for (const GameModule* module : modules) {
    if (module->save) module->save();
  }
}

void RegisterModuleState(const GameModules& modules) {
  for (const GameModule* module : modules) {
    for (const GameModule::Section& section : module->state) {
      engine::StateSnapshot::Register(section.name, section.write);
    }
  }
}
