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
        BindRef(ctx, props, "btnEnter", c.btnEnter);
        BindRef(ctx, props, "txtVersions", c.txtVersions);
        BindRef(ctx, props, "objMain", c.objMain);
        BindRef(ctx, props, "btnLevel", c.btnLevel);
        BindRef(ctx, props, "btnMainEnter", c.btnMainEnter);
        BindRef(ctx, props, "btnMainClose", c.btnMainClose);
        BindRef(ctx, props, "objLevel", c.objLevel);
        BindRef(ctx, props, "btnLevelEnter", c.btnLevelEnter);
        BindRef(ctx, props, "btnLevelClose", c.btnLevelClose);
        BindRef(ctx, props, "inputFieldLevel", c.inputFieldLevel);
        BindRef(ctx, props, "inputFieldGold", c.inputFieldGold);
        BindRef(ctx, props, "inputFieldDiamond", c.inputFieldDiamond);
      });
  RegisterLayoutComponent<LevelModEditorComponent>(
      registry, "LevelModEditorComponent", [](auto& c, const json& props, LayoutContext&) {
        c.levelSelete = engine::ReadInt(props, "levelSelete", 0);
        c.levelModName = engine::ReadString(props, "levelModName");
      });
}

}  // namespace

const GameModule& CoreDevModule() {
  static const GameModule module{.folder = "game/core/dev", .layoutTypes = &RegisterDevTypes};
  return module;
}
