/*
 * Plugs the earning buffs and earning tips into the game through one GameModule: a layout hook, a
 * start step, a save step and a state writer. The buff hooks all go to the EarningBuffManager
 * singleton, so nothing is kept here beyond the static module.
 */
#include "game/economy/earning/EarningModule.h"

#include <nlohmann/json.hpp>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutRegistry.h"
#include "engine/ui/Text.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/earning/EarningTip.h"

namespace {

using namespace layout_types;

void RegisterEarningTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<PlaneEarningTip>(
      registry, "PlaneEarningTip", [](auto& tip, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "txtContent", tip.txtContent, "canvasGroup", tip.canvasGroup);
      });
  RegisterLayoutComponent<DefaultEarningTip>(registry, "DefaultEarningTip");
}

void WriteBuffs(json& state) {
  json buffs = json::array();
  // Without a manager the array stays empty, yet the key is still written, so a reader finds
  // "earningBuffs" either way.
  if (EarningBuffManager::HasInstance()) {
    for (const EarningBuff& buff : EarningBuffManager::Instance().buffs()) {
      // buffs() is the raw list: a buff whose end has passed still appears until CheckAndRemove
      // drops it.
      buffs.push_back(
          {{"buff", buff.GetBuff()}, {"end", buff.GetOverTime()}, {"type", buff.GetType()}});
    }
  }
  state["earningBuffs"] = buffs;
}

}  // namespace

const GameModule& EconomyEarningModule() {
  static const GameModule module{.folder = "game/economy/earning",
                                 .layoutTypes = &RegisterEarningTypes,
                                 .start = {{20, [] { EarningBuffManager::Instance().Recovery(); }}},
                                 .save = [] { EarningBuffManager::Instance().Save(); },
                                 .state = {{"buffs", &WriteBuffs}}};
  return module;
}
