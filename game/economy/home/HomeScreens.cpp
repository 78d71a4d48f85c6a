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
  RegisterLayoutComponent<MainViewComponent>(
      registry, "MainViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnBuy", c.btnBuy);
        BindRef(ctx, props, "btnSale", c.btnSale);
        BindRef(ctx, props, "eventHandlerStart", c.eventHandlerStart);
        BindRef(ctx, props, "eventHandlerStartGoldLevel", c.eventHandlerStartGoldLevel);
        BindRef(ctx, props, "eventHandlerScene", c.eventHandlerScene);
        BindRef(ctx, props, "objLock", c.objLock);
        BindRef(ctx, props, "objAds", c.objAds);
        BindRef(ctx, props, "txtGoldLevelFreeCount", c.txtGoldLevelFreeCount);
        BindRef(ctx, props, "txtGoldLevelTime", c.txtGoldLevelTime);
        BindRef(ctx, props, "btnShop", c.btnShop);
        BindRef(ctx, props, "btnSpeed", c.btnSpeed);
        BindRef(ctx, props, "btnSelect", c.btnSelect);
        BindRef(ctx, props, "btnVip", c.btnVip);
        BindRef(ctx, props, "btnLuckyDraw", c.btnLuckyDraw);
        BindRef(ctx, props, "btnChange", c.btnChange);
        BindRef(ctx, props, "btnSignIn", c.btnSignIn);
        BindRef(ctx, props, "btnSetting", c.btnSetting);
        BindRef(ctx, props, "btnScene", c.btnScene);
        BindRef(ctx, props, "btnStorage", c.btnStorage);
        BindRef(ctx, props, "btnStorageClose", c.btnStorageClose);
        BindRef(ctx, props, "trranStorage", c.trranStorage);
        BindRef(ctx, props, "txtEarning", c.txtEarning);
        BindRef(ctx, props, "txtSpeed", c.txtSpeed);
        BindRef(ctx, props, "txtSpeedUpTime", c.txtSpeedUpTime);
        BindRef(ctx, props, "objSpeedUpObj", c.objSpeedUpObj);
        BindRef(ctx, props, "cdSpeedUp", c.cdSpeedUp);
        BindRef(ctx, props, "cdEarningCountDown", c.cdEarningCountDown);
        BindRef(ctx, props, "imgEarningTime", c.imgEarningTime);
        BindRef(ctx, props, "txtEarningTime", c.txtEarningTime);
        BindRef(ctx, props, "fxGold", c.fxGold);
        BindRef(ctx, props, "fxSpeed", c.fxSpeed);
        BindRef(ctx, props, "objectLv1", c.objectLv1);
        BindRef(ctx, props, "objectLv2", c.objectLv2);
        BindRef(ctx, props, "objectLv3", c.objectLv3);
        BindRef(ctx, props, "txtLevel0", c.txtLevel0);
        BindRef(ctx, props, "txtLevel1", c.txtLevel1);
        BindRef(ctx, props, "txtLevel2", c.txtLevel2);
        BindRef(ctx, props, "BossIconObject", c.BossIconObject);
        BindRef(ctx, props, "txtGoldName", c.txtGoldName);
        BindRef(ctx, props, "txtStart", c.txtStart);
        BindRef(ctx, props, "txtSpeed2", c.txtSpeed2);
        BindRef(ctx, props, "txtShop", c.txtShop);
        BindRef(ctx, props, "txtLuckDraw", c.txtLuckDraw);
        BindRef(ctx, props, "imgNoticeSignin", c.imgNoticeSignin);
        BindRef(ctx, props, "imgNoticeLuckDraw", c.imgNoticeLuckDraw);
        BindRef(ctx, props, "imgNoticeStorage", c.imgNoticeStorage);
        BindRef(ctx, props, "imgBg", c.imgBg);
        BindRef(ctx, props, "effStart", c.effStart);
      });
  RegisterLayoutComponent<TopBannerViewComponent>(
      registry, "TopBannerViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "txtGold", c.txtGold);
        BindRef(ctx, props, "txtSecoundGold", c.txtSecoundGold);
        BindRef(ctx, props, "txtDiamond", c.txtDiamond);
        BindRef(ctx, props, "btnAddGold", c.btnAddGold);
        BindRef(ctx, props, "btnAddDiamond", c.btnAddDiamond);
        BindRef(ctx, props, "tranGold", c.tranGold);
        BindRef(ctx, props, "tranDiamond", c.tranDiamond);
      });
  RegisterLayoutComponent<SpeedUpViewComponent>(
      registry, "SpeedUpViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "rectTranProgress", c.rectTranProgress);
        BindRef(ctx, props, "txtTime", c.txtTime);
        BindRef(ctx, props, "btnAds", c.btnAds);
        BindRef(ctx, props, "btnDiamond", c.btnDiamond);
        BindRef(ctx, props, "btnClose", c.btnClose);
        BindRef(ctx, props, "cdProgress", c.cdProgress);
        BindRef(ctx, props, "txtAds", c.txtAds);
        BindRef(ctx, props, "txtAdsAnim", c.txtAdsAnim);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtContent1", c.txtContent1);
        BindRef(ctx, props, "txtContent2", c.txtContent2);
      });
  RegisterLayoutComponent<OfflineViewComponent>(registry, "OfflineViewComponent",
                                                [](auto& c, const json& props, LayoutContext& ctx) {
                                                  BindRef(ctx, props, "btnClose", c.btnClose);
                                                  BindRef(ctx, props, "btnGet", c.btnGet);
                                                  BindRef(ctx, props, "btnGetAds", c.btnGetAds);
                                                  BindRef(ctx, props, "txtTitle", c.txtTitle);
                                                  BindRef(ctx, props, "txtEarning", c.txtEarning);
                                                  BindRef(ctx, props, "txtOffline", c.txtOffline);
                                                  BindRef(ctx, props, "txtAds", c.txtAds);
                                                  BindRef(ctx, props, "txtAdsAni", c.txtAdsAni);
                                                });
  RegisterLayoutComponent<SkeletalAnimViewComponent>(
      registry, "SkeletalAnimViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "dgSpeedUp", c.dgSpeedUp);
      });
  RegisterLayoutComponent<MainViewPlaneRotate>(
      registry, "MainViewPlaneRotate", [](auto& c, const json& props, LayoutContext&) {
        c.m_speed = engine::ReadFloat(props, "m_speed", c.m_speed);
        c.m_x = engine::ReadBool(props, "m_x", c.m_x);
        c.m_y = engine::ReadBool(props, "m_y", c.m_y);
        c.m_z = engine::ReadBool(props, "m_z", c.m_z);
      });
}

void ShowHomeViews() {
  UIViewManager& views = UIViewManager::Instance();
  views.ShowView<MainView>(Mediators::MAIN_VIEW_INIT);
  views.ShowView<TopBannerView>(Mediators::TOP_BANNER_VIEW_INIT);
  // The wallet's flights land on the banner's counters, handed over with the screens.
  if (!Port<ICoinCounters>::IsSet()) {
    engine::Log::Error("ShowHomeViews: the wallet was given no coin counters; coins will not fly");
  }
}

void ShowOfflineView(int seconds) {
  UIViewManager::Instance().ShowView<OfflineView>(Mediators::OFFLINE_VIEW_INIT, seconds);
}
