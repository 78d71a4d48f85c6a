#include "game/core/ui/CoreLayoutComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderComponents.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteSet.h"
#include "engine/scene/GameObject.h"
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

std::vector<engine::Sprite> ReadFrames(const json& props) {
  std::vector<engine::Sprite> frames;
  auto it = props.find("frames");
  if (it == props.end()) return frames;
  if (!it->is_array()) throw std::invalid_argument("property 'frames': not a list");
  for (const json& key : *it) {
    if (!key.is_string()) throw std::invalid_argument("property 'frames': not a sprite key");
    const engine::Sprite* sprite = engine::SpriteSets::Find(key.get<std::string>());
    frames.push_back(sprite ? *sprite : engine::Sprite{});
  }
  return frames;
}

void ReadEffect(EffectComponent& effect, const json& props) {
  effect.duration = engine::ReadFloat(props, "duration", effect.duration);
}

template <class T>
void RegisterAnimation(engine::LayoutRegistry& registry, const char* type) {
  registry.Register(type, [](engine::GameObject& object, const json& props) -> engine::Component* {
    auto& anim = object.AddComponent<T>();
    anim.framerate = engine::ReadInt(props, "framerate", anim.framerate);
    anim.ignoreTimeScale = engine::ReadBool(props, "ignoreTimeScale", anim.ignoreTimeScale);
    anim.loop = engine::ReadBool(props, "loop", anim.loop);
    anim.frameIndex = engine::ReadInt(props, "frameIndex", 0);
    anim.frames = ReadFrames(props);
    return &anim;
  });
}

void RegisterScreens(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "TipViewComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<TipViewComponent>();
        BindRef(ctx, props, "rectTranTip", c.rectTranTip);
        BindRef(ctx, props, "canvasGroupTip", c.canvasGroupTip);
        BindRef(ctx, props, "txtTip", c.txtTip);
        return &c;
      });
  registry.RegisterWithContext(
      "TestViewComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<TestViewComponent>();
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
        return &c;
      });
  registry.Register("LevelModEditorComponent",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<LevelModEditorComponent>();
                      c.levelSelete = engine::ReadInt(props, "levelSelete", 0);
                      c.levelModName = engine::ReadString(props, "levelModName");
                      return &c;
                    });
}

void RegisterEffects(engine::LayoutRegistry& registry) {
  registry.Register("EffectComponent",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& effect = object.AddComponent<EffectComponent>();
                      ReadEffect(effect, props);
                      return &effect;
                    });
  registry.RegisterWithContext(
      "ParticleEffectComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& effect = object.AddComponent<ParticleEffectComponent>();
        ReadEffect(effect, props);
        effect.order = engine::ReadInt(props, "order", 0);
        BindRefList(ctx, props, "particleRenderers", effect.particleRenderers);
        BindRefList(ctx, props, "changeColorParticles", effect.changeColorParticles);
        return &effect;
      });
  registry.Register("AnimatorEffectComponent",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& effect = object.AddComponent<AnimatorEffectComponent>();
                      ReadEffect(effect, props);
                      effect.order = engine::ReadInt(props, "order", 0);
                      effect.isParticleOrder = engine::ReadBool(props, "isParticleOrder", false);
                      return &effect;
                    });
  registry.RegisterWithContext(
      "ParticleSystemMask",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& mask = object.AddComponent<ParticleSystemMask>();
        BindRef(ctx, props, "_maskRectTran", mask._maskRectTran);
        BindRefList(ctx, props, "_particlesSystems", mask._particlesSystems);
        return &mask;
      });
}

void RegisterFloats(engine::LayoutRegistry& registry) {
  RegisterAnimation<SpriteAnimation>(registry, "SpriteAnimation");
  RegisterAnimation<SpriteUpdateAnimation>(registry, "SpriteUpdateAnimation");
  registry.RegisterWithContext(
      "FloatGold",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& gold = object.AddComponent<FloatGold>();
        BindRef(ctx, props, "sprAnim", gold.sprAnim);
        return &gold;
      });
  registry.Register("FloatDiamond",
                    [](engine::GameObject& object, const json&) -> engine::Component* {
                      return &object.AddComponent<FloatDiamond>();
                    });
}

