/*
 * Connects type names used in layout data to C++ components, giving each name a small function
 * that copies JSON properties into a freshly added component. RegisterCoreLayoutComponents runs
 * one helper per group, and nothing is created until a layout is loaded and its factory runs.
 * Plain values are set at once, while node references are only noted and get resolved later, so
 * code in these functions can't use a bound reference yet. The quoted keys are the layout format:
 * a field can be renamed freely, but changing a key cuts off the layouts that use it.
 */
#include "game/core/ui/CoreLayoutComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/dev/LevelModEditorComponent.h"
#include "game/core/dev/TestViewComponent.h"
#include "game/core/effects/AnimatorEffectComponent.h"
#include "game/core/effects/ParticleEffectComponent.h"
#include "game/core/effects/ParticleSystemMask.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"
#include "game/core/mask/Gradient.h"
#include "game/core/mask/MutiRect.h"
#include "game/core/mask/RevertMask.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/core/scroll/UICenterOnChild.h"
#include "game/core/scroll/UIScrollViewNevigation.h"
#include "game/core/sprites/SpriteAnimation.h"
#include "game/core/ui/RegisterLayoutComponent.h"
#include "game/core/ui/TipViewComponent.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CountDownComponent.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/LoadingUIView.h"
#include "game/core/widgets/SliderButton.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/core/widgets/UIPagePoint.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

using engine::BindRef;
using engine::BindRefList;

// Reads an optional list of numbers. A missing key gives an empty list, but a key that is present
// must hold an array, so an explicit null throws. Integers and decimals are both accepted and
// stored as float: [1, 2.5] gives 1.0 and 2.5, while [1, "2"] throws at the second element and
// returns nothing.
std::vector<float> ReadFloats(const json& props, const char* key) {
  std::vector<float> values;
  auto it = props.find(key);
  if (it == props.end()) return values;
  if (!it->is_array())
    throw std::invalid_argument(std::string("property '") + key + "': not a list");
  for (const json& v : *it) {
    if (!v.is_number())
      throw std::invalid_argument(std::string("property '") + key + "': not a number");
    values.push_back(v.get<float>());
  }
  return values;
}

// Turns the "frames" list of sprite keys into sprites, copying each one out of the sprite sets. A
// missing list gives no frames; a value that isn't a list, or an element that isn't a string,
// throws.
std::vector<engine::Sprite> ReadFrames(const json& props) {
  std::vector<engine::Sprite> frames;
  auto it = props.find("frames");
  if (it == props.end()) return frames;
  if (!it->is_array()) throw std::invalid_argument("property 'frames': not a list");
  for (const json& key : *it) {
    if (!key.is_string()) throw std::invalid_argument("property 'frames': not a sprite key");
    const engine::Sprite* sprite = engine::SpriteSets::Find(key.get<std::string>());
    // An unknown key becomes a default Sprite instead of being skipped, so positions stay aligned
    // with the layout: with three keys and the second unknown, the third is still at index 2 and a
    // frameIndex of 2 still points to it.
    frames.push_back(sprite ? *sprite : engine::Sprite{});
  }
  return frames;
}

// The part shared by every effect type here. The current duration is passed as the fallback, so a
// layout that leaves it out keeps the value the component was constructed with. It takes the base
// class by reference, which lets the derived effects call it before reading their own properties.
void ReadEffect(EffectComponent& effect, const json& props) {
  effect.duration = engine::ReadFloat(props, "duration", effect.duration);
}

// One reader for both flip-book classes; T only has to offer these five fields. Framerate,
// ignoreTimeScale and loop fall back to the component's own defaults, whereas frameIndex falls
// back to a fixed 0, whatever the class sets.
template <class T>
void RegisterAnimation(engine::LayoutRegistry& registry, const char* type) {
  RegisterLayoutComponent<T>(registry, type, [](auto& anim, const json& props, LayoutContext&) {
    anim.framerate = engine::ReadInt(props, "framerate", anim.framerate);
    anim.ignoreTimeScale = engine::ReadBool(props, "ignoreTimeScale", anim.ignoreTimeScale);
    anim.loop = engine::ReadBool(props, "loop", anim.loop);
    anim.frameIndex = engine::ReadInt(props, "frameIndex", 0);
    anim.frames = ReadFrames(props);
  });
}

// Registers component types for layouts and constructs no views. It is a separate overload from
// the RegisterScreens that takes modules and a view manager; being in the unnamed namespace, it is
// visible only in this source file.
void RegisterScreens(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<TipViewComponent>(
      registry, "TipViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "rectTranTip", c.rectTranTip);
        BindRef(ctx, props, "canvasGroupTip", c.canvasGroupTip);
        BindRef(ctx, props, "txtTip", c.txtTip);
      });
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
        // The key is spelled as the field is, and layouts must use that same spelling to be read.
        c.levelSelete = engine::ReadInt(props, "levelSelete", 0);
        c.levelModName = engine::ReadString(props, "levelModName");
      });
}

