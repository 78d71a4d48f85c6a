/*
 * Connects the layout files to the component classes of the reward screens, and holds the few
 * SceneViewItem methods too long for the header. RegisterRewardsLayoutComponents gives the layout
 * registry one entry per component type: a class name and a function that fills a component's
 * references from the node's JSON properties. The mediators then work on those filled references.
 * The SceneViewItem methods run later, when SceneViewMediator sets up a cell of the scene shop,
 * and each checks the references it needs before using them.
 */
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

// Stores the callback first, so ClickSelect can report it even on a cell whose layout has no
// btnClick. The listener captures the cell and not the callback or the index: both are read when
// the click comes, so a later change of either takes effect without binding the button again.
void SceneViewItem::SetCallback(std::function<void(int)> callback) {
  selectCallback = std::move(callback);
  if (!btnClick) return;
  // Clearing the old listeners keeps a cell that is set up twice from reporting one click twice.
  btnClick->OnClick().RemoveAllListeners();
  GameExtensions::AddListenerWithSound(
      *btnClick, [this] { ClickSelect(); }, "Sound/button");
}

// Turns the sheet and picture name into one texture key, because imgMap is a RawImage and takes a
// texture where an Image would take a sprite.
void SceneViewItem::SetSprite(const std::string& name) {
  if (!imgMap) return;
  // The scene sheet draws the backgrounds as sprites; a raw image names them the same way.
  std::string key = screenkit::SpriteKey("Sprite/sprite_scene", name);
  // With an empty key the cell keeps the texture it had.
  if (!key.empty()) imgMap->SetTexture(std::move(key));
}

// Writes the caption of the cell's badge. SceneViewMediator::SetItemUsingState only shows or hides
// the badge and never touches its text, so the caption has to come from here.
void SceneViewItem::Start() {
  // Both links are tested, since the badge widget can be present without its text.
  if (imgUsing && imgUsing->txtConten)
    imgUsing->txtConten->SetText(LanguageConfig::scene_buff_Activated);
}

