#include "game/rewards/screens/RewardScreenComponents.h"

#include <nlohmann/json.hpp>
#include <type_traits>
#include <utility>

#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/EngineExtensions.h"
#include "game/core/LanguageConfig.h"
#include "game/core/ui/CoreLayoutComponents.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/core/widgets/CustomEventHandler.h"
#include "game/core/widgets/UIButtonWithMultiple.h"
#include "game/rewards/screens/ScreenKit.h"

namespace {

template <class T>
struct IsRefList : std::false_type {};
template <class T>
struct IsRefList<std::vector<engine::Ref<T>>> : std::true_type {};

template <class C, class M>
void BindField(engine::LayoutContext& ctx, const nlohmann::json& props, C& c,
               std::pair<const char*, M C::*> field) {
  if constexpr (IsRefList<M>::value) {
    engine::BindRefList(ctx, props, field.first, c.*(field.second));
  } else {
    engine::BindRef(ctx, props, field.first, c.*(field.second));
  }
}

// A component whose properties are all node references, by field name.
template <class C, class... M>
void Reg(engine::LayoutRegistry& registry, const char* type,
         std::pair<const char*, M C::*>... fields) {
  if (registry.Has(type)) return;
  registry.RegisterWithContext(type,
                               [fields...](engine::GameObject& object, const nlohmann::json& props,
                                           engine::LayoutContext& ctx) -> engine::Component* {
                                 auto& c = object.AddComponent<C>();
                                 (BindField(ctx, props, c, fields), ...);
                                 return &c;
                               });
}

template <class C, class M>
std::pair<const char*, M C::*> F(const char* name, M C::*member) {
  return {name, member};
}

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

void RegisterRewardScreenComponents(engine::LayoutRegistry& registry) {
  using R = RewardTipComponent;
  Reg<R>(registry, "RewardTipComponent", F("btnClose", &R::btnClose),
         F("txtBtnClose", &R::txtBtnClose), F("txtReward", &R::txtReward),
         F("imgReward", &R::imgReward), F("txtTitle", &R::txtTitle));
  using S = SignInComponent;
  Reg<S>(registry, "SignInComponent", F("close", &S::close), F("ads", &S::ads),
         F("btnGet", &S::btnGet), F("btnGot", &S::btnGot), F("txtTitle", &S::txtTitle),
         F("txtBtnGet", &S::txtBtnGet), F("txtBtnAds", &S::txtBtnAds),
         F("txtBtnGot", &S::txtBtnGot), F("txtAdsAnim", &S::txtAdsAnim), F("showcur", &S::showcur),
         F("got", &S::got), F("show", &S::show), F("txtShowcurDay", &S::txtShowcurDay),
         F("txtGotDay", &S::txtGotDay), F("txtShowDay", &S::txtShowDay), F("txtGot", &S::txtGot),
         F("imgBg", &S::imgBg));
  using V = VipComponent;
  Reg<V>(
      registry, "VipComponent", F("close", &V::close), F("rootMax", &V::rootMax),
      F("root1", &V::root1), F("root2", &V::root2), F("txtVip1", &V::txtVip1),
      F("txtVip2", &V::txtVip2), F("txtProgress", &V::txtProgress), F("txtDiamond", &V::txtDiamond),
      F("txtVedioDetail", &V::txtVedioDetail), F("txtVipEarning", &V::txtVipEarning),
      F("txtEarningGold", &V::txtEarningGold), F("txtEarningGoldNext", &V::txtEarningGoldNext),
      F("txtEarningOffline", &V::txtEarningOffline),
      F("txtEarningOfflineNext", &V::txtEarningOfflineNext),
      F("txtEarningPlace", &V::txtEarningPlace), F("txtEarningPlaceNext", &V::txtEarningPlaceNext),
      F("txtBottom", &V::txtBottom), F("imgProgress", &V::imgProgress), F("imgNext1", &V::imgNext1),
      F("imgNext2", &V::imgNext2), F("imgNext3", &V::imgNext3));
  using L = LuckDrawViewComponent;
  Reg<L>(registry, "LuckDrawViewComponent", F("btnClose", &L::btnClose),
         F("btnRewardClose", &L::btnRewardClose), F("btnAds", &L::btnAds),
         F("tranTable", &L::tranTable), F("txtTime", &L::txtTime), F("txtReward", &L::txtReward),
         F("objLuckDraw", &L::objLuckDraw), F("objReward", &L::objReward),
         F("imgReward", &L::imgReward), F("txtRewards", &L::txtRewards),
         F("txtTitle", &L::txtTitle), F("txtFreeTip", &L::txtFreeTip), F("txtStart", &L::txtStart),
         F("txtBtnFree", &L::txtBtnFree), F("txtADRewardAnim", &L::txtADRewardAnim),
         F("txtClose", &L::txtClose), F("rewardbgRect", &L::rewardbgRect));
  using T = SettingViewComponent;
  Reg<T>(registry, "SettingViewComponent", F("btnClose", &T::btnClose), F("btnSound", &T::btnSound),
         F("btnShake", &T::btnShake), F("SoundOpenObjects", &T::SoundOpenObjects),
         F("SoundCloseObjects", &T::SoundCloseObjects), F("ShakeOpenObjects", &T::ShakeOpenObjects),
         F("ShakeCloseObjects", &T::ShakeCloseObjects), F("txtTitle", &T::txtTitle),
         F("txtSound", &T::txtSound), F("txtShock", &T::txtShock));
  using G = GradeComponent;
  Reg<G>(registry, "GradeComponent", F("submit", &G::submit), F("notnow", &G::notnow),
         F("txtTitle", &G::txtTitle), F("txtContent", &G::txtContent),
         F("txtSubmit", &G::txtSubmit), F("txtNotNow", &G::txtNotNow), F("btnStars", &G::btnStars),
         F("imgStars", &G::imgStars));
  using AO = AirdropObjComponent;
  Reg<AO>(registry, "AirdropObjComponent", F("btnOpen", &AO::btnOpen), F("airdrop", &AO::airdrop));
  using A = AirdropViewComponent;
  Reg<A>(registry, "AirdropViewComponent", F("close", &A::close), F("txtTitle", &A::txtTitle),
         F("txtDetail", &A::txtDetail), F("txtReward", &A::txtReward),
         F("imgReward1", &A::imgReward1), F("imgReward2", &A::imgReward2),
         F("imgReward3", &A::imgReward3), F("imgReward4", &A::imgReward4),
         F("btnGetRewardADS", &A::btnGetRewardADS), F("dgBox", &A::dgBox),
         F("txtADReward", &A::txtADReward), F("txtADRewardAnim", &A::txtADRewardAnim));
  using X = GoldExchangeViewComponent;
  Reg<X>(registry, "GoldExchangeViewComponent", F("close", &X::close),
         F("txt_earing_1", &X::txt_earing_1), F("txt_earing_2", &X::txt_earing_2),
         F("txt_earing_3", &X::txt_earing_3), F("txt_earing_4", &X::txt_earing_4),
         F("txt_cost1", &X::txt_cost1), F("txt_cost2", &X::txt_cost2),
         F("txt_cost3", &X::txt_cost3), F("txt_cost4", &X::txt_cost4),
         F("txtAdsAni", &X::txtAdsAni), F("txtTitle", &X::txtTitle),
         F("txt_detail1", &X::txt_detail1), F("txt_detail2", &X::txt_detail2),
         F("txt_detail3", &X::txt_detail3), F("txt_detail4", &X::txt_detail4),
         F("btn_buy1", &X::btn_buy1), F("btn_buy2", &X::btn_buy2), F("btn_buy3", &X::btn_buy3),
         F("btn_buy4", &X::btn_buy4));
  using SV = SceneViewComponent;
  Reg<SV>(registry, "SceneViewComponent", F("btnBuy", &SV::btnBuy), F("btnClose", &SV::btnClose),
          F("txtTitle", &SV::txtTitle), F("txtSelect", &SV::txtSelect), F("txtUsed", &SV::txtUsed),
          F("tranList", &SV::tranList));
  using SI = SceneViewItem;
  Reg<SI>(registry, "SceneViewItem", F("btnClick", &SI::btnClick), F("objSelect", &SI::objSelect),
          F("imgUsing", &SI::imgUsing), F("imgMap", &SI::imgMap), F("txtName", &SI::txtName),
          F("txtEffect", &SI::txtEffect));
  using SC = SupplyCrateViewComponent;
  Reg<SC>(registry, "SupplyCrateViewComponent", F("btnClose", &SC::btnClose),
          F("btnAds", &SC::btnAds), F("btnDiamond", &SC::btnDiamond), F("dgBox", &SC::dgBox),
          F("txtAds", &SC::txtAds), F("txtAdsAni", &SC::txtAdsAni), F("txtTitle", &SC::txtTitle),
          F("txtDetial", &SC::txtDetial));
}

void EnsureRewardScreenComponents() {
  engine::LayoutRegistry& registry = engine::LayoutRegistry::Shared();
  if (!registry.Has("ButtonWarp")) RegisterCoreLayoutComponents(registry);
  RegisterRewardScreenComponents(registry);
}
