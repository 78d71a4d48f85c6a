/*
 * Shows the offline earnings and turns a tap into a pay-out command, directly or after a rewarded
 * video. The init notification fills the texts and sets _isInit, which lets both claims and the
 * video-button updates run; Close clears it again. _videoPending shuts out both claims from the
 * moment a video starts until its callback runs. The amount is read from OfflineMgr and merely
 * displayed here, so the pay-out commands carry at most a multiplier.
 */
#include "game/economy/home/OfflineViewMediator.h"

#include <array>

#include "engine/ui/LayoutLoader.h"
#include "engine/ui/Text.h"
#include "game/core/Commands.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/MergeUtils.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/economy/home/OfflineView.h"
#include "game/economy/home/OfflineViewComponent.h"
#include "game/economy/offline/OfflineMgr.h"
#include "game/services/AnalyzeManager.h"

namespace {
namespace U = HomeScreenUtils;
}  // namespace

OfflineViewMediator::OfflineViewMediator(OfflineView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> OfflineViewMediator::ListNotificationInterests() const {
  return {Mediators::OFFLINE_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void OfflineViewMediator::OnRegister() {
  OfflineViewComponent* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnGet.Get(), [this] { Claim(); }, true);
  screenkit::Bind(
      c->btnGetAds.Get(), [this] { ClaimThree(); }, true);
  if (c->txtTitle) c->txtTitle->SetText(LanguageConfig::offline_title);
  // The single claim's caption in the player's language.
  engine::GameObject* caption =
      c->btnGet ? engine::FindChild(c->btnGet->GetGameObject(), "txtGet") : nullptr;
  // The caption is found by child name since the component has no field for it; a layout without
  // that child is left as it is.
  if (auto* text = caption ? caption->GetComponent<engine::Text>() : nullptr)
    text->SetText(LanguageConfig::common_getReward);
}

// Builds the text in two passes: the time parts first, then the sentence whose {0} takes them. For
// 3960 seconds the parts are 1 hour and 6 minutes; for 3600 the minutes are 0 and are left out,
// along with the space between.
std::string OfflineViewMediator::AwayText(int seconds) {
  std::array<int, 3> parts = MergeUtils::ParseSecondToDDHHMM(seconds);
  int h = parts[1];
  int m = parts[2];
  const std::string space = LanguageManager::Space();
  std::string away;
  if (h >= 1) away += GameUtils::Format(LanguageConfig::offline_hour, {std::to_string(h)});
  if (m >= 1) {
    if (!away.empty()) away += space;
    away += GameUtils::Format(LanguageConfig::offline_mid, {std::to_string(m)});
  }
  // "You were away for 1h 6min, and your aircraft kept earning" / "你离开了1小时6分钟，飞机…"
  std::string format = LanguageConfig::offline_EarningTxt0 + space + "<color=#000000>{0}</color>" +
                       LanguageManager::Comma() + LanguageConfig::offline_EarningTxt1;
  return GameUtils::Format(format, {away});
}

void OfflineViewMediator::OnRemove() {
  OfflineViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnGet.Get());
  screenkit::ClearClicks(c->btnGetAds.Get());
}

void OfflineViewMediator::HandleNotification(const engine::Notification& n) {
  if (n.Name() == Mediators::OFFLINE_VIEW_INIT) {
    Block(true);
    OfflineViewComponent* c = Component();
    if (c && c->txtEarning)
      c->txtEarning->SetText(GameUtils::DoubleToUnit3(OfflineMgr::Instance().curOfflineEarning()));
    if (c && c->txtOffline) c->txtOffline->SetText(AwayText(n.BodyNumber<int>().value_or(0)));
    // Has to come before SetVideoButton, which returns early while this is false.
    _isInit = true;
    SetVideoButton();
  } else if (n.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    // Video-load notices can arrive while the popup is closed, so they count only between init and
    // Close.
    if (_isInit) SetVideoButton();
  }
}

void OfflineViewMediator::SetVideoButton() {
  OfflineViewComponent* c = Component();
  if (!c || !_isInit) return;
  screenkit::SetVideoButton(c->btnGetAds.Get(), c->txtAds.Get(), c->txtAdsAni.Get(),
                            screenkit::IsVideoLoaded("offline"), LanguageConfig::common_getReward3);
}

void OfflineViewMediator::Claim() {
  // A tap after the close, or while the video claim is showing, must not pay again.
  if (!_isInit || _videoPending) return;
  AnalyzeManager::Instance().Offline();
  U::Send(Commands::COIN_OFFLINE_ADD_ANIM);
  Close();
}

void OfflineViewMediator::ClaimThree() {
  if (!_isInit || _videoPending) return;
  if (!screenkit::IsVideoLoaded("offline")) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  std::weak_ptr<bool> alive = Alive();
  // Set before the call: if the callback ran at once, setting it afterwards would leave both
  // claims locked.
  _videoPending = true;
  screenkit::ShowVideo("offline", [this, alive](bool rewarded) {
    // The callback captures this, so the token is tested before any member is touched.
    if (alive.expired()) return;
    if (rewarded) {
      AnalyzeManager::Instance().OfflineOf3();
      AnalyzeManager::Instance().ShowVedio("offline");
      U::Send(Commands::COIN_OFFLINE_ADD_ANIM, 3);
    }
    // The claim may have closed the popup (and so ended this mediator).
    if (alive.expired()) return;
    _videoPending = false;
    // A video that ends without its reward leaves the earnings to the plain claim.
    if (rewarded) {
      Close();
    } else if (_isInit) {
      SetVideoButton();
    }
  });
}

// Shared end of both claims. Clearing _isInit makes a late tap or video notice do nothing, and
// Block(false) pairs with the Block(true) made at init.
void OfflineViewMediator::Close() {
  U::HideView("OfflineView");
  if (OfflineViewComponent* c = Component()) screenkit::StopDots(c->txtAdsAni.Get());
  _isInit = false;
  Block(false);
}