void RegisterEffects(engine::LayoutRegistry& registry) {
  // The base effect is registered under its own name too, so a layout can use it directly when a
  // duration is all it needs.
  RegisterLayoutComponent<EffectComponent>(
      registry, "EffectComponent",
      [](auto& effect, const json& props, LayoutContext&) { ReadEffect(effect, props); });
  RegisterLayoutComponent<ParticleEffectComponent>(
      registry, "ParticleEffectComponent", [](auto& effect, const json& props, LayoutContext& ctx) {
        ReadEffect(effect, props);
        // Unlike duration, order falls back to a fixed 0, so a default set in the class would be
        // overwritten here.
        effect.order = engine::ReadInt(props, "order", 0);
        BindRefList(ctx, props, "particleRenderers", effect.particleRenderers);
        BindRefList(ctx, props, "changeColorParticles", effect.changeColorParticles);
      });
  RegisterLayoutComponent<AnimatorEffectComponent>(
      registry, "AnimatorEffectComponent", [](auto& effect, const json& props, LayoutContext&) {
        ReadEffect(effect, props);
        effect.order = engine::ReadInt(props, "order", 0);
        effect.isParticleOrder = engine::ReadBool(props, "isParticleOrder", false);
      });
  RegisterLayoutComponent<ParticleSystemMask>(
      registry, "ParticleSystemMask", [](auto& mask, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "_maskRectTran", mask._maskRectTran);
        // The leading underscores in these two keys are part of the layout format.
        BindRefList(ctx, props, "_particlesSystems", mask._particlesSystems);
      });
}

void RegisterFloats(engine::LayoutRegistry& registry) {
  RegisterAnimation<SpriteAnimation>(registry, "SpriteAnimation");
  RegisterAnimation<SpriteUpdateAnimation>(registry, "SpriteUpdateAnimation");
  RegisterLayoutComponent<FloatGold>(registry, "FloatGold",
                                     [](auto& gold, const json& props, LayoutContext& ctx) {
                                       BindRef(ctx, props, "sprAnim", gold.sprAnim);
                                     });
  // Uses the overload without a bind function: the component is added with its defaults, and
  // properties written in the layout for it are ignored.
  RegisterLayoutComponent<FloatDiamond>(registry, "FloatDiamond");
}

void RegisterWidgets(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<ButtonWarp>(registry, "ButtonWarp",
                                      [](auto& c, const json& props, LayoutContext& ctx) {
                                        BindRef(ctx, props, "btnClick", c.btnClick);
                                        BindRef(ctx, props, "txtContent", c.txtContent);
                                        BindRef(ctx, props, "imgContent", c.imgContent);
                                        BindRef(ctx, props, "imgEnable", c.imgEnable);
                                        BindRef(ctx, props, "imgDisable", c.imgDisable);
                                      });
  // Contents are lists here, where ButtonWarp has one reference for each, so a layout gives arrays
  // of node paths for images and texts. A layout without initIndex starts from 0.
  RegisterLayoutComponent<UIButtonWithMultiple>(
      registry, "UIButtonWithMultiple", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnClick", c.btnClick);
        BindRefList(ctx, props, "imgContents", c.imgContents);
        BindRefList(ctx, props, "txtContents", c.txtContents);
        c.initIndex = engine::ReadInt(props, "initIndex", 0);
      });
  RegisterLayoutComponent<CustomEventHandler>(registry, "CustomEventHandler");
  RegisterLayoutComponent<UIEventHandlerWithMultiple>(
      registry, "UIEventHandlerWithMultiple", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefList(ctx, props, "imgContents", c.imgContents);
        BindRefList(ctx, props, "txtContents", c.txtContents);
      });
  RegisterLayoutComponent<UIImageWithText>(registry, "UIImageWithText",
                                           [](auto& c, const json& props, LayoutContext& ctx) {
                                             BindRef(ctx, props, "imgBg", c.imgBg);
                                             // This key lacks its final t, and layouts have to
                                             // match it.
                                             BindRef(ctx, props, "txtConten", c.txtConten);
                                           });
  RegisterLayoutComponent<SliderButton>(registry, "SliderButton",
                                        [](auto& c, const json& props, LayoutContext& ctx) {
                                          BindRef(ctx, props, "btnClick", c.btnClick);
                                          BindRef(ctx, props, "sliderArea", c.sliderArea);
                                          BindRef(ctx, props, "txtContent", c.txtContent);
                                          c.openContent = engine::ReadString(props, "openContent");
                                          c.offContent = engine::ReadString(props, "offContent");
                                          // The state goes through the setter instead of a plain
                                          // field, and comes after both texts so that they already
                                          // hold their layout values when it runs. The button,
                                          // slider area and text references bound above are not
                                          // resolved at this point, so setIsOn has to work without
                                          // them.
                                          c.setIsOn(engine::ReadBool(props, "isOn", false));
                                        });
  RegisterLayoutComponent<UIPagePoint>(registry, "UIPagePoint",
                                       [](auto& c, const json& props, LayoutContext& ctx) {
                                         BindRef(ctx, props, "imgPoint", c.imgPoint);
                                       });
  // Each fallback is the component's own current value, so a layout lists just what differs: one
  // that gives only a duration of 30 leaves isPause, isScale and isDuration as the class set them.
  RegisterLayoutComponent<CountDownComponent>(
      registry, "CountDownComponent", [](auto& c, const json& props, LayoutContext&) {
        c.duration = engine::ReadFloat(props, "duration", c.duration);
        c.isPause = engine::ReadBool(props, "isPause", c.isPause);
        c.isScale = engine::ReadBool(props, "isScale", c.isScale);
        c.isDuration = engine::ReadBool(props, "isDuration", c.isDuration);
      });
  RegisterLayoutComponent<LoadingUIView>(registry, "LoadingUIView",
                                         [](auto& c, const json& props, LayoutContext& ctx) {
                                           BindRef(ctx, props, "PrecentText", c.PrecentText);
                                           BindRef(ctx, props, "PrecentSlider", c.PrecentSlider);
                                         });
}

