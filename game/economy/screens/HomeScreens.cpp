/*
 * Teaches the layout registry to build the home screens' components from JSON properties, and
 * shows those screens. InstallHomeScreens has to run before a layout naming these types is loaded.
 * While a layout is built, a factory adds its component and a Binder queues the node lookups that
 * fill its references; these run once the nodes exist. ShowHomeViews and ShowOfflineView then ask
 * the view manager for the screens, passing the init notification that goes with the screen.
 */
#include "game/economy/screens/HomeScreens.h"

#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "engine/base/Log.h"
#include "engine/ui/LayoutBinding.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/LayoutProps.h"
#include "engine/ui/LayoutRegistry.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/screens/MainView.h"
#include "game/economy/screens/MainViewComponent.h"
#include "game/economy/screens/MainViewPlaneRotate.h"
#include "game/economy/screens/OfflineView.h"
#include "game/economy/screens/OfflineViewComponent.h"
#include "game/economy/screens/SkeletalAnimViewComponent.h"
#include "game/economy/screens/SpeedUpViewComponent.h"
#include "game/economy/screens/TopBannerView.h"
#include "game/economy/screens/TopBannerViewComponent.h"
#include "game/economy/wallet/WalletCommand.h"

namespace {

using json = nlohmann::json;
using engine::LayoutContext;

// Reads a reference property (a node path) and binds it once every node exists.
class Binder {
 public:
  // Keeps references only, so a Binder must not outlive the factory call whose context and props
  // it was given.
  Binder(LayoutContext& context, const json& props) : context_(context), props_(props) {}

  // Returns itself so that bindings chain, as in b("btnBuy", c.btnBuy)("btnSale", c.btnSale). A
  // key missing from the props leaves the reference as it was, without a message; a value that is
  // not a string throws std::invalid_argument naming the key.
  template <class T>
  Binder& operator()(const char* key, engine::Ref<T>& out) {
    auto it = props_.find(key);
    if (it == props_.end()) return *this;
    if (!it->is_string())
      throw std::invalid_argument(std::string("property '") + key + "': not a path");
    std::string path = it->get<std::string>();
    LayoutContext* context = &context_;
    engine::Ref<T>* target = &out;
    // The lambda holds a copy of the path and plain pointers, not `this`: the Binder is a local of
    // the factory and is gone when the lookup runs. The context and the component owning the
    // target must still be at the same address then. Waiting lets a path name a node that comes
    // later in the layout.
    context_.Defer([context, target, path] { *target = engine::ResolveNode<T>(*context, path); });
    return *this;
  }

 private:
  LayoutContext& context_;
  const json& props_;
};

// Wraps a list of bindings as the factory for one type name. `bind` is copied into the factory,
// which can run for many objects, so it must keep no state about one component; the lambdas passed
// below capture nothing.
template <class T, class Bind>
void Register(engine::LayoutRegistry& registry, const char* type, Bind bind) {
  registry.RegisterWithContext(type,
                               [bind](engine::GameObject& object, const json& props,
                                      LayoutContext& ctx) -> engine::Component* {
                                 // The component comes first because the bindings store the
                                 // addresses of its fields.
                                 auto& c = object.AddComponent<T>();
                                 Binder b(ctx, props);
                                 bind(c, b);
                                 return &c;
                               });
}

}  // namespace

