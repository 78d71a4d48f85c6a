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
  RegisterLayoutComponent<ShopViewComponent>(
      registry, "ShopViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnClose", c.btnClose);
        BindRef(ctx, props, "objPlane", c.objPlane);
        BindRef(ctx, props, "objOther", c.objOther);
        BindRef(ctx, props, "tranPlaneParent", c.tranPlaneParent);
        BindRef(ctx, props, "tranOtherParent", c.tranOtherParent);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
      });
  RegisterLayoutComponent<ShopPlaneItem>(
      registry, "ShopPlaneItem", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "imgIcon", c.imgIcon);
        BindRef(ctx, props, "txtName", c.txtName);
        BindRef(ctx, props, "txtLevel", c.txtLevel);
        BindRef(ctx, props, "txtEarning", c.txtEarning);
        BindRef(ctx, props, "btnBuyGold", c.btnBuyGold);
        BindRef(ctx, props, "btnBuyDiamond", c.btnBuyDiamond);
        BindRef(ctx, props, "btnBuyAds", c.btnBuyAds);
        BindRef(ctx, props, "btnLock", c.btnLock);
        BindRef(ctx, props, "btnLock2", c.btnLock2);
        BindRef(ctx, props, "imgLockPlane", c.imgLockPlane);
        BindRef(ctx, props, "txtLockPlane", c.txtLockPlane);
        BindRef(ctx, props, "imgPropertyFire", c.imgPropertyFire);
        BindRef(ctx, props, "imgPropertySpeed", c.imgPropertySpeed);
        BindRef(ctx, props, "imgPropertyGold", c.imgPropertyGold);
        BindRef(ctx, props, "imgPropertyMax", c.imgPropertyMax);
        BindRef(ctx, props, "txtPropertyFire", c.txtPropertyFire);
        BindRef(ctx, props, "txtPropertySpeed", c.txtPropertySpeed);
        BindRef(ctx, props, "txtPropertyGold", c.txtPropertyGold);
        BindRef(ctx, props, "txtAds", c.txtAds);
        BindRef(ctx, props, "txtAdsAni", c.txtAdsAni);
        BindRef(ctx, props, "imgDiscount", c.imgDiscount);
      });
}

void RegisterSelect(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<SelectViewComonent>(
      registry, "SelectViewComonent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "CenterOnChild", c.CenterOnChild);
        BindRef(ctx, props, "item", c.item);
        BindRef(ctx, props, "none1", c.none1);
        BindRef(ctx, props, "none2", c.none2);
        BindRef(ctx, props, "btnSelect", c.btnSelect);
        BindRef(ctx, props, "btnUsed", c.btnUsed);
        BindRef(ctx, props, "txtBtn", c.txtBtn);
        BindRef(ctx, props, "txtBtnSelect", c.txtBtnSelect);
        BindRef(ctx, props, "propertyFire", c.propertyFire);
        BindRef(ctx, props, "propertySpeed", c.propertySpeed);
        BindRef(ctx, props, "propertyGold", c.propertyGold);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtPlane", c.txtPlane);
        BindRef(ctx, props, "txtLevel", c.txtLevel);
        BindRef(ctx, props, "txtDetail", c.txtDetail);
        BindRef(ctx, props, "txtPropertyFire", c.txtPropertyFire);
        BindRef(ctx, props, "txtPropertySpeed", c.txtPropertySpeed);
        BindRef(ctx, props, "txtPropertyGold", c.txtPropertyGold);
        BindRef(ctx, props, "txtBottomDetail", c.txtBottomDetail);
      });
  RegisterLayoutComponent<SelectItemComponent>(registry, "SelectItemComponent");
}

void RegisterNewPlane(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<NewPlaneViewComponent>(
      registry, "NewPlaneViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "Title", c.Title);
        BindRef(ctx, props, "planenew_txt", c.planenew_txt);
        BindRef(ctx, props, "planenext", c.planenext);
        BindRef(ctx, props, "planenext_nextTxt", c.planenext_nextTxt);
        BindRef(ctx, props, "hecheng_01", c.hecheng_01);
        BindRef(ctx, props, "plane_1", c.plane_1);
        BindRef(ctx, props, "plane_2", c.plane_2);
        BindRef(ctx, props, "plane_new", c.plane_new);
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "btnCloseBottom", c.btnCloseBottom);
        BindRef(ctx, props, "txtCloseBottom", c.txtCloseBottom);
        BindRef(ctx, props, "place", c.place);
        BindRef(ctx, props, "txtPlace", c.txtPlace);
      });
  RegisterLayoutComponent<PlaneUpComponent>(registry, "PlaneUpComponent",
                                            [](auto& c, const json& props, LayoutContext& ctx) {
                                              BindRef(ctx, props, "close", c.close);
                                              BindRef(ctx, props, "ads", c.ads);
                                              BindRef(ctx, props, "txtTitle", c.txtTitle);
                                              BindRef(ctx, props, "txtNext", c.txtNext);
                                              BindRef(ctx, props, "imgNext", c.imgNext);
                                              BindRef(ctx, props, "txtCur", c.txtCur);
                                              BindRef(ctx, props, "imgCur", c.imgCur);
                                              BindRef(ctx, props, "imgBg", c.imgBg);
                                              BindRef(ctx, props, "txtAds", c.txtAds);
                                              BindRef(ctx, props, "txtAdsAnim", c.txtAdsAnim);
                                            });
}

void RegisterGuide(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<NewPlayerGuideViewComponent>(
      registry, "NewPlayerGuideViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefList(ctx, props, "GuideDownCustomEventHandler", c.GuideDownCustomEventHandler);
        BindRefList(ctx, props, "GuideObjects", c.GuideObjects);
        BindRefList(ctx, props, "FingerIconTransforms", c.FingerIconTransforms);
        BindRef(ctx, props, "GuideMaskComponent", c.GuideMaskComponent);
        BindRef(ctx, props, "txt_tip1", c.txt_tip1);
        BindRef(ctx, props, "txt_tip2", c.txt_tip2);
        BindRef(ctx, props, "txt_tip3", c.txt_tip3);
      });
  RegisterLayoutComponent<GuideConfig>(registry, "GuideConfig");
  RegisterLayoutComponent<GuideMask>(registry, "GuideMask",
                                     [](auto& c, const json& props, LayoutContext& ctx) {
                                       BindRefList(ctx, props, "Guides", c.Guides);
                                       BindRefList(ctx, props, "Bands", c.Bands);
                                       BindRef(ctx, props, "MMutiRect", c.MMutiRect);
                                     });
}

}  // namespace

void RegisterPopupLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterShop(registry);
  RegisterSelect(registry);
  RegisterNewPlane(registry);
  RegisterGuide(registry);
}
