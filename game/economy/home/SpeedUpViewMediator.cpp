/*
 * Sells speed-up time for diamonds or a video and shows the banked amount as a bar and a clock.
 * G::speedupTime is the shared bank: after a purchase SetProgress redraws it and RestartCountdown
 * starts cdProgress from the new value, whose ticks come back to SetProgress. _isInit marks the
 * popup as open and gates the video button, while _isSpeedUp remembers a purchase until Close
 * turns it into the celebration.
 */
#include "game/economy/home/SpeedUpViewMediator.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/home/HomeNumbers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/economy/home/SpeedUpView.h"
#include "game/economy/home/SpeedUpViewComponent.h"
#include "game/economy/offline/SpeedUpPurchase.h"
#include "game/services/AnalyzeManager.h"

namespace {
using G = GameGlobalData;
namespace U = HomeScreenUtils;
// SetSizeDelta takes both dimensions, so the height is passed again with each new width.
constexpr float kBarHeight = 48;
}  // namespace

SpeedUpViewMediator::SpeedUpViewMediator(SpeedUpView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> SpeedUpViewMediator::ListNotificationInterests() const {
  return {Mediators::SPEEDUP_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void SpeedUpViewMediator::OnRegister() {
  SpeedUpViewComponent* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnClose.Get(), [this] { Close(); }, true);
  screenkit::Bind(
      c->btnAds.Get(), [this] { BuyByVideo(); }, true);
  screenkit::Bind(
      c->btnDiamond ? c->btnDiamond->btnClick.Get() : nullptr, [this] { BuyByDiamond(); }, true);
  // The countdown's ticks redraw the bar and clock; the callback captures this, which is why
  // OnRemove has to clear it.
  if (c->cdProgress) c->cdProgress->AddListener([this](double t) { SetProgress(t); });
  if (c->txtTitle) c->txtTitle->SetText(LanguageConfig::speedup_title);
  if (c->txtContent1) c->txtContent1->SetText(LanguageConfig::speedup_Content1);
  if (c->txtContent2) {
    // "Each purchase adds 150 seconds of ..." / "每次增加150秒..."
    const std::string space = LanguageManager::Space();
    c->txtContent2->SetText(LanguageConfig::speedup_Content2 + space +
                            "<color=#000000>150</color>" + space +
                            LanguageConfig::speedup_Content3);
  }
}

void SpeedUpViewMediator::OnRemove() {
  SpeedUpViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnClose.Get());
  screenkit::ClearClicks(c->btnAds.Get());
  if (c->btnDiamond) screenkit::ClearClicks(c->btnDiamond->btnClick.Get());
  if (c->cdProgress) c->cdProgress->AddListener({});
}

void SpeedUpViewMediator::HandleNotification(const engine::Notification& n) {
  if (n.Name() == Mediators::SPEEDUP_VIEW_INIT) {
    Block(true);
    _isInit = true;
    RestartCountdown();
    // Drawn directly as well, because an empty bank starts no countdown that could redraw a stale
    // bar.
    SetProgress(G::speedupTime);
    SetDiamondPrice();
    SetVideoButton();
  } else if (n.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    if (_isInit) SetVideoButton();
  }
}

void SpeedUpViewMediator::RestartCountdown() {
  SpeedUpViewComponent* c = Component();
  if (!c || !c->cdProgress) return;
  // A run already going would keep counting from the old amount, so it is stopped even when
  // nothing is left to play.
  c->cdProgress->Stop();
  if (G::speedupTime > 0) c->cdProgress->Play(G::speedupTime);
}

void SpeedUpViewMediator::SetProgress(double seconds) {
  SpeedUpViewComponent* c = Component();
  if (!c) return;
  float t = static_cast<float>(seconds);
  if (c->rectTranProgress) {
    // Full width stands for _maxSpeedUpTime: 150 seconds give 150 * 730 / 1440, about 76. A
    // purchase made just below the limit can take the bank past it, for instance 1400 + 150 =
    // 1550, so the width is capped at 730; the max below keeps it from going negative.
    float width = std::min(_progressWide, t * _progressWide / _maxSpeedUpTime);
    c->rectTranProgress->SetSizeDelta({std::max(width, 0.0f), kBarHeight});
  }
  if (c->txtTime) c->txtTime->SetText(GameUtils::ParseSecondToMMSS(static_cast<int>(t)));
}

void SpeedUpViewMediator::SetDiamondPrice() {
  SpeedUpViewComponent* c = Component();
  if (!c || !c->btnDiamond || !c->btnDiamond->txtContent) return;
  c->btnDiamond->txtContent->SetText(HomeNumbers::Plain(_diamondCost));
  screenkit::SetPriceColor(c->btnDiamond->txtContent.Get(), G::diamond >= _diamondCost);
}

void SpeedUpViewMediator::SetVideoButton() {
  SpeedUpViewComponent* c = Component();
  if (!c || !_isInit) return;
  screenkit::SetVideoButton(c->btnAds.Get(), c->txtAds.Get(), c->txtAdsAnim.Get(),
                            screenkit::IsVideoLoaded("speedup"), LanguageConfig::common_vedioFree);
}

SpeedUpOffer SpeedUpViewMediator::Offer() const {
  // Read from the public fields at each call, so a changed price, limit or amount applies to the
  // next purchase.
  return SpeedUpOffer{_diamondCost, _maxSpeedUpTime, add};
}

void SpeedUpViewMediator::BuyByDiamond() {
  switch (BuySpeedUp(Offer())) {
    case SpeedUpResult::BankFull:
      screenkit::Toast(LanguageConfig::speedup_full);
      return;
    case SpeedUpResult::NotEnoughDiamonds:
      screenkit::Toast(LanguageConfig::common_notEnoughDiamond);
      return;
    case SpeedUpResult::Bought:
      break;
  }
  // Both refusals have returned by now. The price is recoloured further down because the diamonds
  // left may no longer cover another purchase.
  _isSpeedUp = true;
  SetProgress(G::speedupTime);
  RestartCountdown();
  SetDiamondPrice();
}

void SpeedUpViewMediator::BuyByVideo() {
  // Checked before the video, so that a player does not watch one when no time can be added.
  if (SpeedUpBankFull(Offer())) {
    screenkit::Toast(LanguageConfig::speedup_full);
    return;
  }
  if (!screenkit::IsVideoLoaded("speedup")) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo("speedup", [this, alive](bool rewarded) {
    if (!rewarded || alive.expired()) return;
    AnalyzeManager::Instance().SpeedUpADS();
    AnalyzeManager::Instance().ShowVedio("speedup");
    _isSpeedUp = true;
    BuySpeedUpByVideo(Offer());
    SetProgress(G::speedupTime);
    RestartCountdown();
  });
}

void SpeedUpViewMediator::Close() {
  U::HideView("SpeedUpView");
  if (_isSpeedUp) {
    U::ShowView("SkeletalAnimView", Mediators::DG_VIEW_SPEED_UP);
    // Cleared after one show, so several purchases in one visit give a single celebration and the
    // next visit starts without one.
    _isSpeedUp = false;
  }
  if (SpeedUpViewComponent* c = Component()) {
    screenkit::StopDots(c->txtAdsAnim.Get());
    if (c->cdProgress) c->cdProgress->Stop();
  }
  _isInit = false;
  Block(false);
}
