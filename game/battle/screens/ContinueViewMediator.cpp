/*
 * Runs one revive offer from its init notification to a single outcome. Init picks one of two
 * starting states by whether a video is loaded, and the count-down then drives OnUpdate until the
 * give-up button appears. The offer ends in AdContinueCallback with a reward or in ClickExit
 * without one, and both hide the view. _isInit marks an open offer: it is set before the screen is
 * filled and cleared by either ending, which is what makes late clicks and video results harmless.
 */
#include "game/battle/screens/ContinueViewMediator.h"

#include <cmath>

#include "engine/mvc/Notification.h"
#include "engine/tween/Tweens.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/screens/BattleScreenActions.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/ContinueView.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/services/AnalyzeManager.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
namespace U = HomeScreenUtils;
// The same tag is used to check for a video, to show it and to report it, so the three stay in
// step.
constexpr const char* kTag = "revive";

using screenkit::SetActive;

// Whole seconds print without decimals: 3.0 becomes "3", where std::to_string on the double would
// give "3.000000".
std::string NumberText(double time) {
  if (time == std::floor(time)) return std::to_string(static_cast<long long>(time));
  return GameUtils::GeneralText(time, 6);
}
}  // namespace

ContinueViewMediator::ContinueViewMediator(ContinueView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> ContinueViewMediator::ListNotificationInterests() const {
  return {Mediators::CONTINUE_VIEW_INIT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

// The handlers bound here capture this, so each one needs its counterpart in OnRemove. The give-up
// button starts disabled and stays so until Init or OnUpdate enables it.
void ContinueViewMediator::OnRegister() {
  ContinueViewComponent* c = Component();
  if (!c) return;
  if (c->btnExit) c->btnExit->SetEnabled(false);
  screenkit::Bind(
      c->btnExit.Get(), [this] { ClickExit(); }, false);
  screenkit::Bind(
      c->btnContinue ? c->btnContinue->btnClick.Get() : nullptr, [this] { ClickContinue(); },
      false);
  if (c->cdContinue) c->cdContinue->AddListener([this](double t) { OnUpdate(t); });
  SetText(c->txtNo.Get(), LanguageConfig::revive_no);
  SetText(c->txtTip.Get(), LanguageConfig::revive_detail);
  SetText(c->txtBtnContuine.Get(), LanguageConfig::revive_vedio);
}

void ContinueViewMediator::OnRemove() {
  ContinueViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnExit.Get());
  if (c->btnContinue) screenkit::ClearClicks(c->btnContinue->btnClick.Get());
  if (c->cdContinue) c->cdContinue->AddListener({});
}

void ContinueViewMediator::HandleNotification(const engine::Notification& n) {
  if (!Component()) return;
  if (n.Name() == Mediators::CONTINUE_VIEW_INIT) {
    G::isCanPause = false;
    // Must come before Init: RefreshAdState returns at once while the flag is false, which would
    // leave the video button in its previous state.
    _isInit = true;
    Init();
    SetTip();
  } else if (n.Name() == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
  }
}

bool ContinueViewMediator::IsLoaded() const {
  return screenkit::IsVideoLoaded(kTag);
}

// Resets everything an earlier offer may have left behind. The loaded state is read once, so the
// button, the label and the count-down agree with each other. With a video the count shows and the
// give-up side hides; without one it is the reverse, and no count-down runs.
void ContinueViewMediator::Init() {
  ContinueViewComponent* c = Component();
  const bool loaded = IsLoaded();
  RefreshAdState();
  if (c->btnExit) {
    c->btnExit->SetEnabled(!loaded);
    c->btnExit->GetGameObject().SetActive(!loaded);
  }
  SetActive(c->txtNo.Get(), !loaded);
  SetActive(c->txtTime.Get(), loaded);
  engine::CanvasGroup* group =
      c->btnExit ? c->btnExit->GetGameObject().GetComponent<engine::CanvasGroup>() : nullptr;
  // A fade still running from an earlier offer would overwrite the alpha set below.
  if (group) engine::Tweens::Kill(*group);
  if (loaded) {
    if (group) group->SetAlpha(0);
    SetText(c->txtTime.Get(), std::to_string(TIME_CONTINUE));
    // Shows the first number at once instead of waiting for the count-down's first report.
    OnUpdate(TIME_CONTINUE);
    if (c->cdContinue) {
      c->cdContinue->Stop();
      c->cdContinue->Play(TIME_CONTINUE);
    }
  } else {
    if (group) group->SetAlpha(1);
    if (c->cdContinue) c->cdContinue->Stop();
  }
}

void ContinueViewMediator::SetTip() {
  ContinueViewComponent* c = Component();
  std::string tip = LanguageConfig::revive_detail;
  switch (G::gameType) {
    case LevelType::Level:
      break;
    case LevelType::Gold:
      tip = LanguageConfig::revive_detail_gold;
      break;
    case LevelType::Endless: {
      if (G::curlevelProgress > G::endlessBestDistance) {
        tip = LanguageConfig::revive_endless_best;
        break;
      }
      // The gap is 0 or more here, since a beaten record has left the case above. The text is
      // chosen by the unrounded gap: 42.4 shows a coloured 42 in the "less" text, 150 a plain 150
      // in the "more" text.
      const float d = G::endlessBestDistance - G::curlevelProgress;
      const std::string km = std::to_string(static_cast<long long>(std::round(d)));
      tip = d < 100 ? GameUtils::Format(LanguageConfig::revive_endless_less_100KM,
                                        {"<color=#a84e00>" + km + "</color>"})
                    : GameUtils::Format(LanguageConfig::revive_endless_more_100KM, {km});
      break;
    }
  }
  SetText(c->txtTip.Get(), tip);
}

// The first report above 0 enables the button and starts its fade; the enabled flag then keeps
// later reports from starting the fade again. The button's object itself stays inactive until the
// time reaches 0, when it takes the number's place.
void ContinueViewMediator::OnUpdate(double time) {
  ContinueViewComponent* c = Component();
  if (!c) return;
  SetText(c->txtTime.Get(), NumberText(time));
  if (time <= 0) {
    SetActive(c->txtTime.Get(), false);
    SetActive(c->txtNo.Get(), true);
    if (c->btnExit) c->btnExit->GetGameObject().SetActive(true);
  } else if (c->btnExit && !c->btnExit->Enabled()) {
    c->btnExit->SetEnabled(true);
    if (auto* group = c->btnExit->GetGameObject().GetComponent<engine::CanvasGroup>()) {
      engine::Tweens::Fade(*group, 1, 0.8f);
    }
  }
}

// Touches the video button only. A video that arrives after an offer opened without one does not
// start the count-down or take the give-up button away.
void ContinueViewMediator::RefreshAdState() {
  ContinueViewComponent* c = Component();
  if (!c || !_isInit) return;
  screenkit::SetVideoButton(c->btnContinue ? c->btnContinue->btnClick.Get() : nullptr,
                            c->txtBtnContuine.Get(), c->txtBtnContuineAnim.Get(),
                            screenkit::IsVideoLoaded(kTag), LanguageConfig::revive_vedio);
}

void ContinueViewMediator::ClickContinue() {
  if (!IsLoaded()) return;
  // The result may arrive after this mediator is gone, so the callback tests the token before it
  // touches any member.
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kTag, [this, alive](bool reward) {
    if (!alive.expired()) AdContinueCallback(reward);
  });
}

void ContinueViewMediator::AdContinueCallback(bool isReward) {
  // Only the offer on screen can be answered, once: a late or second result after a
  // revive or after giving up is dropped.
  if (!_isInit || BattlePhases::Current() != BattlePhase::Continue) return;
  if (!isReward) {
    ClickExit();
    return;
  }
  // Cleared before the sends below, so a second result arriving while they run is dropped by the
  // check above.
  _isInit = false;
  BattleScreenActions::GrantReviveProtection(G::isBossAttack);
  U::Send(Commands::GAME_CONTINUE);
  AnalyzeManager& analyze = AnalyzeManager::Instance();
  analyze.ShowVedio(kTag);
  switch (G::gameType) {
    case LevelType::Level:
      analyze.NormalBattleRevive(G::actualLevelID());
      break;
    case LevelType::Endless:
      analyze.SpaceRevive();
      break;
    case LevelType::Gold:
      // Raised first, so the report includes this revive: a count of 0 is reported as 1.
      ++G::goldLevelReviveCount;
      analyze.GoldBattleRevive(G::goldLevelReviveCount);
      break;
  }
  G::isCanPause = true;
  if (ContinueViewComponent* c = Component()) {
    if (c->cdContinue) c->cdContinue->Stop();
    screenkit::StopDots(c->txtBtnContuineAnim.Get());
  }
  U::HideView("ContinueView");
}

void ContinueViewMediator::ClickExit() {
  // One result per offer, however often the button is pressed before the hide lands.
  if (!_isInit) return;
  if (ContinueViewComponent* c = Component()) {
    if (c->cdContinue) c->cdContinue->Stop();
    screenkit::StopDots(c->txtBtnContuineAnim.Get());
  }
  U::HideView("ContinueView");
  // The false body tells the result flow that the run was not passed.
  U::Send(Commands::GAME_RESULT, false);
  _isInit = false;
}