// Shared by the two centring scroll classes, which need the same three properties. T must have
// scrollSpeed, UIGrid and scrollRect; a property added here reaches both types, and one meant for
// a single class needs its own registration.
template <class T>
void RegisterCarousel(engine::LayoutRegistry& registry, const char* type) {
  RegisterLayoutComponent<T>(registry, type, [](auto& c, const json& props, LayoutContext& ctx) {
    c.scrollSpeed = engine::ReadFloat(props, "scrollSpeed", c.scrollSpeed);
    BindRef(ctx, props, "UIGrid", c.UIGrid);
    BindRef(ctx, props, "scrollRect", c.scrollRect);
  });
}

void RegisterScrolling(engine::LayoutRegistry& registry) {
  RegisterCarousel<UICenterOnChild>(registry, "UICenterOnChild");
  RegisterCarousel<UICenterOnChildWithPage>(registry, "UICenterOnChildWithPage");
  RegisterLayoutComponent<UIScrollViewNevigation>(
      registry, "UIScrollViewNevigation", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "scrollRect", c.scrollRect);
        BindRef(ctx, props, "viewport", c.viewport);
        BindRef(ctx, props, "content", c.content);
      });
  RegisterLayoutComponent<RawImageWidget>(registry, "RawImageWidget",
                                          [](auto& c, const json& props, LayoutContext& ctx) {
                                            BindRef(ctx, props, "rimgBg", c.rimgBg);
                                            // These fallbacks are constants, 0 for speed and 1 for
                                            // speedUp, and replace whatever the class initialises
                                            // them to.
                                            c.speed = engine::ReadFloat(props, "speed", 0);
                                            c.speedUp = engine::ReadFloat(props, "speedUp", 1);
                                          });
  RegisterLayoutComponent<UIBackgroundItem>(registry, "UIBackgroundItem",
                                            [](auto& c, const json& props, LayoutContext& ctx) {
                                              BindRefList(ctx, props, "trans", c.trans);
                                              BindRefList(ctx, props, "widgets", c.widgets);
                                              // The numbers are ready as soon as this returns,
                                              // while trans and widgets are filled in when the
                                              // node paths are resolved. A layout without speeds
                                              // leaves this list empty.
                                              c.speeds = ReadFloats(props, "speeds");
                                            });
}

// The mask graphics are set through setters instead of fields, and raycastTarget falls back to
// true for the three types that read it, so a layout must write false to turn it off. Gradient has
// no such property and takes just its two colours.
void RegisterMasks(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<MutiRect>(
      registry, "MutiRect", [](auto& c, const json& props, LayoutContext&) {
        // The current colour is the fallback, so without the property the setter is still called
        // but with the colour already there.
        c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<RevertMask>(
      registry, "RevertMask", [](auto& c, const json& props, LayoutContext&) {
        // The setter runs even when the layout names no sprite, so RevertMask must accept what
        // ReadString returns for a missing key.
        c.SetSprite(engine::ReadString(props, "sprite"));
        c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<EmptyImage>(
      registry, "EmptyImage", [](auto& c, const json& props, LayoutContext&) {
        c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
      });
  RegisterLayoutComponent<Gradient>(
      registry, "Gradient", [](auto& c, const json& props, LayoutContext&) {
        c.topColor = engine::ReadColor(props, "topColor", c.topColor);
        c.bottomColor = engine::ReadColor(props, "bottomColor", c.bottomColor);
      });
}

}  // namespace

// The type names in these groups are all different, so no registration replaces another and the
// order of the calls doesn't matter. That stops being true if a name is repeated in a second
// group: the later call would then win without an error.
void RegisterCoreLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterScreens(registry);
  RegisterEffects(registry);
  RegisterFloats(registry);
  RegisterWidgets(registry);
  RegisterScrolling(registry);
  RegisterMasks(registry);
}
