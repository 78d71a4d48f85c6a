/*
 * Teaches the layout registry to build the home screens' components and opens those screens. Each
 * registration pairs a type name with a function that fills a new component from the layout's
 * properties: references to other objects through BindRefs, plain values through the Read
 * functions. That has to be done before a layout using these types is loaded. ShowHomeViews and
 * ShowOfflineView then open the screens through UIViewManager, each with the notification that
 * initialises it.
 */
#include "game/economy/home/HomeScreens.h"

#include <nlohmann/json.hpp>

#include "engine/base/Log.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/Mediators.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/home/MainView.h"
#include "game/economy/home/MainViewComponent.h"
#include "game/economy/home/MainViewPlaneRotate.h"
#include "game/economy/home/OfflineView.h"
#include "game/economy/home/OfflineViewComponent.h"
#include "game/economy/home/SkeletalAnimViewComponent.h"
#include "game/economy/home/SpeedUpViewComponent.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/home/TopBannerViewComponent.h"

namespace {

using namespace layout_types;

}  // namespace

void RegisterHomeScreenLayoutComponents(engine::LayoutRegistry& registry) {
  // The type name is the key layouts use for this component, so it must stay the same as in the
  // layout data even if the class is renamed.
  RegisterLayoutComponent<MainViewComponent>(
      registry, "MainViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The arguments come in pairs, a property name and then the member it fills. A new
        // reference needs both, side by side; a pair out of step would bind a widget to the wrong
        // member. The names are spelled as the layout data has them, "trranStorage" included, so
        // changing one here alone would lose its reference.
        BindRefs(ctx, props, "btnBuy", c.btnBuy, "btnSale", c.btnSale, "eventHandlerStart",
                 c.eventHandlerStart, "eventHandlerStartGoldLevel", c.eventHandlerStartGoldLevel,
                 "eventHandlerScene", c.eventHandlerScene, "objLock", c.objLock, "objAds", c.objAds,
                 "txtGoldLevelFreeCount", c.txtGoldLevelFreeCount, "txtGoldLevelTime",
                 c.txtGoldLevelTime, "btnShop", c.btnShop, "btnSpeed", c.btnSpeed, "btnSelect",
                 c.btnSelect, "btnVip", c.btnVip, "btnLuckyDraw", c.btnLuckyDraw, "btnChange",
                 c.btnChange, "btnSignIn", c.btnSignIn, "btnSetting", c.btnSetting, "btnScene",
                 c.btnScene, "btnStorage", c.btnStorage, "btnStorageClose", c.btnStorageClose,
                 "trranStorage", c.trranStorage, "txtEarning", c.txtEarning, "txtSpeed", c.txtSpeed,
                 "txtSpeedUpTime", c.txtSpeedUpTime, "objSpeedUpObj", c.objSpeedUpObj, "cdSpeedUp",
                 c.cdSpeedUp, "cdEarningCountDown", c.cdEarningCountDown, "imgEarningTime",
                 c.imgEarningTime, "txtEarningTime", c.txtEarningTime, "fxGold", c.fxGold,
                 "fxSpeed", c.fxSpeed, "objectLv1", c.objectLv1, "objectLv2", c.objectLv2,
                 "objectLv3", c.objectLv3, "txtLevel0", c.txtLevel0, "txtLevel1", c.txtLevel1,
                 "txtLevel2", c.txtLevel2, "BossIconObject", c.BossIconObject, "txtGoldName",
                 c.txtGoldName, "txtStart", c.txtStart, "txtSpeed2", c.txtSpeed2, "txtShop",
                 c.txtShop, "txtLuckDraw", c.txtLuckDraw, "imgNoticeSignin", c.imgNoticeSignin,
                 "imgNoticeLuckDraw", c.imgNoticeLuckDraw, "imgNoticeStorage", c.imgNoticeStorage,
                 "imgBg", c.imgBg, "effStart", c.effStart);
      });
  RegisterLayoutComponent<TopBannerViewComponent>(
      registry, "TopBannerViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The same pairing holds here, and "txtSecoundGold" too is a layout key to be kept letter
        // for letter.
        BindRefs(ctx, props, "txtGold", c.txtGold, "txtSecoundGold", c.txtSecoundGold, "txtDiamond",
                 c.txtDiamond, "btnAddGold", c.btnAddGold, "btnAddDiamond", c.btnAddDiamond,
                 "tranGold", c.tranGold, "tranDiamond", c.tranDiamond);
      });
  RegisterLayoutComponent<SpeedUpViewComponent>(
      registry, "SpeedUpViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "rectTranProgress", c.rectTranProgress, "txtTime", c.txtTime, "btnAds",
                 c.btnAds, "btnDiamond", c.btnDiamond, "btnClose", c.btnClose, "cdProgress",
                 c.cdProgress, "txtAds", c.txtAds, "txtAdsAnim", c.txtAdsAnim, "txtTitle",
                 c.txtTitle, "txtContent1", c.txtContent1, "txtContent2", c.txtContent2);
      });
  RegisterLayoutComponent<OfflineViewComponent>(
      registry, "OfflineViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnClose", c.btnClose, "btnGet", c.btnGet, "btnGetAds", c.btnGetAds,
                 "txtTitle", c.txtTitle, "txtEarning", c.txtEarning, "txtOffline", c.txtOffline,
                 "txtAds", c.txtAds, "txtAdsAni", c.txtAdsAni);
      });
  RegisterLayoutComponent<SkeletalAnimViewComponent>(
      registry, "SkeletalAnimViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // A single reference, so the one-pair form BindRef is enough.
        BindRef(ctx, props, "dgSpeedUp", c.dgSpeedUp);
      });
  // Takes plain values only and refers to no other object, which is why the context parameter is
  // left unnamed.
  RegisterLayoutComponent<MainViewPlaneRotate>(
      registry, "MainViewPlaneRotate", [](auto& c, const json& props, LayoutContext&) {
        // The member's present value is passed as the fallback, so a property the layout leaves
        // out keeps the default set in the class.
        c.m_speed = engine::ReadFloat(props, "m_speed", c.m_speed);
        c.m_x = engine::ReadBool(props, "m_x", c.m_x);
        c.m_y = engine::ReadBool(props, "m_y", c.m_y);
        c.m_z = engine::ReadBool(props, "m_z", c.m_z);
      });
}

// Shows the main screen first and the banner second, each with its own init notification.
void ShowHomeViews() {
  UIViewManager& views = UIViewManager::Instance();
  views.ShowView<MainView>(Mediators::MAIN_VIEW_INIT);
  views.ShowView<TopBannerView>(Mediators::TOP_BANNER_VIEW_INIT);
  // The wallet's flights land on the banner's counters, handed over with the screens.
  if (!Port<ICoinCounters>::IsSet()) {
    // Checked after the banner is shown, since its factory is what sets the port. The failure is
    // only logged, and both screens stay open.
    engine::Log::Error("ShowHomeViews: the wallet was given no coin counters; coins will not fly");
  }
}

void ShowOfflineView(int seconds) {
  // The seconds travel as an int in the notification's body; another type here would have to be
  // matched where OFFLINE_VIEW_INIT is read.
  UIViewManager::Instance().ShowView<OfflineView>(Mediators::OFFLINE_VIEW_INIT, seconds);
}
