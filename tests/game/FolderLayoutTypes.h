/*
 * Gathers the layout types of the core, economy and battle folders behind three functions that
 * each take just a registry, so a fixture can pass their addresses to InstallLayoutTypes. Each one
 * lists its folders' modules and hands them to a shared loop that runs their registrations. The
 * lists are kept by hand: a module left out here leaves its types unknown to tests that rely on
 * these functions.
 */
#pragma once
// The layout types of each folder family, for the folder tests' InstallLayoutTypes: its
// folders' modules' registrations, as the wiring installs them (app/GameWiring.cpp).
#include <initializer_list>

#include "game/battle/blocks/BlocksModule.h"
#include "game/battle/pickups/PickupsModule.h"
#include "game/battle/screens/BattleScreensModule.h"
#include "game/battle/shots/ShotsModule.h"
#include "game/core/GameModule.h"
#include "game/core/dev/DevModule.h"
#include "game/core/effects/EffectsModule.h"
#include "game/core/float/FloatModule.h"
#include "game/core/mask/MaskModule.h"
#include "game/core/scroll/ScrollModule.h"
#include "game/core/sprites/SpritesModule.h"
#include "game/core/ui/UiModule.h"
#include "game/core/widgets/WidgetsModule.h"
#include "game/economy/EconomyModule.h"
#include "game/economy/earning/EarningModule.h"
#include "game/economy/gift/GiftModule.h"
#include "game/economy/home/HomeModule.h"
#include "game/economy/popups/PopupsModule.h"

namespace folder_types {
// Takes pointers because an initializer_list cannot hold references. Modules register in the order
// listed.
inline void Register(engine::LayoutRegistry& registry,
                     std::initializer_list<const GameModule*> modules) {
  for (const GameModule* module : modules) {
    // The registration is optional: a module without layout types leaves it empty and is skipped.
    if (module->layoutTypes) module->layoutTypes(registry);
  }
}
}  // namespace folder_types

// Inline, as are the others, because several test sources include this header and would otherwise
// each define it.
inline void RegisterCoreLayoutComponents(engine::LayoutRegistry& registry) {
  folder_types::Register(registry, {&CoreUiModule(), &CoreDevModule(), &CoreEffectsModule(),
                                    &CoreFloatModule(), &CoreMaskModule(), &CoreScrollModule(),
                                    &CoreSpritesModule(), &CoreWidgetsModule()});
}

// Covers the economy folders alone; a test whose layouts also use core types must install the core
// function too, as BootBattle does.
inline void RegisterEconomyLayoutComponents(engine::LayoutRegistry& registry) {
  folder_types::Register(registry, {&EconomyModule(), &EconomyEarningModule(), &EconomyGiftModule(),
                                    &EconomyHomeModule(), &EconomyPopupsModule()});
}

// Can be installed without the economy types: the start-up test pairs it with the core ones only.
inline void RegisterBattleLayoutComponents(engine::LayoutRegistry& registry) {
  folder_types::Register(registry, {&BattleBlocksModule(), &BattleShotsModule(),
                                    &BattlePickupsModule(), &BattleScreensModule()});
}
