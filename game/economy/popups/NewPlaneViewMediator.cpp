/*
 * Plays the announcement of a new aircraft and hands control back to the game when it is closed.
 * NEW_PLANE_VIEW_INIT brings the aircraft's id; Announce resets the layout and schedules four
 * timed steps for the merge, the name, the details and the close controls. _isInit is true from
 * the announcement to the close and keeps a second one from starting in between. OnClickClose
 * cancels remaining steps, then restarts the airdrop and upgrade offers and returns to the
 * tutorial if it is still running.
 */
#include "game/economy/EconomyDailyFeatures.h"
#include "game/economy/popups/NewPlaneViewMediator.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/sound/ButtonSound.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/core/ui/UIViewManager.h"
#include "game/economy/MergeSystem.h"
#include "game/economy/earning/PlaneUpManager.h"
#include "game/economy/popups/NewPlaneView.h"
#include "game/economy/popups/NewPlaneViewComponent.h"
#include "game/economy/popups/NewPlayerGuideView.h"
#include "game/economy/popups/NewPlayerGuideViewMediator.h"
#include "game/economy/popups/ScreenLook.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/DorvoAnalyticsLiteSDK.h"

namespace {

// The slide time is also the delay before the new aircraft grows, so the two movements stay joined
// when it is changed.
constexpr float kSlideSeconds = 0.4f;
constexpr float kGrowSeconds = 0.3f;

}  // namespace

