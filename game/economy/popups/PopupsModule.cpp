/*
 * Describes this folder to the rest of the game as one GameModule: the function that registers its
 * layout types and a table pairing each screen number with the MakeScreen instance for that view.
 */
#include "game/economy/popups/PopupsModule.h"

#include "game/core/GameModule.h"
#include "game/economy/popups/NewPlaneView.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/PopupLayoutComponents.h"
#include "game/economy/popups/SelectView.h"
#include "game/economy/popups/ShopView.h"

const GameModule& EconomyPopupsModule() {
  // Built on the first call and shared by later ones, so the returned reference stays valid.
  static const GameModule module{.folder = "game/economy/popups",
                                 .layoutTypes = &RegisterPopupLayoutComponents,
                                 .screens = {{2, &MakeScreen<ShopView>},
                                             {4, &MakeScreen<NewPlaneView>},
                                             {16, &MakeScreen<SelectView>},
                                             {18, &MakeScreen<PlaneUpView>},
                                             {19, &MakeScreen<NewPlayerGuideView>}}};
  return module;
}
