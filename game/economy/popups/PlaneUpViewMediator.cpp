/*
 * Runs one upgrade offer at a time, from the announcement of a bought aircraft to its delivery.
 * The announcement stores the id and fills the screen; then either the close button delivers that
 * aircraft or a rewarded video delivers the one from NextId. Both ways end in Close, which clears
 * _isInit and tempId. Those two fields decide whether a click or a late video result still counts,
 * so delivery has to come before Close.
 */
#include "game/economy/popups/PlaneUpViewMediator.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/popups/PlaneDelivery.h"
#include "game/economy/popups/PlaneUpComponent.h"
#include "game/economy/popups/PlaneUpView.h"
#include "game/economy/popups/ScreenLook.h"
#include "game/services/AnalyzeManager.h"

namespace {
// Each loop adds 100 degrees in 5 s to where the last one ended, a steady 20 degrees a second with
// no jump back.
constexpr float kTurnDegrees = 100;
constexpr float kTurnSeconds = 5;
}  // namespace

PlaneUpViewMediator::PlaneUpViewMediator(PlaneUpView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> PlaneUpViewMediator::ListNotificationInterests() const {
  return {Mediators::PLANE_UP_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void PlaneUpViewMediator::OnRegister() {
  PlaneUpComponent* c = Component();
  if (!c) return;
  if (c->txtTitle) c->txtTitle->SetText(LanguageConfig::planeUp_title);
  if (c->close) c->close->OnClick().AddListener([this] { OnClickClose(); });
  if (c->ads) c->ads->OnClick().AddListener([this] { OnClickAds(); });
}

void PlaneUpViewMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    if (_isInit) RefreshVideo();
    return;
  }
  auto* view = GetView();
  if (view) view->HoldSpriteMark(true);
  if (_isInit) return;
  const int id = notification.BodyNumber<int>().value_or(0);
  if (id < 1) {
    // Nothing was bought that this screen could deliver.
    engine::Log::Error("PLANE_UP_VIEW_INIT without an aircraft id");
    UIViewManager::Instance().HideView<PlaneUpView>();
    if (view) view->HoldSpriteMark(false);
    return;
  }
  // Both fields must be set before Fill: RefreshVideo returns early while _isInit is false, and
  // the texts and pictures are looked up by tempId.
  _isInit = true;
  tempId = id;
  Fill();
  AnalyzeManager::Instance().PlaneUpShow();
}

// Takes the larger of the two ids: for a bought 8, a manager answer of 5 gives 8 and an answer of
// 11 gives 11.
int PlaneUpViewMediator::NextId() const {
  // Never offer less than what was bought (a low unlocked level would, by the cap alone).
  return std::max(tempId, PlaneUpManager::Instance().GetNextId(tempId));
}

void PlaneUpViewMediator::Fill() {
  PlaneUpComponent* c = Component();
  if (!c) return;
  if (c->imgBg) {
    // The turn is built once and kept: auto-kill is off and Close only pauses it, so later offers
    // restart the same tween.
    if (!tweener.IsActive()) {
      tweener = engine::Tweens::LocalRotate(c->imgBg->GetTransform(), {0, 0, kTurnDegrees},
                                            kTurnSeconds, engine::RotateMode::Add)
                    .SetLoops(-1, engine::LoopType::Incremental)
                    .SetAutoKill(false)
                    .Pause();
    }
    tweener.Restart();
  }
  RefreshVideo();
  const int next = NextId();
  GameDataHelper& data = GameDataHelper::Instance();
  if (c->txtNext)
    c->txtNext->SetText(
        GameUtils::Format("LV.{0}", {std::to_string(data.GetPlaneStruct(next).Level)}));
  if (c->imgNext) SetPlaneSprite(*c->imgNext, next);
  if (c->txtCur)
    c->txtCur->SetText(
        GameUtils::Format("LV.{0}", {std::to_string(data.GetPlaneStruct(tempId).Level)}));
  if (c->imgCur) SetPlaneSprite(*c->imgCur, tempId);
}

void PlaneUpViewMediator::RefreshVideo() {
  PlaneUpComponent* c = Component();
  if (!c || !_isInit) return;
  screenkit::SetVideoButton(c->ads.Get(), c->txtAds.Get(), c->txtAdsAnim.Get(),
                            screenkit::IsVideoLoaded(kVideoTag), LanguageConfig::common_vedioFree);
}

void PlaneUpViewMediator::OnClickClose() {
  if (!_isInit) return;
  PlaneDelivery::Instance().DeliverOffered(tempId, tempId);
  Close();
}

void PlaneUpViewMediator::OnClickAds() {
  if (!_isInit) return;
  // Asked again at the click, because the button shows the state of the last refresh and the video
  // may have gone since.
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // The result can arrive after this mediator is gone, so the callback tests this token before it
  // touches any member. The copied id ties the result to the offer it was started for.
  std::weak_ptr<bool> alive = Alive();
  const int bought = tempId;
  screenkit::ShowVideo(kVideoTag, [this, alive, bought](bool rewarded) {
    // A reward after the offer was closed (or for another offer) would pay twice.
    if (!rewarded || alive.expired() || !_isInit || tempId != bought) return;
    AnalyzeManager::Instance().PlaneUpVedio();
    AnalyzeManager::Instance().ShowVedio(kVideoTag);
    // NextId reads tempId, which Close sets to 0, so the delivery has to come first.
    PlaneDelivery::Instance().DeliverOffered(bought, NextId());
    Close();
  });
}

void PlaneUpViewMediator::Close() {
  UIViewManager::Instance().HideView<PlaneUpView>();
  // From here on clicks and pending video results are ignored, which keeps one offer from
  // delivering twice.
  _isInit = false;
  if (PlaneUpComponent* c = Component()) screenkit::StopDots(c->txtAdsAnim.Get());
  tempId = 0;
  if (tweener.IsActive()) tweener.Pause();
  Block(false);
}
