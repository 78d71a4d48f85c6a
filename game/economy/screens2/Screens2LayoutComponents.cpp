/*
 * Teaches the layout registry how to build the components that the shop, aircraft and guide
 * layouts name. Each entry pairs a type name with a factory that adds the component to the object
 * being built and binds its members from the layout's properties. The Register functions below
 * each add one group, and RegisterScreens2LayoutComponents runs them all. The views call
 * EnsureScreens2LayoutComponents before they create a layout, so the names are known by the time
 * it is read.
 */
#include "game/economy/screens2/Screens2LayoutComponents.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/economy/screens2/GuideMask.h"
#include "game/economy/screens2/NewPlaneViewComponent.h"
#include "game/economy/screens2/NewPlayerGuideViewComponent.h"
#include "game/economy/screens2/PlaneUpComponent.h"
#include "game/economy/screens2/SelectViewComonent.h"
#include "game/economy/screens2/ShopViewComponent.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

// Binds each listed member by the property of the same name.
#define SCREENS2_BIND(field) engine::BindRef(ctx, props, #field, c.field)

// The popup and its rows are separate entries, because a row's component sits on its own object
// and binds its own members.
void RegisterShop(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "ShopViewComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<ShopViewComponent>();
        // The macro expects locals named ctx, props and c. This line becomes BindRef(ctx, props,
        // "btnClose", c.btnClose), so renaming the member also changes the property looked up, and
        // the layouts have to follow.
        SCREENS2_BIND(btnClose);
        SCREENS2_BIND(objPlane);
        SCREENS2_BIND(objOther);
        SCREENS2_BIND(tranPlaneParent);
        SCREENS2_BIND(tranOtherParent);
        SCREENS2_BIND(txtTitle);
        // AddComponent returned a reference to the component on the object, so the address stays
        // good after the factory returns.
        return &c;
      });
  // A bound member needs a line here: one added to the class alone is not filled from the layout
  // by this factory.
  registry.RegisterWithContext(
      "ShopPlaneItem",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<ShopPlaneItem>();
        SCREENS2_BIND(imgIcon);
        SCREENS2_BIND(txtName);
        SCREENS2_BIND(txtLevel);
        SCREENS2_BIND(txtEarning);
        SCREENS2_BIND(btnBuyGold);
        SCREENS2_BIND(btnBuyDiamond);
        SCREENS2_BIND(btnBuyAds);
        SCREENS2_BIND(btnLock);
        SCREENS2_BIND(btnLock2);
        SCREENS2_BIND(imgLockPlane);
        SCREENS2_BIND(txtLockPlane);
        SCREENS2_BIND(imgPropertyFire);
        SCREENS2_BIND(imgPropertySpeed);
        SCREENS2_BIND(imgPropertyGold);
        SCREENS2_BIND(imgPropertyMax);
        SCREENS2_BIND(txtPropertyFire);
        SCREENS2_BIND(txtPropertySpeed);
        SCREENS2_BIND(txtPropertyGold);
        SCREENS2_BIND(txtAds);
        SCREENS2_BIND(txtAdsAni);
        SCREENS2_BIND(imgDiscount);
        return &c;
      });
}

// The key string and the class name are separate: layouts find the factory by the string, spelled
// "SelectViewComonent" here, so correcting the spelling of one does not carry over to the other.
void RegisterSelect(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "SelectViewComonent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<SelectViewComonent>();
        SCREENS2_BIND(close);
        SCREENS2_BIND(CenterOnChild);
        SCREENS2_BIND(item);
        SCREENS2_BIND(none1);
        SCREENS2_BIND(none2);
        SCREENS2_BIND(btnSelect);
        SCREENS2_BIND(btnUsed);
        SCREENS2_BIND(txtBtn);
        SCREENS2_BIND(txtBtnSelect);
        SCREENS2_BIND(propertyFire);
        SCREENS2_BIND(propertySpeed);
        SCREENS2_BIND(propertyGold);
        SCREENS2_BIND(txtTitle);
        SCREENS2_BIND(txtPlane);
        SCREENS2_BIND(txtLevel);
        SCREENS2_BIND(txtDetail);
        SCREENS2_BIND(txtPropertyFire);
        SCREENS2_BIND(txtPropertySpeed);
        SCREENS2_BIND(txtPropertyGold);
        SCREENS2_BIND(txtBottomDetail);
        return &c;
      });
  // Plain Register is enough where nothing is bound: the factory ignores the properties and needs
  // no LayoutContext.
  registry.Register("SelectItemComponent",
                    [](engine::GameObject& object, const json&) -> engine::Component* {
                      return &object.AddComponent<SelectItemComponent>();
                    });
}

