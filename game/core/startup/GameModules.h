#pragma once
/// Runs a list of GameModule records (GameModule.h), each part across every folder: the
/// layout types into one registry, the screens by their order numbers, the hub's
/// installs and the start-up steps by theirs, the saves in list order, the snapshot's
/// sections. The wiring lists the game's folders; a test lists the folders it shows.
#include <initializer_list>
#include <vector>

struct GameModule;
class UIViewManager;

using GameModules = std::vector<const GameModule*>;

/// Every module's layout types (InstallLayoutTypes: a type two modules register throws).
void InstallLayoutTypes(const GameModules& modules);
/// Every module's screens, constructed and registered lowest order first. Two screens
/// with one order number throw std::logic_error.
void RegisterScreens(const GameModules& modules, UIViewManager& views);
/// Every module's hub installs, lowest order first.
void InstallModules(const GameModules& modules);
/// Every module's start-up steps, lowest order first.
void StartModules(const GameModules& modules);
/// Every module's save, in list order.
void SaveModules(const GameModules& modules);
/// Every module's sections, registered with engine::StateSnapshot.
void RegisterModuleState(const GameModules& modules);
