#pragma once
/// GameModule: what one game folder adds to the game, written down in that folder (its
/// <Folder>Module.cpp) and listed by the wiring. Every part is optional:
///   layoutTypes  the folder's layout component types (InstallLayoutTypes)
///   screens      its screens, each with its place in the game's registration order
///   install      what it adds to the hub (proxies, commands, mediators), ordered
///   start        its start-up steps among every folder's daily managers, ordered
///   save         its part of the game's save of the managers, in list order
///   state        its sections of the state snapshot
/// The order numbers are shared by all folders: the lowest runs (or registers) first.
/// game/core/startup/GameModules.h runs a list of them.
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

namespace engine {
class LayoutRegistry;
}
class UIView;

struct GameModule {
  struct Screen {
    int order;
    std::unique_ptr<UIView> (*make)();
  };
  struct Step {
    int order;
    void (*run)();
  };
  struct Section {
    const char* name;
    void (*write)(nlohmann::json& state);
  };

  const char* folder = "";
  void (*layoutTypes)(engine::LayoutRegistry& registry) = nullptr;
  std::vector<Screen> screens{};
  std::vector<Step> install{};
  std::vector<Step> start{};
  void (*save)() = nullptr;
  std::vector<Section> state{};
};

/// A screen factory for GameModule::screens.
template <class View>
std::unique_ptr<UIView> MakeScreen() {
  return std::make_unique<View>();
}