// Covers two components: the new aircraft popup's and the one PlaneUpView looks up on its root.
void RegisterNewPlane(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "NewPlaneViewComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<NewPlaneViewComponent>();
        SCREENS2_BIND(Title);
        SCREENS2_BIND(planenew_txt);
        SCREENS2_BIND(planenext);
        SCREENS2_BIND(planenext_nextTxt);
        SCREENS2_BIND(hecheng_01);
        SCREENS2_BIND(plane_1);
        SCREENS2_BIND(plane_2);
        SCREENS2_BIND(plane_new);
        SCREENS2_BIND(close);
        SCREENS2_BIND(btnCloseBottom);
        SCREENS2_BIND(txtCloseBottom);
        SCREENS2_BIND(place);
        SCREENS2_BIND(txtPlace);
        return &c;
      });
  // PlaneUpView::OnInit asks the root for exactly this type, so the layout has to name this key on
  // its root object.
  registry.RegisterWithContext(
      "PlaneUpComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<PlaneUpComponent>();
        SCREENS2_BIND(close);
        SCREENS2_BIND(ads);
        SCREENS2_BIND(txtTitle);
        SCREENS2_BIND(txtNext);
        SCREENS2_BIND(imgNext);
        SCREENS2_BIND(txtCur);
        SCREENS2_BIND(imgCur);
        SCREENS2_BIND(imgBg);
        SCREENS2_BIND(txtAds);
        SCREENS2_BIND(txtAdsAnim);
        return &c;
      });
}

// Registers the guide's root component, its GuideConfig entries and the mask, which hold
// references rather than building one another.
void RegisterGuide(engine::LayoutRegistry& registry) {
  registry.RegisterWithContext(
      "NewPlayerGuideViewComponent",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<NewPlayerGuideViewComponent>();
        // List members go through BindRefList with the property name written out, since
        // SCREENS2_BIND handles single references only. Here a renamed member does not change the
        // property name.
        engine::BindRefList(ctx, props, "GuideDownCustomEventHandler", c.GuideDownCustomEventHandler);
        engine::BindRefList(ctx, props, "GuideObjects", c.GuideObjects);
        engine::BindRefList(ctx, props, "FingerIconTransforms", c.FingerIconTransforms);
        SCREENS2_BIND(GuideMaskComponent);
        SCREENS2_BIND(txt_tip1);
        SCREENS2_BIND(txt_tip2);
        SCREENS2_BIND(txt_tip3);
        return &c;
      });
  registry.Register("GuideConfig",
                    [](engine::GameObject& object, const json&) -> engine::Component* {
                      return &object.AddComponent<GuideConfig>();
                    });
  // The mask mixes both kinds of binding: two lists by written name and one single reference
  // through the macro.
  registry.RegisterWithContext(
      "GuideMask",
      [](engine::GameObject& object, const json& props, LayoutContext& ctx) -> engine::Component* {
        auto& c = object.AddComponent<GuideMask>();
        engine::BindRefList(ctx, props, "Guides", c.Guides);
        engine::BindRefList(ctx, props, "Bands", c.Bands);
        SCREENS2_BIND(MMutiRect);
        return &c;
      });
}

#undef SCREENS2_BIND

}  // namespace

// The order of the groups matters to no factory, but all four have to run, because
// EnsureScreens2LayoutComponents checks for one name and takes it as proof of the whole set.
void RegisterScreens2LayoutComponents(engine::LayoutRegistry& registry) {
  RegisterShop(registry);
  RegisterSelect(registry);
  RegisterNewPlane(registry);
  RegisterGuide(registry);
}

void EnsureScreens2LayoutComponents() {
  engine::LayoutRegistry& registry = engine::LayoutRegistry::Shared();
  // "ShopViewComponent" stands for the full set, so the first view to load registers everything
  // and later calls do nothing. Registering that name on the shared registry by itself would make
  // this skip the other components.
  if (!registry.Has("ShopViewComponent")) RegisterScreens2LayoutComponents(registry);
}
