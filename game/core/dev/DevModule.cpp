/*
 * Connects the developer panel's components to the layout loader. Each registration pairs a type
 * name with a reader that fills a new component from its JSON props, either by copying values or
 * by binding references to other scene objects. Asking for the module registers nothing: the
 * record carries the registering function as a pointer, and the types exist once that function is
 * called with a registry.
 */
#include "game/core/dev/DevModule.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/dev/LevelModEditorComponent.h"
#include "game/core/dev/TestViewComponent.h"

namespace {

using namespace layout_types;

void RegisterDevTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<TestViewComponent>(
      registry, "TestViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnEnter", c.btnEnter, "txtVersions", c.txtVersions, "objMain",
                 c.objMain, "btnLevel", c.btnLevel, "btnMainEnter", c.btnMainEnter, "btnMainClose",
                 c.btnMainClose, "objLevel", c.objLevel, "btnLevelEnter", c.btnLevelEnter,
                 "btnLevelClose", c.btnLevelClose, "inputFieldLevel", c.inputFieldLevel,
                 "inputFieldGold", c.inputFieldGold, "inputFieldDiamond", c.inputFieldDiamond);
      });
  RegisterLayoutComponent<LevelModEditorComponent>(
      registry, "LevelModEditorComponent", [](auto& c, const json& props, LayoutContext&) {
        c.levelSelete = engine::ReadInt(props, "levelSelete", 0);
        c.levelModName = engine::ReadString(props, "levelModName");
      });
}

}  // namespace

// The record is a function-local static, so it is built on the first call and every caller shares
// the same one.
const GameModule& CoreDevModule() {
  static const GameModule module{.folder = "game/core/dev", .layoutTypes = &RegisterDevTypes};
  return module;
}
