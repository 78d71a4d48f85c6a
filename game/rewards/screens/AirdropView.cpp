/*
 * Shows one drawn reward per opening and pays it only after a rewarded video. The opening notice
 * draws the kind and amount from AirdropManager, and Init turns them into a text and a picture.
 * ClickGetRewardADS plays the video, ADSCallback pays, and both the payout and the close button
 * end in OnCloseBtnClick, which asks for the next crate. _isInit spans the opening and keeps late
 * ad notices, clicks and callbacks from acting on a closed screen.
 */
#include "game/rewards/screens/AirdropView.h"

#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/AirdropManager.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"

namespace {
// Passes a null component on as a null object, so a layout that lacks a part does not get
// dereferenced here.
engine::GameObject* Object(engine::Component* c) {
  return c ? &c->GetGameObject() : nullptr;
}
}  // namespace

AirdropView::AirdropView()
    : ScreenView({.layout = "ui_airdropview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = false,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> AirdropView::MakeMediator() {
  return std::make_unique<AirdropViewMediator>(*this);
}

std::vector<std::string> AirdropViewMediator::ListNotificationInterests() const {
  return {Mediators::AirDrop_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void AirdropViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->close.Get(), [this] { OnCloseBtnClick(); });
  screenkit::Bind(c->btnGetRewardADS.Get(), [this] { ClickGetRewardADS(); });
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::airdrop_title);
}

void AirdropViewMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
    return;
  }
  // The touch block and the show flag are set again even on a repeated notice; only the draw and
  // the click event below are limited to one per opening.
  Block(true);
  AirdropManager::Instance().SetIsShow(true);
  if (_isInit) return;
  // Must be set before Init, because RefreshAdState returns early while it is false.
  _isInit = true;
  Init();
  AnalyzeManager::Instance().AirdropClick();
}

void AirdropViewMediator::Init() {
  AirdropManager& airdrop = AirdropManager::Instance();
  const int kind = airdrop.randomIndex();
  const double amount = airdrop.GetRewardCount();
  RefreshAdState();
  auto* c = Component();
  if (!c) return;
  engine::Text* reward = c->txtReward.Get();
  // Hidden first, so a kind outside 1 to 4 shows no text instead of the one from the previous
  // opening.
  screenkit::SetActive(Object(reward), false);
  std::string text;
  switch (kind) {
    case 1:
      text = "<color=#a84e00>" + LanguageConfig::airdrop_earning + "</color>";
      break;
    case 2:
      text = GameUtils::Format("<color=#a84e00>{0}</color>", {GameUtils::DoubleToUnit3(amount)});
      break;
    case 3:
      text = "<color=#a84e00>" + LanguageConfig::airdrop_plane + "</color>";
      break;
    case 4:
      text = GameUtils::Format("<color=#b800b1>{0}</color>", {screenkit::NumberText(amount)});
      break;
    default:
      break;
  }
  if (!text.empty()) {
    screenkit::SetActive(Object(reward), true);
    screenkit::SetText(reward, text);
  }
  SetImgActive(kind);
}

void AirdropViewMediator::ResetImg() {
  auto* c = Component();
  if (!c) return;
  for (engine::Image* img :
       {c->imgReward1.Get(), c->imgReward2.Get(), c->imgReward3.Get(), c->imgReward4.Get()})
    screenkit::SetActive(Object(img), false);
  screenkit::SetActive(c->dgBox.Get(), false);
}

void AirdropViewMediator::SetImgActive(int index) {
  // Clears the picture of the previous opening, so at most one is visible. Kind 3 lights dgBox
  // rather than an image.
  ResetImg();
  auto* c = Component();
  if (!c) return;
  switch (index) {
    case 1:
      screenkit::SetActive(Object(c->imgReward1.Get()), true);
      break;
    case 2:
      screenkit::SetActive(Object(c->imgReward2.Get()), true);
      break;
    case 3:
      screenkit::SetActive(c->dgBox.Get(), true);
      break;
    case 4:
      screenkit::SetActive(Object(c->imgReward4.Get()), true);
      break;
    default:
      break;
  }
}

void AirdropViewMediator::RefreshAdState() {
  auto* c = Component();
  if (!_isInit || !c) return;
  screenkit::SetVideoButton(c->btnGetRewardADS.Get(), c->txtADReward.Get(),
                            c->txtADRewardAnim.Get(), screenkit::IsVideoLoaded(kVideoTag),
                            LanguageConfig::common_getRewardFree);
}

void AirdropViewMediator::ClickGetRewardADS() {
  if (!_isInit) return;
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  std::weak_ptr<bool> alive = Alive();
  // The draw is remembered when the video starts. If the screen is closed and opened again
  // meanwhile, _isInit is true once more, and only a differing index tells the callback that its
  // reward belongs to an earlier opening.
  const int drawn = AirdropManager::Instance().GetAirDropIndex();
  screenkit::ShowVideo(kVideoTag, [this, alive, drawn](bool show) {
    // A reward arriving after the screen closed (or for another opening) pays nothing.
    if (alive.expired() || !_isInit || AirdropManager::Instance().GetAirDropIndex() != drawn)
      return;
    ADSCallback(show);
  });
}

void AirdropViewMediator::ADSCallback(bool show) {
  if (!show) return;
  AirdropManager& airdrop = AirdropManager::Instance();
  // Reported before the payout, while the index is still the one the video callback has just
  // compared.
  AnalyzeManager::Instance().AirdropReward(airdrop.GetAirDropIndex());
  AnalyzeManager::Instance().ShowVedio(kVideoTag);
  airdrop.GetReward();
  OnCloseBtnClick();
}

void AirdropViewMediator::OnCloseBtnClick() {
  if (!_isInit) return;  // one request for the next crate per opening
  ResetImg();
  Close();
  // The flag has to drop before the request below, since no crate is scheduled while this screen
  // counts as open.
  AirdropManager::Instance().SetIsShow(false);
  AirdropManager::Instance().RegisterAirdrop(true);
}

void AirdropViewMediator::Close() {
  if (auto* c = Component()) screenkit::StopDots(c->txtADRewardAnim.Get());
  UIViewManager::Instance().HideView<AirdropView>();
  // Clearing the flag makes a second close return at once, and lets the next notice draw a new
  // reward.
  _isInit = false;
  Block(false);
}
