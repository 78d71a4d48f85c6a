/*
 * Builds the battle screens' module entry on the first call and returns a reference to that same
 * object afterwards. It holds function pointers only, one for the layout registration and one
 * MakeScreen per screen number, so filling the table creates no screen and registers no layout.
 */
#include "game/battle/screens/BattleScreensModule.h"

#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleGoldView.h"
#include "game/battle/screens/BattleScreenLayoutComponents.h"
#include "game/battle/screens/BattleView.h"
#include "game/battle/screens/ContinueView.h"
#include "game/battle/screens/PauseView.h"
#include "game/battle/screens/ResultView.h"
#include "game/core/GameModule.h"

const GameModule& BattleScreensModule() {
  static const GameModule module{
      .folder = "game/battle/screens",
      .layoutTypes = &RegisterBattleScreenLayoutComponents,
      .screens = {{10, &MakeScreen<ContinueView>},
                  {11, &MakeScreen<ResultView>},
                  {15, &MakeScreen<BattleView>},
                  {17, &MakeScreen<BattleGoldView>},
                  {20, &MakeScreen<PauseView>},
                  {27, &MakeScreen<BattleEndlessView>}},
  };
  return module;
}