// The keys repeat the field names letter for letter, spellings such as "trranStorage" and
// "txtSecoundGold" included. A layout key spelled otherwise is passed over silently and its field
// stays unset, so a rename has to reach the layout, the field and this list together.
void RegisterHomeScreenLayoutComponents(engine::LayoutRegistry& registry) {
  Register<MainViewComponent>(registry, "MainViewComponent", [](MainViewComponent& c, Binder& b) {
    b("btnBuy", c.btnBuy)("btnSale", c.btnSale)("eventHandlerStart", c.eventHandlerStart)(
        "eventHandlerStartGoldLevel", c.eventHandlerStartGoldLevel)(
        "eventHandlerScene", c.eventHandlerScene)("objLock", c.objLock)("objAds", c.objAds)(
        "txtGoldLevelFreeCount", c.txtGoldLevelFreeCount)("txtGoldLevelTime", c.txtGoldLevelTime)(
        "btnShop", c.btnShop)("btnSpeed", c.btnSpeed)("btnSelect", c.btnSelect)("btnVip", c.btnVip)(
        "btnLuckyDraw", c.btnLuckyDraw)("btnChange", c.btnChange)("btnSignIn", c.btnSignIn)(
        "btnSetting", c.btnSetting)("btnScene", c.btnScene)("btnStorage", c.btnStorage)(
        "btnStorageClose", c.btnStorageClose)("trranStorage", c.trranStorage)(
        "txtEarning", c.txtEarning)("txtSpeed", c.txtSpeed)("txtSpeedUpTime", c.txtSpeedUpTime)(
        "objSpeedUpObj", c.objSpeedUpObj)("cdSpeedUp", c.cdSpeedUp)(
        "cdEarningCountDown", c.cdEarningCountDown)("imgEarningTime", c.imgEarningTime)(
        "txtEarningTime", c.txtEarningTime)("fxGold", c.fxGold)("fxSpeed", c.fxSpeed)(
        "objectLv1", c.objectLv1)("objectLv2", c.objectLv2)("objectLv3", c.objectLv3)(
        "txtLevel0", c.txtLevel0)("txtLevel1", c.txtLevel1)("txtLevel2", c.txtLevel2)(
        "BossIconObject", c.BossIconObject)("txtGoldName", c.txtGoldName)("txtStart", c.txtStart)(
        "txtSpeed2", c.txtSpeed2)("txtShop", c.txtShop)("txtLuckDraw", c.txtLuckDraw)(
        "imgNoticeSignin", c.imgNoticeSignin)("imgNoticeLuckDraw", c.imgNoticeLuckDraw)(
        "imgNoticeStorage", c.imgNoticeStorage)("imgBg", c.imgBg)("effStart", c.effStart);
  });
  Register<TopBannerViewComponent>(
      registry, "TopBannerViewComponent", [](TopBannerViewComponent& c, Binder& b) {
        b("txtGold", c.txtGold)("txtSecoundGold", c.txtSecoundGold)("txtDiamond", c.txtDiamond)(
            "btnAddGold", c.btnAddGold)("btnAddDiamond", c.btnAddDiamond)("tranGold", c.tranGold)(
            "tranDiamond", c.tranDiamond);
      });
  Register<SpeedUpViewComponent>(
      registry, "SpeedUpViewComponent", [](SpeedUpViewComponent& c, Binder& b) {
        b("rectTranProgress", c.rectTranProgress)("txtTime", c.txtTime)("btnAds", c.btnAds)(
            "btnDiamond", c.btnDiamond)("btnClose", c.btnClose)("cdProgress", c.cdProgress)(
            "txtAds", c.txtAds)("txtAdsAnim", c.txtAdsAnim)("txtTitle", c.txtTitle)(
            "txtContent1", c.txtContent1)("txtContent2", c.txtContent2);
      });
  Register<OfflineViewComponent>(
      registry, "OfflineViewComponent", [](OfflineViewComponent& c, Binder& b) {
        b("btnClose", c.btnClose)("btnGet", c.btnGet)("btnGetAds", c.btnGetAds)(
            "txtTitle", c.txtTitle)("txtEarning", c.txtEarning)("txtOffline", c.txtOffline)(
            "txtAds", c.txtAds)("txtAdsAni", c.txtAdsAni);
      });
  Register<SkeletalAnimViewComponent>(
      registry, "SkeletalAnimViewComponent",
      [](SkeletalAnimViewComponent& c, Binder& b) { b("dgSpeedUp", c.dgSpeedUp); });
  // No node paths to resolve, so the registration without a context is enough. The component's
  // current values serve as defaults: props holding only m_speed change the speed and leave the
  // three axis flags as the class set them.
  registry.Register("MainViewPlaneRotate",
                    [](engine::GameObject& object, const json& props) -> engine::Component* {
                      auto& c = object.AddComponent<MainViewPlaneRotate>();
                      c.m_speed = engine::ReadFloat(props, "m_speed", c.m_speed);
                      c.m_x = engine::ReadBool(props, "m_x", c.m_x);
                      c.m_y = engine::ReadBool(props, "m_y", c.m_y);
                      c.m_z = engine::ReadBool(props, "m_z", c.m_z);
                      return &c;
                    });
}

void InstallHomeScreens() {
  RegisterHomeScreenLayoutComponents(engine::LayoutRegistry::Shared());
}

void ShowHomeViews() {
  UIViewManager& views = UIViewManager::Instance();
  // Both screens are shown before the counters are checked, since the counters arrive with them. A
  // failed check is only logged; the screens stay up.
  views.ShowView<MainView>(Mediators::MAIN_VIEW_INIT);
  views.ShowView<TopBannerView>(Mediators::TOP_BANNER_VIEW_INIT);
  // The wallet's flights land on the banner's counters, handed over with the screens.
  if (!WalletCommand::CoinCounters()) {
    engine::Log::Error("ShowHomeViews: the wallet was given no coin counters; coins will not fly");
  }
}

// `seconds` goes along as the body of the init notification.
void ShowOfflineView(int seconds) {
  UIViewManager::Instance().ShowView<OfflineView>(Mediators::OFFLINE_VIEW_INIT, seconds);
}
