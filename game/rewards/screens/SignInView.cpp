/*
 * Runs the sign-in popup from the day count and claimed flag held by SignInManager. An opening
 * notification fills the slots once, and either claim path goes through Claimed, which updates the
 * manager and fills them again. The video button is also refreshed whenever the video notice
 * arrives while the popup is open. The highlight tweens are made on the first fill, paused on
 * closing and reused by later openings.
 */
#include "game/rewards/screens/SignInView.h"

#include "engine/tween/Tweens.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/SignInManager.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"

namespace {
constexpr float kTurnDegrees = 100;
constexpr float kTurnSeconds = 3;

// Gives null for an index outside the list, so a layout with fewer slots than days, or a step
// equal to days, does not read past the end.
template <class T>
T* At(const RefList<T>& list, int i) {
  return i >= 0 && i < static_cast<int>(list.size()) ? list[i].Get() : nullptr;
}
engine::GameObject* Object(engine::Component* c) {
  return c ? &c->GetGameObject() : nullptr;
}
}  // namespace

SignInView::SignInView()
    : ScreenView({.layout = "ui_signinview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> SignInView::MakeMediator() {
  return std::make_unique<SignInMediator>(*this, 7);
}

std::vector<std::string> SignInMediator::ListNotificationInterests() const {
  return {Mediators::SIGN_IN_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void SignInMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(c->close.Get(), [this] { Close(); });
  screenkit::Bind(c->ads.Get(), [this] { OnClickAds(); });
  screenkit::Bind(c->btnGet.Get(), [this] { OnClickGet(); });
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::signin_title);
  for (int i = 0; i < days; ++i) {
    // Slots count from 0 but labels from 1, so index 0 is shown as day 1.
    const std::string day = GameUtils::Format(LanguageConfig::signin_days, {std::to_string(i + 1)});
    screenkit::SetText(At(c->txtShowcurDay, i), day);
    screenkit::SetText(At(c->txtGotDay, i), day);
    screenkit::SetText(At(c->txtShowDay, i), day);
    screenkit::SetText(At(c->txtGot, i), LanguageConfig::common_got);
  }
  screenkit::SetText(c->txtBtnGet.Get(), LanguageConfig::common_getReward);
  screenkit::SetText(c->txtBtnGot.Get(), LanguageConfig::common_got);
}

void SignInMediator::HandleNotification(const engine::Notification& notification) {
  if (notification.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshVideo();
    return;
  }
  // The blocker is taken even when the popup is already open; only the fill is skipped then.
  Block(true);
  if (_isInit) return;
  _isInit = true;
  Fill();
}

void SignInMediator::RefreshVideo() {
  auto* c = Component();
  // The video notice can arrive while the popup is closed, and the button is left alone then.
  if (!c || !_isInit) return;
  screenkit::SetVideoButton(c->ads.Get(), c->txtBtnAds.Get(), c->txtAdsAnim.Get(),
                            screenkit::IsVideoLoaded(kVideoTag), LanguageConfig::common_getReward2);
}

void SignInMediator::Fill() {
  auto* c = Component();
  if (!c) return;
  // Made once, with one entry per day. Each loop adds 100 degrees to the last over 3 seconds, so
  // the picture keeps turning instead of jumping back. Auto-kill is off so that a paused tween can
  // be restarted on a later fill.
  if (tweeners.empty()) {
    tweeners.resize(days);
    for (int i = 0; i < days; ++i) {
      engine::Image* bg = At(c->imgBg, i);
      // A day without a picture keeps an empty tween, which is why the later uses test IsActive
      // first.
      if (!bg) continue;
      tweeners[i] = engine::Tweens::LocalRotate(bg->GetTransform(), {0, 0, kTurnDegrees},
                                                kTurnSeconds, engine::RotateMode::Fast)
                        .SetEase(engine::Ease::OutQuad)
                        .SetLoops(-1, engine::LoopType::Incremental)
                        .SetAutoKill(false)
                        .Pause();
    }
  }
  RefreshVideo();
  for (int i = 0; i < days; ++i) {
    // Everything is hidden first because Fill also runs after a claim, when the previous slot
    // states are still showing.
    screenkit::SetActive(At(c->showcur, i), false);
    screenkit::SetActive(At(c->got, i), false);
    screenkit::SetActive(At(c->show, i), false);
    screenkit::SetActive(Object(At(c->imgBg, i)), false);
    if (tweeners[i].IsActive()) tweeners[i].Pause();
  }
  SignInManager& model = SignInManager::Instance();
  const int step = model.GetSignInDays();
  const bool claimed = model.IsSignIn();
  // With 7 days, step 2 and today unclaimed, slots 0 and 1 show as got, slot 2 as current and
  // slots 3 to 6 as coming. If today is claimed, no slot is current and the coming ones start at
  // slot 2.
  for (int i = 0; i < step && i < days; ++i) screenkit::SetActive(At(c->got, i), true);
  int next = step;
  if (!claimed) {
    screenkit::SetActive(At(c->showcur, step), true);
    next = step + 1;
  }
  for (int i = next; i < days; ++i) screenkit::SetActive(At(c->show, i), true);
  screenkit::SetActive(Object(c->ads.Get()), !claimed);
  screenkit::SetActive(Object(c->btnGet.Get()), !claimed);
  screenkit::SetActive(c->btnGot.Get(), claimed);
  // Once step reaches days there is no slot left to light, and the index would run past the end of
  // tweeners.
  if (step < days) {
    screenkit::SetActive(Object(At(c->imgBg, step)), true);
    if (tweeners[step].IsActive()) tweeners[step].Restart();
  }
}

void SignInMediator::Claimed(int doubleTimes) {
  // The manager must be updated before Fill, which reads the step and the claimed flag back from
  // it.
  SignInManager::Instance().Signin(doubleTimes);
  Fill();
}

void SignInMediator::OnClickGet() {
  if (!_isInit) return;
  Claimed(1);
}

void SignInMediator::OnClickAds() {
  if (!_isInit) return;
  if (!screenkit::IsVideoLoaded(kVideoTag)) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // The video ends later, when this mediator may be gone. The callback tests the token before it
  // touches any member, and an unrewarded video claims nothing.
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kVideoTag, [this, alive](bool rewarded) {
    if (!rewarded || alive.expired()) return;
    AnalyzeManager::Instance().ShowVedio(kVideoTag);
    Claimed(2);
  });
}

void SignInMediator::Close() {
  UIViewManager::Instance().HideView<SignInView>();
  // Clearing the flag lets the next opening fill the slots afresh.
  _isInit = false;
  auto* c = Component();
  if (c) {
    screenkit::StopDots(c->txtAdsAnim.Get());
    for (int i = 0; i < days; ++i) screenkit::SetActive(Object(At(c->imgBg, i)), false);
  }
  // The tweens loop without end, so they are paused here rather than left running behind a hidden
  // popup.
  for (engine::Tween& t : tweeners)
    if (t.IsActive()) t.Pause();
  Block(false);
}
