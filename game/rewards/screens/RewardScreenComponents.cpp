#include "game/rewards/screens/RewardScreenComponents.h"

#include <nlohmann/json.hpp>
#include <utility>

#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/LanguageConfig.h"
#include "game/core/RegisterLayoutComponent.h"
#include "game/core/sound/ButtonSound.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/rewards/screens/ScreenKit.h"

namespace {

using namespace layout_types;

}  // namespace

void SceneViewItem::SetCallback(std::function<void(int)> callback) {
  selectCallback = std::move(callback);
  if (!btnClick) return;
  btnClick->OnClick().RemoveAllListeners();
  GameExtensions::AddListenerWithSound(
      *btnClick, [this] { ClickSelect(); }, "Sound/button");
}

void SceneViewItem::SetSprite(const std::string& name) {
  if (!imgMap) return;
  // The scene sheet draws the backgrounds as sprites; a raw image names them the same way.
  std::string key = screenkit::SpriteKey("Sprite/sprite_scene", name);
  if (!key.empty()) imgMap->SetTexture(std::move(key));
}

void SceneViewItem::Start() {
  if (imgUsing && imgUsing->txtConten)
    imgUsing->txtConten->SetText(LanguageConfig::scene_buff_Activated);
}

void RegisterRewardsLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<RewardTipComponent>(registry, "RewardTipComponent",
                                              [](auto& c, const json& props, LayoutContext& ctx) {
                                                BindRef(ctx, props, "btnClose", c.btnClose);
                                                BindRef(ctx, props, "txtBtnClose", c.txtBtnClose);
                                                BindRef(ctx, props, "txtReward", c.txtReward);
                                                BindRef(ctx, props, "imgReward", c.imgReward);
                                                BindRef(ctx, props, "txtTitle", c.txtTitle);
                                              });
  RegisterLayoutComponent<SignInComponent>(
      registry, "SignInComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "ads", c.ads);
        BindRef(ctx, props, "btnGet", c.btnGet);
        BindRef(ctx, props, "btnGot", c.btnGot);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtBtnGet", c.txtBtnGet);
        BindRef(ctx, props, "txtBtnAds", c.txtBtnAds);
        BindRef(ctx, props, "txtBtnGot", c.txtBtnGot);
        BindRef(ctx, props, "txtAdsAnim", c.txtAdsAnim);
        BindRefList(ctx, props, "showcur", c.showcur);
        BindRefList(ctx, props, "got", c.got);
        BindRefList(ctx, props, "show", c.show);
        BindRefList(ctx, props, "txtShowcurDay", c.txtShowcurDay);
        BindRefList(ctx, props, "txtGotDay", c.txtGotDay);
        BindRefList(ctx, props, "txtShowDay", c.txtShowDay);
        BindRefList(ctx, props, "txtGot", c.txtGot);
        BindRefList(ctx, props, "imgBg", c.imgBg);
      });
  RegisterLayoutComponent<VipComponent>(
      registry, "VipComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "rootMax", c.rootMax);
        BindRef(ctx, props, "root1", c.root1);
        BindRef(ctx, props, "root2", c.root2);
        BindRef(ctx, props, "txtVip1", c.txtVip1);
        BindRef(ctx, props, "txtVip2", c.txtVip2);
        BindRef(ctx, props, "txtProgress", c.txtProgress);
        BindRef(ctx, props, "txtDiamond", c.txtDiamond);
        BindRef(ctx, props, "txtVedioDetail", c.txtVedioDetail);
        BindRef(ctx, props, "txtVipEarning", c.txtVipEarning);
        BindRef(ctx, props, "txtEarningGold", c.txtEarningGold);
        BindRef(ctx, props, "txtEarningGoldNext", c.txtEarningGoldNext);
        BindRef(ctx, props, "txtEarningOffline", c.txtEarningOffline);
        BindRef(ctx, props, "txtEarningOfflineNext", c.txtEarningOfflineNext);
        BindRef(ctx, props, "txtEarningPlace", c.txtEarningPlace);
        BindRef(ctx, props, "txtEarningPlaceNext", c.txtEarningPlaceNext);
        BindRef(ctx, props, "txtBottom", c.txtBottom);
        BindRef(ctx, props, "imgProgress", c.imgProgress);
        BindRef(ctx, props, "imgNext1", c.imgNext1);
        BindRef(ctx, props, "imgNext2", c.imgNext2);
        BindRef(ctx, props, "imgNext3", c.imgNext3);
      });
  RegisterLayoutComponent<LuckDrawViewComponent>(
      registry, "LuckDrawViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnClose", c.btnClose);
        BindRef(ctx, props, "btnRewardClose", c.btnRewardClose);
        BindRef(ctx, props, "btnAds", c.btnAds);
        BindRef(ctx, props, "tranTable", c.tranTable);
        BindRef(ctx, props, "txtTime", c.txtTime);
        BindRef(ctx, props, "txtReward", c.txtReward);
        BindRef(ctx, props, "objLuckDraw", c.objLuckDraw);
        BindRef(ctx, props, "objReward", c.objReward);
        BindRef(ctx, props, "imgReward", c.imgReward);
        BindRefList(ctx, props, "txtRewards", c.txtRewards);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtFreeTip", c.txtFreeTip);
        BindRef(ctx, props, "txtStart", c.txtStart);
        BindRef(ctx, props, "txtBtnFree", c.txtBtnFree);
        BindRef(ctx, props, "txtADRewardAnim", c.txtADRewardAnim);
        BindRef(ctx, props, "txtClose", c.txtClose);
        BindRef(ctx, props, "rewardbgRect", c.rewardbgRect);
      });
  RegisterLayoutComponent<SettingViewComponent>(
      registry, "SettingViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnClose", c.btnClose);
        BindRef(ctx, props, "btnSound", c.btnSound);
        BindRef(ctx, props, "btnShake", c.btnShake);
        BindRefList(ctx, props, "SoundOpenObjects", c.SoundOpenObjects);
        BindRefList(ctx, props, "SoundCloseObjects", c.SoundCloseObjects);
        BindRefList(ctx, props, "ShakeOpenObjects", c.ShakeOpenObjects);
        BindRefList(ctx, props, "ShakeCloseObjects", c.ShakeCloseObjects);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtSound", c.txtSound);
        BindRef(ctx, props, "txtShock", c.txtShock);
      });
  RegisterLayoutComponent<GradeComponent>(registry, "GradeComponent",
                                          [](auto& c, const json& props, LayoutContext& ctx) {
                                            BindRef(ctx, props, "submit", c.submit);
                                            BindRef(ctx, props, "notnow", c.notnow);
                                            BindRef(ctx, props, "txtTitle", c.txtTitle);
                                            BindRef(ctx, props, "txtContent", c.txtContent);
                                            BindRef(ctx, props, "txtSubmit", c.txtSubmit);
                                            BindRef(ctx, props, "txtNotNow", c.txtNotNow);
                                            BindRefList(ctx, props, "btnStars", c.btnStars);
                                            BindRefList(ctx, props, "imgStars", c.imgStars);
                                          });
  RegisterLayoutComponent<AirdropObjComponent>(registry, "AirdropObjComponent",
                                               [](auto& c, const json& props, LayoutContext& ctx) {
                                                 BindRef(ctx, props, "btnOpen", c.btnOpen);
                                                 BindRef(ctx, props, "airdrop", c.airdrop);
                                               });
  RegisterLayoutComponent<AirdropViewComponent>(
      registry, "AirdropViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtDetail", c.txtDetail);
        BindRef(ctx, props, "txtReward", c.txtReward);
        BindRef(ctx, props, "imgReward1", c.imgReward1);
        BindRef(ctx, props, "imgReward2", c.imgReward2);
        BindRef(ctx, props, "imgReward3", c.imgReward3);
        BindRef(ctx, props, "imgReward4", c.imgReward4);
        BindRef(ctx, props, "btnGetRewardADS", c.btnGetRewardADS);
        BindRef(ctx, props, "dgBox", c.dgBox);
        BindRef(ctx, props, "txtADReward", c.txtADReward);
        BindRef(ctx, props, "txtADRewardAnim", c.txtADRewardAnim);
      });
  RegisterLayoutComponent<GoldExchangeViewComponent>(
      registry, "GoldExchangeViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "close", c.close);
        BindRef(ctx, props, "txt_earing_1", c.txt_earing_1);
        BindRef(ctx, props, "txt_earing_2", c.txt_earing_2);
        BindRef(ctx, props, "txt_earing_3", c.txt_earing_3);
        BindRef(ctx, props, "txt_earing_4", c.txt_earing_4);
        BindRef(ctx, props, "txt_cost1", c.txt_cost1);
        BindRef(ctx, props, "txt_cost2", c.txt_cost2);
        BindRef(ctx, props, "txt_cost3", c.txt_cost3);
        BindRef(ctx, props, "txt_cost4", c.txt_cost4);
        BindRef(ctx, props, "txtAdsAni", c.txtAdsAni);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txt_detail1", c.txt_detail1);
        BindRef(ctx, props, "txt_detail2", c.txt_detail2);
        BindRef(ctx, props, "txt_detail3", c.txt_detail3);
        BindRef(ctx, props, "txt_detail4", c.txt_detail4);
        BindRef(ctx, props, "btn_buy1", c.btn_buy1);
        BindRef(ctx, props, "btn_buy2", c.btn_buy2);
        BindRef(ctx, props, "btn_buy3", c.btn_buy3);
        BindRef(ctx, props, "btn_buy4", c.btn_buy4);
      });
  RegisterLayoutComponent<SceneViewComponent>(registry, "SceneViewComponent",
                                              [](auto& c, const json& props, LayoutContext& ctx) {
                                                BindRef(ctx, props, "btnBuy", c.btnBuy);
                                                BindRef(ctx, props, "btnClose", c.btnClose);
                                                BindRef(ctx, props, "txtTitle", c.txtTitle);
                                                BindRef(ctx, props, "txtSelect", c.txtSelect);
                                                BindRef(ctx, props, "txtUsed", c.txtUsed);
                                                BindRef(ctx, props, "tranList", c.tranList);
                                              });
  RegisterLayoutComponent<SceneViewItem>(registry, "SceneViewItem",
                                         [](auto& c, const json& props, LayoutContext& ctx) {
                                           BindRef(ctx, props, "btnClick", c.btnClick);
                                           BindRef(ctx, props, "objSelect", c.objSelect);
                                           BindRef(ctx, props, "imgUsing", c.imgUsing);
                                           BindRef(ctx, props, "imgMap", c.imgMap);
                                           BindRef(ctx, props, "txtName", c.txtName);
                                           BindRef(ctx, props, "txtEffect", c.txtEffect);
                                         });
  RegisterLayoutComponent<SupplyCrateViewComponent>(
      registry, "SupplyCrateViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRef(ctx, props, "btnClose", c.btnClose);
        BindRef(ctx, props, "btnAds", c.btnAds);
        BindRef(ctx, props, "btnDiamond", c.btnDiamond);
        BindRef(ctx, props, "dgBox", c.dgBox);
        BindRef(ctx, props, "txtAds", c.txtAds);
        BindRef(ctx, props, "txtAdsAni", c.txtAdsAni);
        BindRef(ctx, props, "txtTitle", c.txtTitle);
        BindRef(ctx, props, "txtDetial", c.txtDetial);
      });
}
