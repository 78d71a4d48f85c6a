/*
 * Makes the widget classes available to layouts by name and offers that as one module record.
 * RegisterWidgetTypes pairs each type name with its class and, where there is data to fill, with a
 * function that reads the element's JSON properties. References to images, texts and the like are
 * bound through the context, while plain values are read straight from the JSON. Renaming a type
 * or property string breaks the layouts that use it.
 */
#include "game/core/widgets/WidgetsModule.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/GameModule.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/LoadingUIView.h"
#include "game/core/widgets/SliderButton.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/core/widgets/UIPagePoint.h"

namespace {

using namespace layout_types;

void RegisterWidgetTypes(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<ButtonWarp>(
      registry, "ButtonWarp", [](auto& c, const json& props, LayoutContext& ctx) {
        // Arguments after props go in pairs, a property name and then the member it fills, so a
        // new reference needs both.
        BindRefs(ctx, props, "btnClick", c.btnClick, "txtContent", c.txtContent, "imgContent",
                 c.imgContent, "imgEnable", c.imgEnable, "imgDisable", c.imgDisable);
      });
  RegisterLayoutComponent<UIButtonWithMultiple>(
      registry, "UIButtonWithMultiple", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnClick", c.btnClick, "imgContents", c.imgContents, "txtContents",
                 c.txtContents);
        // Awake shows only the face at this position; without the property that is face 0.
        c.initIndex = engine::ReadInt(props, "initIndex", 0);
      });
  // No property reader: the Actions are C++ functions, which JSON cannot carry, so code has to
  // assign them.
  RegisterLayoutComponent<CustomEventHandler>(registry, "CustomEventHandler");
  RegisterLayoutComponent<UIEventHandlerWithMultiple>(
      registry, "UIEventHandlerWithMultiple", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "imgContents", c.imgContents, "txtContents", c.txtContents);
      });
  RegisterLayoutComponent<UIImageWithText>(
      registry, "UIImageWithText", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "imgBg", c.imgBg, "txtConten", c.txtConten);
      });
  RegisterLayoutComponent<SliderButton>(registry, "SliderButton",
                                        [](auto& c, const json& props, LayoutContext& ctx) {
                                          BindRefs(ctx, props, "btnClick", c.btnClick, "sliderArea",
                                                   c.sliderArea, "txtContent", c.txtContent);
                                          c.openContent = engine::ReadString(props, "openContent");
                                          c.offContent = engine::ReadString(props, "offContent");
                                          // Stores the flag only; the slider and the text do not
                                          // follow until SetState is called.
                                          c.setIsOn(engine::ReadBool(props, "isOn", false));
                                        });
  RegisterLayoutComponent<UIPagePoint>(registry, "UIPagePoint",
                                       [](auto& c, const json& props, LayoutContext& ctx) {
                                         BindRef(ctx, props, "imgPoint", c.imgPoint);
                                       });
  RegisterLayoutComponent<CountDownComponent>(
      registry, "CountDownComponent", [](auto& c, const json& props, LayoutContext&) {
        // The member's present value is passed as the fallback, so the defaults stay in the class:
        // a paused, stepped countdown in scaled time with 1 second per step.
        c.duration = engine::ReadFloat(props, "duration", c.duration);
        c.isPause = engine::ReadBool(props, "isPause", c.isPause);
        c.isScale = engine::ReadBool(props, "isScale", c.isScale);
        c.isDuration = engine::ReadBool(props, "isDuration", c.isDuration);
      });
  RegisterLayoutComponent<LoadingUIView>(
      registry, "LoadingUIView", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "PrecentText", c.PrecentText, "PrecentSlider", c.PrecentSlider);
      });
}

}  // namespace

const GameModule& CoreWidgetsModule() {
  // Created on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const GameModule module{.folder = "game/core/widgets",
                                 .layoutTypes = &RegisterWidgetTypes};
  return module;
}
