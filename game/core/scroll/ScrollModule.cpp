/*
 * Connects the scrolling widgets to the layout system. For each type name a reader fills the
 * component's numbers and references from the layout's properties; the two carousels share one
 * reader. The module record hands the registering function to the game.
 */
#include "game/core/scroll/ScrollModule.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/core/scroll/UICenterOnChild.h"
#include "game/core/scroll/UIScrollViewNevigation.h"

namespace {

using namespace layout_types;

// Reads a list of numbers in layout order. The order matters to UIBackgroundItem, which matches
// speeds to items by index.
std::vector<float> ReadFloats(const json& props, const char* key) {
  std::vector<float> values;
  auto it = props.find(key);
  // A missing key is allowed and gives an empty list; a value of the wrong kind throws instead,
  // with the key named in the message.
  if (it == props.end()) return values;
  if (!it->is_array())
    throw std::invalid_argument(std::string("property '") + key + "': not a list");
  for (const json& v : *it) {
    // One bad element rejects the whole list, so [1, "a"] throws rather than returning a shorter
    // list whose later entries would belong to the wrong items.
    if (!v.is_number())
      throw std::invalid_argument(std::string("property '") + key + "': not a number");
    values.push_back(v.get<float>());
  }
  return values;
}

// Works for a component that has scrollSpeed, UIGrid and scrollRect under these names; a missing
// one fails to compile.
template <class T>
void RegisterCarousel(engine::LayoutRegistry& registry, const char* type) {
  RegisterLayoutComponent<T>(registry, type, [](auto& c, const json& props, LayoutContext& ctx) {
    // The component's own value is the fallback, so its default speed is set in the class and not
    // here.
    c.scrollSpeed = engine::ReadFloat(props, "scrollSpeed", c.scrollSpeed);
    BindRefs(ctx, props, "UIGrid", c.UIGrid, "scrollRect", c.scrollRect);
  });
}

void RegisterScrollTypes(engine::LayoutRegistry& registry) {
  RegisterCarousel<UICenterOnChild>(registry, "UICenterOnChild");
  RegisterCarousel<UICenterOnChildWithPage>(registry, "UICenterOnChildWithPage");
  RegisterLayoutComponent<UIScrollViewNevigation>(
      registry, "UIScrollViewNevigation", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "scrollRect", c.scrollRect, "viewport", c.viewport, "content",
                 c.content);
      });
  RegisterLayoutComponent<RawImageWidget>(registry, "RawImageWidget",
                                          [](auto& c, const json& props, LayoutContext& ctx) {
                                            BindRef(ctx, props, "rimgBg", c.rimgBg);
                                            c.speed = engine::ReadFloat(props, "speed", 0);
                                            // The fallback of 1 leaves `speed` unscaled.
                                            c.speedUp = engine::ReadFloat(props, "speedUp", 1);
                                          });
  RegisterLayoutComponent<UIBackgroundItem>(
      registry, "UIBackgroundItem", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "trans", c.trans, "widgets", c.widgets);
        // A layout without "speeds" leaves the list empty, and the items then do not drift.
        c.speeds = ReadFloats(props, "speeds");
      });
}

}  // namespace

const GameModule& CoreScrollModule() {
  static const GameModule module{.folder = "game/core/scroll", .layoutTypes = &RegisterScrollTypes};
  return module;
}
