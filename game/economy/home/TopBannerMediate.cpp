/*
 * Keeps the wallet strip's texts in step with the gold, diamond and earning-rate notifications and
 * grants diamonds after a rewarded video. Init fills the three texts; later notifications redraw
 * the one they concern. The gold and diamond counters leave out amounts that Wallet still reports
 * as in flight, so they trail the stored balance until those land. A gold change is also passed on
 * to the main screen and the shop.
 */
#include "game/economy/home/TopBannerMediate.h"

#include <cmath>

#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/CoinAnimArg.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/EarningBuffManager.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/economy/home/TopBannerView.h"
#include "game/economy/home/TopBannerViewComponent.h"
#include "game/economy/wallet/Wallet.h"
#include "game/services/AnalyzeManager.h"

namespace {
using G = GameGlobalData;
namespace U = HomeScreenUtils;
}  // namespace

TopBannerMediate::TopBannerMediate(TopBannerView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> TopBannerMediate::ListNotificationInterests() const {
  return {Mediators::TOP_BANNER_VIEW_INIT, Mediators::TOP_BANNER_UPDATE_SECOND_GOLD,
          Mediators::SET_GOLD, Mediators::SET_DIAMOND};
}

void TopBannerMediate::OnRegister() {
  TopBannerViewComponent* c = Component();
  if (!c) return;
  screenkit::Bind(c->btnAddGold.Get(), {}, false);
  screenkit::Bind(
      c->btnAddDiamond.Get(), [this] { AddDiamondByVideo(); }, false);
}

void TopBannerMediate::OnRemove() {
  TopBannerViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnAddGold.Get());
  screenkit::ClearClicks(c->btnAddDiamond.Get());
}

void TopBannerMediate::HandleNotification(const engine::Notification& n) {
  const std::string& name = n.Name();
  if (name == Mediators::TOP_BANNER_VIEW_INIT) {
    SetGold();
    SetSecondGold();
    SetDiamond();
  } else if (name == Mediators::TOP_BANNER_UPDATE_SECOND_GOLD) {
    SetSecondGold();
  } else if (name == Mediators::SET_GOLD) {
    SetGold();
    // What the player can afford depends on gold, so both places that show plane prices are told
    // in the same step.
    U::Send(Mediators::MAIN_SET_BUY_PLANE_STATUS);
    U::Send(Mediators::SHOP_VIEW_BUY_PLANE_STATUS);
  } else if (name == Mediators::SET_DIAMOND) {
    SetDiamond();
  }
}

// Multiplies three factors: a board earning of 100 at speed-up rate 2 with a buff of 1.5 gives
// 300. It is static and reads shared managers, so it needs no loaded banner.
double TopBannerMediate::SecondGold() {
  float buff = static_cast<float>(EarningBuffManager::Instance().GetBuff());
  return MergeSystem::Instance().GetEarningDuration() * static_cast<double>(G::speedUpRate) *
         static_cast<double>(buff);
}

void TopBannerMediate::SetGold() {
  TopBannerViewComponent* c = Component();
  if (!c || !c->txtGold) return;
  // The pop grows to 1.2 and returns, 0.1 seconds each way. A gold change during it starts no
  // second pop, which could take the enlarged size as its resting scale.
  if (!_tween.IsActive()) {
    _tween = engine::Tweens::Scale(c->txtGold->GetGameObject().GetTransform(), 1.2f, 0.1f)
                 .SetLoops(2, engine::LoopType::Yoyo);
  }
  // Coins still in the air are in the wallet already; the counter takes them as they land.
  c->txtGold->SetText(GameUtils::DoubleToUnit3(G::gold - Wallet::Instance().InFlight(Currency::Gold)));
}

void TopBannerMediate::SetSecondGold() {
  TopBannerViewComponent* c = Component();
  if (!c || !c->txtSecoundGold) return;
  c->txtSecoundGold->SetText(GameUtils::Format(LanguageConfig::topbanner_second,
                                               {GameUtils::DoubleToUnit3(SecondGold())}));
}

void TopBannerMediate::SetDiamond() {
  TopBannerViewComponent* c = Component();
  if (!c || !c->txtDiamond) return;
  const float shown =
      G::diamond - static_cast<float>(Wallet::Instance().InFlight(Currency::Diamond));
  // Cut, not rounded: 12.9 shows as 12, so the counter does not promise a diamond the player
  // lacks.
  c->txtDiamond->SetText(std::to_string(static_cast<long long>(std::trunc(shown))));
}

void TopBannerMediate::AddDiamondByVideo() {
  if (!screenkit::IsVideoLoaded("addDiamond")) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo("addDiamond", [this, alive](bool rewarded) {
    // The bounds used below are members, so the token must be tested first; without a reward
    // nothing is granted.
    if (!rewarded || alive.expired()) return;
    int n = engine::Random::Shared().Range(videoDiamondArr[0], videoDiamondArr[1]);
    U::Send(Commands::DIAMOND_UPDATE_ANIM, CoinAnimArg{static_cast<double>(n), {0, 0, 0}});
    AnalyzeManager::Instance().VideoAddDiamond();
  });
}