NewPlaneViewMediator::NewPlaneViewMediator(NewPlaneView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> NewPlaneViewMediator::ListNotificationInterests() const {
  return {Mediators::NEW_PLANE_VIEW_INIT};
}

// The texts and click handlers are set here once; Announce changes only what depends on the
// aircraft.
void NewPlaneViewMediator::OnRegister() {
  NewPlaneViewComponent* c = Component();
  if (!c) return;
  if (c->Title) c->Title->SetText(LanguageConfig::newPlane_title);
  if (c->txtPlace) c->txtPlace->SetText(LanguageConfig::newPlane_place);
  if (c->txtCloseBottom) c->txtCloseBottom->SetText(LanguageConfig::newPlane_close);
  if (c->close)
    GameExtensions::AddListenerWithSound(
        *c->close, [this] { OnClickClose(); }, "Sound/button");
  if (c->btnCloseBottom) c->btnCloseBottom->OnClick().AddListener([this] { OnClickClose(); });
}

void NewPlaneViewMediator::HandleNotification(const engine::Notification& notification) {
  // Comes before the _isInit test, so the merge step of the tutorial is finished even when the
  // popup is already busy.
  if (GameGlobalData::NewPlayerGuideIndex == static_cast<int>(GuideIndexType::MergePlane)) {
    SendNotification(Mediators::NEWPLAYERGUIDE_FINISH, GuideIndexType::MergePlane);
  }
  auto* view = GetView();
  if (view) view->HoldSpriteMark(true);
  // An aircraft announced while another is on show is dropped, not queued.
  if (_isInit) return;
  const int id = notification.BodyNumber<int>().value_or(0);
  // Ids count from 1 up to the size of mergeTargetJson. A body without a number becomes 0 and is
  // refused here too, and the view is hidden again because there is nothing to show.
  if (id < 1 || id > static_cast<int>(GameGlobalData::mergeTargetJson.size())) {
    engine::Log::Error("NEW_PLANE_VIEW_INIT: no aircraft " + std::to_string(id));
    UIViewManager::Instance().HideView<NewPlaneView>();
    return;
  }
  Announce(id);
}

// Steps go through here so that their handles land in _timeline, where both Announce and
// OnClickClose can cancel them. The view's root, when there is one, is given as the timer's owner.
void NewPlaneViewMediator::At(float seconds, std::function<void()> step) {
  engine::Ref<engine::Object> owner;
  if (auto* view = GetView(); view && view->Root()) owner = view->Root();
  _timeline.push_back(engine::Timers::Current().Add(seconds, std::move(step), {.owner = owner}));
}

void NewPlaneViewMediator::Announce(int id) {
  NewPlaneViewComponent* c = Component();
  _isInit = true;
  // Remembered beyond this call: the step at 3.05 s shows the place notice by it, and OnClickClose
  // plays the board's place effect.
  _isNewPlace = GameDataHelper::Instance().GetPlaneStruct(id).UnLockPlace > 0;
  if (c) {
    screenkit::SetActive(c->hecheng_01.Get(), false);
    screenkit::SetActive(c->planenew_txt.Get(), false);
    screenkit::SetActive(c->place.Get(), false);
    // The first aircraft has no level below it: it merges from itself.
    const int from = id > 1 ? id - 1 : id;
    if (c->plane_1) SetPlaneSprite(*c->plane_1, from);
    if (c->plane_2) SetPlaneSprite(*c->plane_2, from);
    if (c->plane_new) SetPlaneSprite(*c->plane_new, id);
    engine::Image* planes[2] = {c->plane_1.Get(), c->plane_2.Get()};
    for (int i = 0; i < 2; ++i) {
      if (!planes[i]) continue;
      engine::RectTransform& rect = planes[i]->GetRectTransform();
      engine::Tweens::Kill(rect);
      // The rest position is recorded only the first time, because PlayMerge leaves the picture at
      // x 0. Reading it again on a later announcement would take that merged position for the
      // starting one.
      if (!_planeRest[i]) _planeRest[i] = rect.AnchoredPosition();
      rect.SetAnchoredPosition(*_planeRest[i]);
      // PlayMerge switched both pictures off at the end of the previous slide.
      planes[i]->GetGameObject().SetActive(true);
    }
    if (c->planenew_txt) {
      c->planenew_txt->SetText(PlaneConfig::Instance().GetPlaneName(id));
      c->planenew_txt->GetTransform().SetLocalScale({1, 1, 1});
    }
    if (c->planenext_nextTxt) {
      c->planenext_nextTxt->SetText(PlaneConfig::Instance().GetPlaneDetail(id));
      // Ends any fade left from an earlier announcement, then makes the text transparent so that
      // the fade-in at 2.05 s has something to start from.
      engine::Tweens::Kill(*c->planenext_nextTxt);
      engine::Tweens::Fade(*c->planenext_nextTxt, 0, 0.1f);
    }
    screenkit::SetActive(c->planenext.Get(), false);
    screenkit::SetActive(c->planenext_nextTxt.Get(), false);
    // Both close buttons stay hidden until the last step, so the popup can't be tapped away in the
    // middle of the animation.
    screenkit::SetActive(c->close.Get(), false);
    screenkit::SetActive(c->txtCloseBottom.Get(), false);
    screenkit::SetActive(c->btnCloseBottom.Get(), false);
    if (c->txtCloseBottom) c->txtCloseBottom->GetTransform().SetLocalScale({1, 1, 1});
  }

  // Steps left from an earlier run would otherwise fire among the new ones.
  for (engine::Timer& t : _timeline) t.Cancel();
  _timeline.clear();
  // The merge starts at 0.5 s, slides for 0.4 s and grows for 0.3 s, so it is over at 1.2 s,
  // before the name appears at 1.8 s. Each step fetches the component again and does without it if
  // it is gone; the sound plays either way.
  At(0.5f, [this] {
    if (NewPlaneViewComponent* c = Component()) {
      screenkit::SetActive(c->hecheng_01.Get(), true);
      PlayMerge(*c);
    }
    AudioManager::Instance().PlaySound("Sound/newplane");
  });
  At(1.8f, [this] {
    NewPlaneViewComponent* c = Component();
    if (!c || !c->planenew_txt) return;
    screenkit::SetActive(c->planenew_txt.Get(), true);
    engine::Transform& tran = c->planenew_txt->GetTransform();
    engine::Tweens::Scale(tran, 1.3f, 0.25f);
    // Delayed by the length of the growth before it, so the two scale tweens follow each other
    // instead of pulling on the same transform at once.
    engine::Tweens::Scale(tran, 1.0f, 0.1f).SetDelay(0.25f);
  });
  // 1.8 s plus the 0.25 s growth: the details appear as the name reaches its largest size.
  At(2.05f, [this] {
    NewPlaneViewComponent* c = Component();
    if (!c) return;
    screenkit::SetActive(c->planenext.Get(), true);
    screenkit::SetActive(c->planenext_nextTxt.Get(), true);
    if (c->planenext_nextTxt) {
      engine::Tweens::Fade(*c->planenext_nextTxt, 1, 1).SetEase(engine::Ease::InCubic);
    }
  });
  // The details take 1 s to fade in from 2.05 s, so the close controls arrive when they are fully
  // readable.
  At(3.05f, [this] {
    NewPlaneViewComponent* c = Component();
    if (!c) return;
    if (_isNewPlace) screenkit::SetActive(c->place.Get(), true);
    screenkit::SetActive(c->close.Get(), true);
    screenkit::SetActive(c->txtCloseBottom.Get(), true);
    screenkit::SetActive(c->btnCloseBottom.Get(), true);
    if (c->txtCloseBottom) {
      engine::Transform& tran = c->txtCloseBottom->GetTransform();
      engine::Tweens::Scale(tran, 1.3f, 0.25f);
      engine::Tweens::Scale(tran, 1.0f, 0.15f).SetDelay(0.25f);
    }
  });

  DorvoAnalyticsLiteSDK::sendEvent("[NewPlaneViewMediator] NEW_PLANE_VIEW_INIT,UnLock Plane",
                                   "planeId:" + std::to_string(id));
  AnalyzeManager::Instance().UnLockNewPlane(id);
}

// Started by the step at 0.5 s. Running tweens are ended before positions and scale are set, since
// they would overwrite the new values.
void NewPlaneViewMediator::PlayMerge(NewPlaneViewComponent& c) {
  // The two aircraft slide together and vanish into the new one, which grows out of them.
  engine::Image* planes[2] = {c.plane_1.Get(), c.plane_2.Get()};
  for (int i = 0; i < 2; ++i) {
    if (!planes[i]) continue;
    engine::RectTransform& rect = planes[i]->GetRectTransform();
    if (!_planeRest[i]) _planeRest[i] = rect.AnchoredPosition();
    engine::Tweens::Kill(rect);
    rect.SetAnchoredPosition(*_planeRest[i]);
    planes[i]->GetGameObject().SetActive(true);
    engine::GameObject* object = &planes[i]->GetGameObject();
    // Only x changes, so each picture slides along its own height to anchored x 0, where it is
    // switched off.
    engine::Tweens::Anchor(rect, {0, _planeRest[i]->y}, kSlideSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([object] { object->SetActive(false); });
  }
  if (c.plane_new) {
    engine::Transform& tran = c.plane_new->GetTransform();
    engine::Tweens::Kill(tran);
    // Stays at zero size through the delay, so the new aircraft isn't seen until the slide has
    // ended; OutBack then carries it slightly past full size and back.
    tran.SetLocalScale({0, 0, 0});
    engine::Tweens::Scale(tran, 1.0f, kGrowSeconds)
        .SetDelay(kSlideSeconds)
        .SetEase(engine::Ease::OutBack);
  }
}

// Reached from both close buttons; once the first tap has cleared _isInit, another one does
// nothing.
void NewPlaneViewMediator::OnClickClose() {
  if (!_isInit) return;
  UIViewManager::Instance().HideView<NewPlaneView>();
  // Has to be cleared, or HandleNotification would ignore every later aircraft.
  _isInit = false;
  for (engine::Timer& t : _timeline) t.Cancel();
  _timeline.clear();
  Block(false);
  Port<EconomyDailyFeatures>::Get().InitAirdrop();
  PlaneUpManager::Instance().InitTimes();
  if (_isNewPlace) {
    MergeSystem::Instance().PlayPlacePar();
    // Cleared after use, so the effect plays once per unlocked place.
    _isNewPlace = false;
  }
  // Any index other than -1 brings the tutorial view back after the popup.
  if (GameGlobalData::NewPlayerGuideIndex != -1) {
    UIViewManager::Instance().ShowView<NewPlayerGuideView>(Mediators::NEWPLAYERGUIDE_VIEW_SHOW);
  }
}
