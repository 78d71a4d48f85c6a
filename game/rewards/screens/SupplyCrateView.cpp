/*
 * Offers a crate for a rewarded video or for diamonds and reports the outcome through the callback
 * that came with the opening notification. That callback is kept in _clickAction; the paid paths
 * pass a copy to TakeSupplyCrate or BuySupplyCrate, while closing calls it with false. Each
 * opening first locks the buttons and lets a short timer unlock them. The same notification
 * without a body drops the callback.
 */
#include "game/rewards/screens/SupplyCrateView.h"

#include "engine/timer/Timers.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/core/widgets/ButtonWarp.h"
#include "game/rewards/RewardPurchases.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"

SupplyCrateView::SupplyCrateView()
    : ScreenView({.layout = "UI/ui_supplycrateview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalFront1500}) {}

std::unique_ptr<engine::Mediator> SupplyCrateView::MakeMediator() {
  return std::make_unique<SupplyCrateViewMediator>(*this);
}

std::vector<std::string> SupplyCrateViewMediator::ListNotificationInterests() const {
  return {Mediators::SUPPLYCRATE_VIEW_CALLBACK, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void SupplyCrateViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->btnClose.Get(), [this] { ClickClose(); });
  screenkit::Bind(c->btnAds.Get(), [this] { ClickAds(); });
  if (c->btnDiamond) {
    screenkit::Bind(c->btnDiamond->btnClick.Get(), [this] { ClickDiamond(); });
    // The label comes from _cost, the same value that is charged and compared with the wallet, so
    // a cost of 20 reads "20".
    screenkit::SetText(c->btnDiamond->txtContent.Get(), screenkit::NumberText(_cost));
    if (c->btnDiamond->imgContent)
      c->btnDiamond->imgContent->SetSprite("Sprite/sprite_ui/icon_diamond");
  }
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::supplyCrate_title);
  screenkit::SetText(c->txtDetial.Get(), LanguageConfig::supplyCrate_detial);
}

// Covers close and diamond only; the video button's state is set separately by RefreshAdState.
void SupplyCrateViewMediator::SetButtonsUsable(bool usable) {
  auto* c = Component();
  if (!c) return;
  if (c->btnClose) c->btnClose->SetEnabled(usable);
  if (c->btnDiamond && c->btnDiamond->btnClick) c->btnDiamond->btnClick->SetEnabled(usable);
}

void SupplyCrateViewMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
    return;
  }
  _isInit = true;
  auto* c = Component();
  // The pointer form of any_cast gives null for an empty body or another type instead of throwing,
  // so such a notification clears the stored callback.
  const auto* action = std::any_cast<std::function<void(bool)>>(&notification.Body());
  _clickAction = action ? *action : nullptr;
  SetButtonsUsable(false);
  if (c) {
    if (c->btnAds) c->btnAds->SetInteractable(false);
    screenkit::SetText(c->txtAds.Get(), LanguageConfig::common_loading + "...");
  }
  // A timer left from an earlier notification must not unlock the buttons early, or after the
  // crate has gone.
  _openTimer.Cancel();
  // Without a body no timer starts, so close and diamond stay disabled until a crate is offered
  // again.
  if (notification.HasBody()) {
    std::weak_ptr<bool> alive = Alive();
    _openTimer = engine::Timers::Current().After(kOpeningSeconds, [this, alive] {
      if (alive.expired()) return;
      SetButtonsUsable(true);
      RefreshAdState();
    });
  }
  SetDiamondCost();
}

void SupplyCrateViewMediator::SetDiamondCost() {
  auto* c = Component();
  if (!c || !c->btnDiamond || !c->btnDiamond->txtContent) return;
  // Having exactly the cost counts as enough: 20 diamonds pay for a cost of 20.
  screenkit::SetPriceColor(c->btnDiamond->txtContent.Get(), _cost <= GameGlobalData::diamond);
}

void SupplyCrateViewMediator::RefreshAdState() {
  auto* c = Component();
  // Video notices that come before the first opening are ignored.
  if (!_isInit || !c) return;
  screenkit::SetVideoButton(c->btnAds.Get(), c->txtAds.Get(), c->txtAdsAni.Get(),
                            screenkit::IsVideoLoaded(kVideoTag), LanguageConfig::common_vedioFree);
}

void SupplyCrateViewMediator::ClickAds() {
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // The video finishes later, so the callback checks that the mediator still exists before using
  // it.
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kVideoTag, [this, alive](bool isReward) {
    if (!alive.expired()) AdsCallback(isReward);
  });
}

void SupplyCrateViewMediator::AdsCallback(bool isReward) {
  // A video that was not watched to its reward leaves the crate on offer and the popup open.
  if (!isReward) return;
  AnalyzeManager::Instance().SupplyVedio();
  AnalyzeManager::Instance().ShowVedio(kVideoTag);
  // The crate leaves the board inside this call and clears _clickAction through the hub.
  TakeSupplyCrate(std::function<void(bool)>(_clickAction));
  Close();
}

// Used after payment. It does not call the callback, which the purchase call has already been
// given; calling it here as well could report the crate twice.
void SupplyCrateViewMediator::Close() {
  UIViewManager::Instance().HideView<SupplyCrateView>();
  Block(false);
}

void SupplyCrateViewMediator::ClickDiamond() {
  // The function gets its own copy of the callback, because the crate can clear _clickAction while
  // the purchase is still running.
  const RewardPurchase bought = BuySupplyCrate(std::function<void(bool)>(_clickAction), _cost);
  switch (bought.result) {
    case RewardPurchaseResult::Bought: {
      AnalyzeManager& analytics = AnalyzeManager::Instance();
      analytics.SupplyVedio();
      analytics.ShowVedio(kVideoTag);
      analytics.SupplyDiamond();
      Close();
      break;
    }
    case RewardPurchaseResult::NotEnoughDiamonds:
      screenkit::Toast(LanguageConfig::common_notEnoughDiamond);
      break;
    // The remaining results sell nothing that needs showing here, so the popup stays as it is.
    default:
      break;
  }
}

void SupplyCrateViewMediator::ClickClose() {
  UIViewManager::Instance().HideView<SupplyCrateView>();
  _isInit = false;
  if (auto* c = Component()) screenkit::StopDots(c->txtAdsAni.Get());
  Block(false);
  // The callback runs from a local copy because the crate's reply can reset _clickAction during
  // the call, which would destroy the function being run. It comes last, after the popup is hidden
  // and the blocker released. An empty callback is skipped.
  if (auto action = _clickAction) action(false);
}
