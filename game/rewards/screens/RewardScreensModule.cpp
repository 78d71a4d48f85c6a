/*
 * Describes this folder to the game as one constant GameModule: its path, the function that
 * registers its layout types, and a table of numbered screen factories. The table holds only
 * function addresses, so reading the module builds no screen and registers nothing by itself.
 */
#include "game/rewards/screens/RewardScreensModule.h"

#include "game/core/GameModule.h"
#include "game/rewards/screens/AirdropObj.h"
#include "game/rewards/screens/AirdropView.h"
#include "game/rewards/screens/GoldExchangeView.h"
#include "game/rewards/screens/GradeView.h"
#include "game/rewards/screens/LuckDrawView.h"
#include "game/rewards/screens/RewardScreenComponents.h"
#include "game/rewards/screens/RewardTipView.h"
#include "game/rewards/screens/SceneView.h"
#include "game/rewards/screens/SettingView.h"
#include "game/rewards/screens/SignInView.h"
#include "game/rewards/screens/SupplyCrateView.h"
#include "game/rewards/screens/VipView.h"

// The module is a function-local static: it is built on the first call, and every later call
// returns the same object, so a caller may keep the reference. A new screen needs its header
// included above and a row in this table, with a number that no other row uses; the rows stand in
// rising order.
const GameModule& RewardScreensModule() {
  static const GameModule module{.folder = "game/rewards/screens",
                                 .layoutTypes = &RegisterRewardsLayoutComponents,
                                 .screens = {{8, &MakeScreen<SupplyCrateView>},
                                             {12, &MakeScreen<GoldExchangeView>},
                                             {13, &MakeScreen<AirdropView>},
                                             {14, &MakeScreen<AirdropObj>},
                                             {21, &MakeScreen<SignInView>},
                                             {22, &MakeScreen<SettingView>},
                                             {23, &MakeScreen<LuckDrawView>},
                                             {24, &MakeScreen<VipView>},
                                             {25, &MakeScreen<SceneView>},
                                             {26, &MakeScreen<RewardTipView>},
                                             {28, &MakeScreen<GradeView>}}};
  return module;
}
