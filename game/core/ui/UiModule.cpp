/*
 * Packs the toast screen's layout type, its factory and a snapshot writer into one constant module
 * record. The record holds function addresses, so building it registers nothing; that work runs
 * when a caller invokes them.
 */
#include "game/core/ui/UiModule.h"

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/TipViewComponent.h"
#include "game/core/ui/UIViewManager.h"

namespace {

using namespace layout_types;

void RegisterUiTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<TipViewComponent>(
      registry, "TipViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "rectTranTip", c.rectTranTip, "canvasGroupTip", c.canvasGroupTip,
                 "txtTip", c.txtTip);
      });
}

void WriteScreens(json& state) {
  // Instance() would construct the manager, which fits the camera, so a snapshot taken before
  // start-up asks HasInstance() first and writes an empty list instead.
  state["screens"] = UIViewManager::HasInstance() ? UIViewManager::Instance().ShownViewNames()
                                                  : std::vector<std::string>{};
}

}  // namespace

const GameModule& CoreUiModule() {
  static const GameModule module{.folder = "game/core/ui",
                                 .layoutTypes = &RegisterUiTypes,
                                 .screens = {{6, &MakeScreen<TipView>}},
                                 .state = {{"screens", &WriteScreens}}};
  return module;
}