// Adds one entry per component type. The string beside each type is the name the entry is
// registered under, so renaming a class also means changing its string here and the layouts that
// use it. The functions take the component as auto&, which lets each body name the fields of its
// own type directly.
void RegisterRewardsLayoutComponents(engine::LayoutRegistry& registry) {
  RegisterLayoutComponent<RewardTipComponent>(
      registry, "RewardTipComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The arguments after ctx and props come in pairs, a property name and the field it fills.
        // The names are plain strings that the compiler does not compare with the fields, so a new
        // field needs its pair here as well as its declaration in the header.
        BindRefs(ctx, props, "btnClose", c.btnClose, "txtBtnClose", c.txtBtnClose, "txtReward",
                 c.txtReward, "imgReward", c.imgReward, "txtTitle", c.txtTitle);
      });
  RegisterLayoutComponent<SignInComponent>(
      registry, "SignInComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // This one call fills single references and lists alike: close is one Ref, while showcur,
        // got and show are RefLists, so their properties name several nodes.
        BindRefs(ctx, props, "close", c.close, "ads", c.ads, "btnGet", c.btnGet, "btnGot", c.btnGot,
                 "txtTitle", c.txtTitle, "txtBtnGet", c.txtBtnGet, "txtBtnAds", c.txtBtnAds,
                 "txtBtnGot", c.txtBtnGot, "txtAdsAnim", c.txtAdsAnim, "showcur", c.showcur, "got",
                 c.got, "show", c.show, "txtShowcurDay", c.txtShowcurDay, "txtGotDay", c.txtGotDay,
                 "txtShowDay", c.txtShowDay, "txtGot", c.txtGot, "imgBg", c.imgBg);
      });
  RegisterLayoutComponent<VipComponent>(
      registry, "VipComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "close", c.close, "rootMax", c.rootMax, "root1", c.root1, "root2",
                 c.root2, "txtVip1", c.txtVip1, "txtVip2", c.txtVip2, "txtProgress", c.txtProgress,
                 "txtDiamond", c.txtDiamond, "txtVedioDetail", c.txtVedioDetail, "txtVipEarning",
                 c.txtVipEarning, "txtEarningGold", c.txtEarningGold, "txtEarningGoldNext",
                 c.txtEarningGoldNext, "txtEarningOffline", c.txtEarningOffline,
                 "txtEarningOfflineNext", c.txtEarningOfflineNext, "txtEarningPlace",
                 c.txtEarningPlace, "txtEarningPlaceNext", c.txtEarningPlaceNext, "txtBottom",
                 c.txtBottom, "imgProgress", c.imgProgress, "imgNext1", c.imgNext1, "imgNext2",
                 c.imgNext2, "imgNext3", c.imgNext3);
      });
  RegisterLayoutComponent<LuckDrawViewComponent>(
      registry, "LuckDrawViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnClose", c.btnClose, "btnRewardClose", c.btnRewardClose, "btnAds",
                 c.btnAds, "tranTable", c.tranTable, "txtTime", c.txtTime, "txtReward", c.txtReward,
                 "objLuckDraw", c.objLuckDraw, "objReward", c.objReward, "imgReward", c.imgReward,
                 "txtRewards", c.txtRewards, "txtTitle", c.txtTitle, "txtFreeTip", c.txtFreeTip,
                 "txtStart", c.txtStart, "txtBtnFree", c.txtBtnFree, "txtADRewardAnim",
                 c.txtADRewardAnim, "txtClose", c.txtClose, "rewardbgRect", c.rewardbgRect);
      });
  RegisterLayoutComponent<SettingViewComponent>(
      registry, "SettingViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The four open and close lists are bound whole, so a layout can add a node to a group
        // without a change in the code.
        BindRefs(ctx, props, "btnClose", c.btnClose, "btnSound", c.btnSound, "btnShake", c.btnShake,
                 "SoundOpenObjects", c.SoundOpenObjects, "SoundCloseObjects", c.SoundCloseObjects,
                 "ShakeOpenObjects", c.ShakeOpenObjects, "ShakeCloseObjects", c.ShakeCloseObjects,
                 "txtTitle", c.txtTitle, "txtSound", c.txtSound, "txtShock", c.txtShock);
      });
  RegisterLayoutComponent<GradeComponent>(
      registry, "GradeComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "submit", c.submit, "notnow", c.notnow, "txtTitle", c.txtTitle,
                 "txtContent", c.txtContent, "txtSubmit", c.txtSubmit, "txtNotNow", c.txtNotNow,
                 "btnStars", c.btnStars, "imgStars", c.imgStars);
      });
  RegisterLayoutComponent<AirdropObjComponent>(
      registry, "AirdropObjComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnOpen", c.btnOpen, "airdrop", c.airdrop);
      });
  RegisterLayoutComponent<AirdropViewComponent>(
      registry, "AirdropViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "close", c.close, "txtTitle", c.txtTitle, "txtDetail", c.txtDetail,
                 "txtReward", c.txtReward, "imgReward1", c.imgReward1, "imgReward2", c.imgReward2,
                 "imgReward3", c.imgReward3, "imgReward4", c.imgReward4, "btnGetRewardADS",
                 c.btnGetRewardADS, "dgBox", c.dgBox, "txtADReward", c.txtADReward,
                 "txtADRewardAnim", c.txtADRewardAnim);
      });
  RegisterLayoutComponent<GoldExchangeViewComponent>(
      registry, "GoldExchangeViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        // The four offers are bound as separate numbered fields and not as lists, so a fifth offer
        // would need new fields in the header and new pairs here.
        BindRefs(ctx, props, "close", c.close, "txt_earing_1", c.txt_earing_1, "txt_earing_2",
                 c.txt_earing_2, "txt_earing_3", c.txt_earing_3, "txt_earing_4", c.txt_earing_4,
                 "txt_cost1", c.txt_cost1, "txt_cost2", c.txt_cost2, "txt_cost3", c.txt_cost3,
                 "txt_cost4", c.txt_cost4, "txtAdsAni", c.txtAdsAni, "txtTitle", c.txtTitle,
                 "txt_detail1", c.txt_detail1, "txt_detail2", c.txt_detail2, "txt_detail3",
                 c.txt_detail3, "txt_detail4", c.txt_detail4, "btn_buy1", c.btn_buy1, "btn_buy2",
                 c.btn_buy2, "btn_buy3", c.btn_buy3, "btn_buy4", c.btn_buy4);
      });
  RegisterLayoutComponent<SceneViewComponent>(
      registry, "SceneViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnBuy", c.btnBuy, "btnClose", c.btnClose, "txtTitle", c.txtTitle,
                 "txtSelect", c.txtSelect, "txtUsed", c.txtUsed, "tranList", c.tranList);
      });
  RegisterLayoutComponent<SceneViewItem>(
      registry, "SceneViewItem", [](auto& c, const json& props, LayoutContext& ctx) {
        // Only the references come from the layout. The cell's id, index and selectCallback have
        // no property: SceneViewMediator sets them from code after the cell is instantiated.
        BindRefs(ctx, props, "btnClick", c.btnClick, "objSelect", c.objSelect, "imgUsing",
                 c.imgUsing, "imgMap", c.imgMap, "txtName", c.txtName, "txtEffect", c.txtEffect);
      });
  RegisterLayoutComponent<SupplyCrateViewComponent>(
      registry, "SupplyCrateViewComponent", [](auto& c, const json& props, LayoutContext& ctx) {
        BindRefs(ctx, props, "btnClose", c.btnClose, "btnAds", c.btnAds, "btnDiamond", c.btnDiamond,
                 "dgBox", c.dgBox, "txtAds", c.txtAds, "txtAdsAni", c.txtAdsAni, "txtTitle",
                 c.txtTitle, "txtDetial", c.txtDetial);
      });
}
