/*
 * Sells hours of gold for a video or for diamonds. Offer 0 is the video and offers 1 to 3 are the
 * diamond ones, and the same index reads costArr and eraingArr throughout. Opening fills in prices
 * and amounts once, guarded by _isInit; ad notices only redraw the video button. The exchange
 * itself is done by ExchangeGoldForVideo and ExchangeGoldForDiamonds, and the screen reacts to
 * their outcome with events, toasts and new price colours.
 */
#include "game/rewards/screens/GoldExchangeView.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/rewards/RewardPurchases.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"

GoldExchangeView::GoldExchangeView()
    : ScreenView({.layout = "ui_goldexchange",
                  .layer = GameGlobalData::LAYER_UI_110,
                  .popup = true,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> GoldExchangeView::MakeMediator() {
  return std::make_unique<GoldExchangeViewMediator>(*this);
}

std::vector<std::string> GoldExchangeViewMediator::ListNotificationInterests() const {
  return {Mediators::Gold_Exchange_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void GoldExchangeViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->close.Get(), [this] { OnCloseBtnClick(); });
  screenkit::Bind(c->btn_buy1.Get(), [this] { OnClickAds(); });
  screenkit::Bind(c->btn_buy2.Get(), [this] { OnClickBuyDiamond(1); });
  screenkit::Bind(c->btn_buy3.Get(), [this] { OnClickBuyDiamond(2); });
  screenkit::Bind(c->btn_buy4.Get(), [this] { OnClickBuyDiamond(3); });
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::goldEx_title);
  screenkit::SetText(c->txt_detail1.Get(), LanguageConfig::goldEx_detail1);
  // The first two offers share a label because eraingArr gives both of them one hour.
  screenkit::SetText(c->txt_detail2.Get(), LanguageConfig::goldEx_detail1);
  screenkit::SetText(c->txt_detail3.Get(), LanguageConfig::goldEx_detail3);
  screenkit::SetText(c->txt_detail4.Get(), LanguageConfig::goldEx_detail4);
  screenkit::SetText(c->txt_cost1.Get(), LanguageConfig::common_vedioFree);
}

void GoldExchangeViewMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
    return;
  }
  Block(true);
  if (_isInit) return;
  _isInit = true;
  Init();
  // Runs after _isInit is set, as the refresh does nothing on a screen that is not open.
  RefreshAdState();
}

double GoldExchangeViewMediator::GetOneHourGold() {
  // The argument is in seconds: 60 * 60 is one hour.
  return OfflineMgr::Instance().GetOfflineByTime(3600);
}

void GoldExchangeViewMediator::Init() {
  auto* c = Component();
  if (!c) return;
  screenkit::SetText(c->txt_cost2.Get(), std::to_string(costArr[1]));
  screenkit::SetText(c->txt_cost3.Get(), std::to_string(costArr[2]));
  screenkit::SetText(c->txt_cost4.Get(), std::to_string(costArr[3]));
  Refresh();
  const double hour = GetOneHourGold();
  engine::Text* earnings[] = {c->txt_earing_1.Get(), c->txt_earing_2.Get(), c->txt_earing_3.Get(),
                              c->txt_earing_4.Get()};
  // An hourly gold of 500 shows as 500, 500, 1000 and 2000 before unit formatting, following the
  // multipliers 1, 1, 2 and 4. The figures are computed once per opening.
  for (int i = 0; i < 4; ++i)
    screenkit::SetText(earnings[i], GameUtils::DoubleToUnit3(hour * eraingArr[i]));
}

void GoldExchangeViewMediator::Refresh() {
  auto* c = Component();
  if (!c) return;
  // Slot 0 stays null to keep the indexes in step with costArr, as the video has no diamond price.
  // With 40 diamonds, the prices 20 and 36 count as affordable and 64 does not.
  engine::Text* prices[] = {nullptr, c->txt_cost2.Get(), c->txt_cost3.Get(), c->txt_cost4.Get()};
  for (int i = 1; i <= 3; ++i) {
    if (prices[i])
      prices[i]->SetColor(
          screenkit::PriceColor(GameGlobalData::diamond >= static_cast<float>(costArr[i])));
  }
}

void GoldExchangeViewMediator::RefreshAdState() {
  auto* c = Component();
  if (!_isInit || !c) return;
  screenkit::SetVideoButton(c->btn_buy1.Get(), c->txt_cost1.Get(), c->txtAdsAni.Get(),
                            screenkit::IsVideoLoaded(kVideoTag), LanguageConfig::common_vedioFree);
}

void GoldExchangeViewMediator::OnClickAds() {
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kVideoTag, [this, alive](bool isReward) {
    // Only the reward and the mediator's life are checked, not _isInit, so a video that finishes
    // after the screen was closed still pays its hour of gold.
    if (!isReward || alive.expired()) return;
    AnalyzeManager::Instance().GoldExchangeVedio();
    AnalyzeManager::Instance().ShowVedio(kVideoTag);
    ExchangeGoldForVideo(eraingArr[0]);
  });
}

void GoldExchangeViewMediator::OnClickBuyDiamond(int index) {
  // Index 0 is the video's slot with a cost of 0, so letting it through would ask for an hour of
  // gold for no diamonds.
  if (index < 1 || index > 3) return;
  const RewardPurchase bought = ExchangeGoldForDiamonds(costArr[index], eraingArr[index]);
  switch (bought.result) {
    case RewardPurchaseResult::Bought: {
      AnalyzeManager& analytics = AnalyzeManager::Instance();
      if (index == 1) analytics.GoldExchangeDiamond1();
      if (index == 2) analytics.GoldExchangeDiamond2();
      if (index == 3) analytics.GoldExchangeDiamond3();
      // The purchase lowered the diamond count, so prices that were affordable may no longer be
      // and need new colours.
      Refresh();
      break;
    }
    case RewardPurchaseResult::NotEnoughDiamonds:
      screenkit::Toast(LanguageConfig::common_notEnoughDiamond);
      break;
    // Other outcomes leave the screen as it is, with no toast and no event.
    default:
      break;
  }
}

void GoldExchangeViewMediator::OnCloseBtnClick() {
  UIViewManager::Instance().HideView<GoldExchangeView>();
  // Lets the next opening run Init again and read the hourly gold afresh.
  _isInit = false;
  Block(false);
  if (auto* c = Component()) screenkit::StopDots(c->txtAdsAni.Get());
}
