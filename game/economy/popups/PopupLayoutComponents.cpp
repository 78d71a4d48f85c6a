/*
 * Teaches the layout registry the component types that the popup screens use. Each registration
 * pairs a type name with a C++ class and, where the class holds references, a binder that fills
 * them from the layout's properties. The helpers group the types by screen, and one public
 * function runs them all on the registry it is given. Layouts using these types need that call to
 * come first.
 */
#include "game/economy/popups/PopupLayoutComponents.h"

#include <nlohmann/json.hpp>

#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/economy/popups/GuideMask.h"
#include "game/economy/popups/NewPlaneViewComponent.h"
#include "game/economy/popups/NewPlayerGuideViewComponent.h"
#include "game/economy/popups/PlaneUpComponent.h"
#include "game/economy/popups/SelectViewComonent.h"
#include "game/economy/popups/ShopViewComponent.h"

namespace {

using namespace layout_types;

void RegisterShop(engine::LayoutRegistry& registry) {
  // The arguments after props come in pairs, a property name and then the field it fills. The
  // compiler checks the field but not the text, so a mistyped name still builds and simply no
  // longer matches the layout. Renaming a property means changing the layout data along with it.
  RegisterLayoutComponent<ShopViewComponent>(
      registry, "ShopViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnClose", c.btnClose, "objPlane", c.objPlane, "objOther", c.objOther,
                 "tranPlaneParent", c.tranPlaneParent, "tranOtherParent", c.tranOtherParent,
                 "txtTitle", c.txtTitle);
      });
  // The shop's item is a type of its own, with its own properties, so its references are bound
  // apart from those of the screen around it.
  RegisterLayoutComponent<ShopPlaneItem>(
      registry, "ShopPlaneItem", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "imgIcon", c.imgIcon, "txtName", c.txtName, "txtLevel", c.txtLevel,
                 "txtEarning", c.txtEarning, "btnBuyGold", c.btnBuyGold, "btnBuyDiamond",
                 c.btnBuyDiamond, "btnBuyAds", c.btnBuyAds, "btnLock", c.btnLock, "btnLock2",
                 c.btnLock2, "imgLockPlane", c.imgLockPlane, "txtLockPlane", c.txtLockPlane,
                 "imgPropertyFire", c.imgPropertyFire, "imgPropertySpeed", c.imgPropertySpeed,
                 "imgPropertyGold", c.imgPropertyGold, "imgPropertyMax", c.imgPropertyMax,
                 "txtPropertyFire", c.txtPropertyFire, "txtPropertySpeed", c.txtPropertySpeed,
                 "txtPropertyGold", c.txtPropertyGold, "txtAds", c.txtAds, "txtAdsAni", c.txtAdsAni,
                 "imgDiscount", c.imgDiscount);
      });
}

void RegisterSelect(engine::LayoutRegistry& registry) {
  // The type name is spelled exactly as the class is. It is the key that layouts use, so
  // correcting the spelling here alone would break the match.
  RegisterLayoutComponent<SelectViewComonent>(
      registry, "SelectViewComonent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "close", c.close, "CenterOnChild", c.CenterOnChild, "item", c.item,
                 "none1", c.none1, "none2", c.none2, "btnSelect", c.btnSelect, "btnUsed", c.btnUsed,
                 "txtBtn", c.txtBtn, "txtBtnSelect", c.txtBtnSelect, "propertyFire", c.propertyFire,
                 "propertySpeed", c.propertySpeed, "propertyGold", c.propertyGold, "txtTitle",
                 c.txtTitle, "txtPlane", c.txtPlane, "txtLevel", c.txtLevel, "txtDetail",
                 c.txtDetail, "txtPropertyFire", c.txtPropertyFire, "txtPropertySpeed",
                 c.txtPropertySpeed, "txtPropertyGold", c.txtPropertyGold, "txtBottomDetail",
                 c.txtBottomDetail);
      });
  // No binder is passed, as this type takes no reference properties from the layout.
  RegisterLayoutComponent<SelectItemComponent>(registry, "SelectItemComponent");
}

void RegisterNewPlane(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<NewPlaneViewComponent>(
      registry, "NewPlaneViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // Property names match the field names letter for letter, including the mixed case and
        // underscores, which makes a swapped pair easy to spot.
        BindRefs(ctx, props, "Title", c.Title, "planenew_txt", c.planenew_txt, "planenext",
                 c.planenext, "planenext_nextTxt", c.planenext_nextTxt, "hecheng_01", c.hecheng_01,
                 "plane_1", c.plane_1, "plane_2", c.plane_2, "plane_new", c.plane_new, "close",
                 c.close, "btnCloseBottom", c.btnCloseBottom, "txtCloseBottom", c.txtCloseBottom,
                 "place", c.place, "txtPlace", c.txtPlace);
      });
  // The upgrade offer is registered along with the new-aircraft screen, though it is a separate
  // layout with its own component.
  RegisterLayoutComponent<PlaneUpComponent>(
      registry, "PlaneUpComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "close", c.close, "ads", c.ads, "txtTitle", c.txtTitle, "txtNext",
                 c.txtNext, "imgNext", c.imgNext, "txtCur", c.txtCur, "imgCur", c.imgCur, "imgBg",
                 c.imgBg, "txtAds", c.txtAds, "txtAdsAnim", c.txtAdsAnim);
      });
}

void RegisterGuide(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<NewPlayerGuideViewComponent>(
      registry, "NewPlayerGuideViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The first three properties are lists, the rest single references. The mediator uses the
        // step number as the index into each list, so the order of the paths in the layout
        // matters: buy first, then merge, then start. A path out of place would pair one step's
        // finger with another step's target.
        BindRefs(ctx, props, "GuideDownCustomEventHandler", c.GuideDownCustomEventHandler,
                 "GuideObjects", c.GuideObjects, "FingerIconTransforms", c.FingerIconTransforms,
                 "GuideMaskComponent", c.GuideMaskComponent, "txt_tip1", c.txt_tip1, "txt_tip2",
                 c.txt_tip2, "txt_tip3", c.txt_tip3);
      });
  RegisterLayoutComponent<GuideConfig>(registry, "GuideConfig");
  // The tutorial component above refers to a GuideMask through GuideMaskComponent, so its layout
  // depends on this registration too.
  RegisterLayoutComponent<GuideMask>(
      registry, "GuideMask", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "Guides", c.Guides, "Bands", c.Bands, "MMutiRect", c.MMutiRect);
      });
}

}  // namespace

// The four groups share no type names, so their order does not matter. A new popup component has
// to be registered in one of them, or in a new helper called from here.
void RegisterPopupLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterShop(registry);
  RegisterSelect(registry);
  RegisterNewPlane(registry);
  RegisterGuide(registry);
}