void RegisterWidgets(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "ButtonWarp",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<ButtonWarp>();
        BindRef(ctx, props, "btnClick", c.btnClick);
        BindRef(ctx, props, "txtContent", c.txtContent);
        BindRef(ctx, props, "imgContent", c.imgContent);
        BindRef(ctx, props, "imgEnable", c.imgEnable);
        BindRef(ctx, props, "imgDisable", c.imgDisable);
        return &c;
      });
  registry.RegisterWithContext(
      "UIButtonWithMultiple",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIButtonWithMultiple>();
        BindRef(ctx, props, "btnClick", c.btnClick);
        BindRefList(ctx, props, "imgContents", c.imgContents);
        BindRefList(ctx, props, "txtContents", c.txtContents);
        c.initIndex = engine::ReadInt(props, "initIndex", 0);
        return &c;
      });
  registry.Register("CustomEventHandler",
                    [](engine::GameObject& object, const json&) -> engine::Component* {
                      return &object.AddComponent<CustomEventHandler>();
                    });
  registry.RegisterWithContext(
      "UIEventHandlerWithMultiple",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIEventHandlerWithMultiple>();
        BindRefList(ctx, props, "imgContents", c.imgContents);
        BindRefList(ctx, props, "txtContents", c.txtContents);
        return &c;
      });
  registry.RegisterWithContext(
      "UIImageWithText",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIImageWithText>();
        BindRef(ctx, props, "imgBg", c.imgBg);
        BindRef(ctx, props, "txtConten", c.txtConten);
        return &c;
      });
  registry.RegisterWithContext(
      "SliderButton",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<SliderButton>();
        BindRef(ctx, props, "btnClick", c.btnClick);
        BindRef(ctx, props, "sliderArea", c.sliderArea);
        BindRef(ctx, props, "txtContent", c.txtContent);
        c.openContent = engine::ReadString(props, "openContent");
        c.offContent = engine::ReadString(props, "offContent");
        c.setIsOn(engine::ReadBool(props, "isOn", false));
        return &c;
      });
  registry.RegisterWithContext(
      "UIPagePoint",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIPagePoint>();
        BindRef(ctx, props, "imgPoint", c.imgPoint);
        return &c;
      });
  registry.Register("CountDownComponent",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<CountDownComponent>();
                      c.duration = engine::ReadFloat(props, "duration", c.duration);
                      c.isPause = engine::ReadBool(props, "isPause", c.isPause);
                      c.isScale = engine::ReadBool(props, "isScale", c.isScale);
                      c.isDuration = engine::ReadBool(props, "isDuration", c.isDuration);
                      return &c;
                    });
  registry.RegisterWithContext(
      "LoadingUIView",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<LoadingUIView>();
        BindRef(ctx, props, "PrecentText", c.PrecentText);
        BindRef(ctx, props, "PrecentSlider", c.PrecentSlider);
        return &c;
      });
}

template <class T>
void RegisterCarousel(engine::LayoutRegistry& registry, const char* type) {
  registry.RegisterWithContext(
      type,
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<T>();
        c.scrollSpeed = engine::ReadFloat(props, "scrollSpeed", c.scrollSpeed);
        BindRef(ctx, props, "UIGrid", c.UIGrid);
        BindRef(ctx, props, "scrollRect", c.scrollRect);
        return &c;
      });
}

void RegisterScrolling(engine::LayoutRegistry& registry) {
  RegisterCarousel<UICenterOnChild>(registry, "UICenterOnChild");
  RegisterCarousel<UICenterOnChildWithPage>(registry, "UICenterOnChildWithPage");
  registry.RegisterWithContext(
      "UIScrollViewNevigation",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIScrollViewNevigation>();
        BindRef(ctx, props, "scrollRect", c.scrollRect);
        BindRef(ctx, props, "viewport", c.viewport);
        BindRef(ctx, props, "content", c.content);
        return &c;
      });
  registry.RegisterWithContext(
      "RawImageWidget",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<RawImageWidget>();
        BindRef(ctx, props, "rimgBg", c.rimgBg);
        c.speed = engine::ReadFloat(props, "speed", 0);
        c.speedUp = engine::ReadFloat(props, "speedUp", 1);
        return &c;
      });
  registry.RegisterWithContext(
      "UIBackgroundItem",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<UIBackgroundItem>();
        BindRefList(ctx, props, "trans", c.trans);
        BindRefList(ctx, props, "widgets", c.widgets);
        c.speeds = ReadFloats(props, "speeds");
        return &c;
      });
}

void RegisterMasks(engine::LayoutRegistry& registry) {
  registry.Register("MutiRect",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<MutiRect>();
                      c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
                      c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
                      return &c;
                    });
  registry.Register("RevertMask",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<RevertMask>();
                      c.SetSprite(engine::ReadString(props, "sprite"));
                      c.SetColor(engine::ReadColor(props, "color", c.GetColor()));
                      c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
                      return &c;
                    });
  registry.Register("EmptyImage",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<EmptyImage>();
                      c.SetRaycastTarget(engine::ReadBool(props, "raycastTarget", true));
                      return &c;
                    });
  registry.Register("Gradient",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<Gradient>();
                      c.topColor = engine::ReadColor(props, "topColor", c.topColor);
                      c.bottomColor = engine::ReadColor(props, "bottomColor", c.bottomColor);
                      return &c;
                    });
}

}  // namespace

void RegisterCoreLayoutComponents(engine::LayoutRegistry& registry) {
  if (!registry.Has("SpriteRenderer")) engine::RegisterRenderComponents(registry);
  RegisterScreens(registry);
  RegisterEffects(registry);
  RegisterFloats(registry);
  RegisterWidgets(registry);
  RegisterScrolling(registry);
  RegisterMasks(registry);
}
