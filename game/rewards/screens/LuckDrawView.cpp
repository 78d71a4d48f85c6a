/*
 * Runs the lucky wheel: a rewarded video buys a spin, the wheel turns to the slot the proxy names,
 * and a panel shows the prize. LuckDrawProxy reports back through onPlay and onUpdate, while the
 * free count and the countdown are read from GameGlobalData. _isAds is the busy flag, held from
 * the start of the video until the reward panel is up, and both a new video and closing wait for
 * it. Any path that ends a spin early must clear it, or the screen could not be closed.
 */
#include "game/rewards/screens/LuckDrawView.h"

#include "engine/base/Log.h"
#include "engine/timer/Timers.h"
#include "engine/tween/Tweens.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/LuckDrawProxy.h"
#include "game/rewards/screens/ScreenKit.h"
#include "game/services/AnalyzeManager.h"
#include "game/services/DorvoAnalyticsLiteSDK.h"

namespace {
engine::GameObject* Object(engine::Component* c) {
  return c ? &c->GetGameObject() : nullptr;
}
}  // namespace

LuckDrawView::LuckDrawView()
    : ScreenView({.layout = "UI/ui_luckdrawview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::LocalFront1500}) {}

std::unique_ptr<engine::Mediator> LuckDrawView::MakeMediator() {
  return std::make_unique<LuckDrawViewMediator>(*this);
}

// The component is already taken here but may be null when the layout lacks it.
void LuckDrawView::AfterInit() {
  if (component && component->rewardbgRect) SetiPhoneXBg(*component->rewardbgRect);
}

std::string LuckDrawViewMediator::GetRewardTxt(const LuckDrawStruct& row) {
  // Chosen by the row's ID, not its position in the table, so reordering rows keeps texts and
  // prizes together; an unknown ID gives an empty text.
  switch (row.ID) {
    case 1:
      return LanguageConfig::luckdraw_planeNew;
    case 2:
      return LanguageConfig::luckdraw_offline1New;
    case 3:
      return LanguageConfig::luckdraw_diamond10;
    case 4:
      return LanguageConfig::luckdraw_earningspeedNew;
    case 5:
      return LanguageConfig::luckdraw_diamond60;
    case 6:
      return LanguageConfig::luckdraw_offline6New;
    default:
      return "";
  }
}

LuckDrawProxy* LuckDrawViewMediator::Proxy() const {
  // Gives null when no proxy of this name and type is found, so callers test the result.
  return dynamic_cast<LuckDrawProxy*>(
      ApplicationFacade::Instance().RetrieveProxy(LuckDrawProxy::NAME));
}

std::vector<std::string> LuckDrawViewMediator::ListNotificationInterests() const {
  return {Mediators::LUCK_DRAW_VIEW_INIT, Mediators::LUCK_DRAW_VIEW_REFRESH,
          Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT, Mediators::AD_VIDEO_ONLOAD_NOTICE};
}

void LuckDrawViewMediator::OnRegister() {
  auto* c = Component();
  _isAds = false;
  if (c) {
    screenkit::Bind(
        c->btnClose.Get(), [this] { ClickClose(); }, true);
    screenkit::Bind(
        c->btnRewardClose.Get(), [this] { ClickRewardClose(); }, true);
    screenkit::Bind(
        c->btnAds.Get(), [this] { ClickAds(); }, true);
    const auto rows = GameUtils::GetJson<LuckDrawStruct>("Json/LuckDraw");
    if (rows.size() > c->txtRewards.size()) {
      engine::Log::Error("LuckDrawView: the layout has " + std::to_string(c->txtRewards.size()) +
                         " slot texts for " + std::to_string(rows.size()) + " rows");
    }
    // Stops at the shorter of the two lists: extra rows get no text, and extra slots keep what the
    // layout gave them.
    for (std::size_t i = 0; i < rows.size() && i < c->txtRewards.size(); ++i) {
      screenkit::SetText(c->txtRewards[i].Get(), GetRewardTxt(rows[i]));
    }
    screenkit::SetText(c->txtTitle.Get(), LanguageConfig::main_luckdraw);
    screenkit::SetText(c->txtStart.Get(), LanguageConfig::luckdraw_start);
    screenkit::SetText(c->txtClose.Get(), LanguageConfig::newPlane_close);
  }
  if (LuckDrawProxy* proxy = Proxy()) {
    // These callbacks hold a bare this with no liveness token, so OnRemove has to clear them
    // before the mediator goes.
    proxy->onPlay = [this](int index) { OnTurning(index); };
    proxy->onUpdate = [this](double seconds) { SetTime(seconds); };
  }
}

void LuckDrawViewMediator::OnRemove() {
  if (LuckDrawProxy* proxy = Proxy()) {
    proxy->onPlay = nullptr;
    proxy->onUpdate = nullptr;
  }
  _spin.Kill();
  _panelTimer.Cancel();
}

void LuckDrawViewMediator::HandleNotification(const engine::Notification& notification) {
  const std::string& name = notification.Name();
  auto* c = Component();
  if (name == Mediators::LUCK_DRAW_VIEW_INIT) {
    Block(true);
    SetFreeCount(GameGlobalData::luckDrawFreeCount);
    // The countdown to the next free spin is pointless at the full count, so its text is hidden
    // then.
    SetTimeActive(GameGlobalData::luckDrawFreeCount != kMaxFree);
    SetTime(GameGlobalData::luckDrawCurTime);
    if (c) {
      screenkit::SetActive(c->objLuckDraw.Get(), true);
      screenkit::SetActive(c->objReward.Get(), false);
    }
    RefreshAdState();
  } else if (name == Mediators::LUCK_DRAW_VIEW_REFRESH) {
    SetRefreshView();
  } else if (name == Mediators::LUCK_DRAW_VIEW_REWARD_CONTENT) {
    // The pointer form of any_cast gives null for a body of another type instead of throwing, and
    // the text is then blanked.
    const auto* text = std::any_cast<std::string>(&notification.Body());
    if (c) screenkit::SetText(c->txtReward.Get(), text ? *text : std::string());
  } else if (name == Mediators::AD_VIDEO_ONLOAD_NOTICE) {
    RefreshAdState();
  }
}

void LuckDrawViewMediator::SetFreeCount(int count) {
  if (auto* c = Component())
    screenkit::SetText(
        c->txtFreeTip.Get(),
        LanguageConfig::luckdraw_freetip + LanguageManager::Colon() +
            GameUtils::Format("{0}/{1}", {std::to_string(count), std::to_string(kMaxFree)}));
}

void LuckDrawViewMediator::SetTimeActive(bool isActive) {
  if (auto* c = Component()) screenkit::SetActive(Object(c->txtTime.Get()), isActive);
}

void LuckDrawViewMediator::SetTime(double seconds) {
  if (auto* c = Component())
    screenkit::SetText(
        c->txtTime.Get(),
        GameUtils::Format(LanguageConfig::luckdraw_freeAdd,
                          {GameUtils::ParseSecondToHHMMSS(static_cast<int>(seconds))}));
}

void LuckDrawViewMediator::SetRefreshView() {
  SetTimeActive(GameGlobalData::luckDrawFreeCount != kMaxFree);
  SetFreeCount(GameGlobalData::luckDrawFreeCount);
  SetTime(GameGlobalData::luckDrawCurTime);
}

void LuckDrawViewMediator::RefreshAdState() {
  auto* c = Component();
  if (!c) return;
  screenkit::SetVideoButton(c->btnAds.Get(), c->txtBtnFree.Get(), c->txtADRewardAnim.Get(),
                            screenkit::IsVideoLoaded(kVideoTag), LanguageConfig::common_vedioFree);
}

void LuckDrawViewMediator::ClickAds() {
  // Without a free spin left the click ends here, before any event is sent or video is asked for.
  if (GameGlobalData::luckDrawFreeCount < 1) return;
  const bool loaded = screenkit::IsVideoLoaded(kVideoTag);
  DorvoAnalyticsLiteSDK::sendEvent("[LuckDrawView] ClickAds ,start ads",
                                   std::string("isAdLoad") + (loaded ? "True" : "False"));
  if (_isAds) {
    // Busy: a second video would start a second spin over the running one, and clearing
    // the flag would let the screen close mid-spin.
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  if (!loaded) {
    screenkit::Toast(LanguageConfig::common_noVedio);
    return;
  }
  // Set before the video is asked for, so that a callback arriving at once would clear it rather
  // than have it set again afterwards.
  _isAds = true;
  std::weak_ptr<bool> alive = Alive();
  screenkit::ShowVideo(kVideoTag, [this, alive](bool isReward) {
    if (!alive.expired()) AdsCallback(isReward);
  });
}

void LuckDrawViewMediator::AdsCallback(bool isReward) {
  if (!isReward) {
    // An unrewarded video frees the screen again without using a spin.
    _isAds = false;
    return;
  }
  AnalyzeManager::Instance().LuckDraw();
  LuckDrawProxy* proxy = Proxy();
  if (!proxy) {
    engine::Log::Error("LuckDrawView: no LuckDrawProxy in the hub");
    _isAds = false;
    return;
  }
  // The busy flag stays set on purpose here; the path through OnTurning clears it once the reward
  // is shown.
  proxy->OnPlay();
}

void LuckDrawViewMediator::OnTurning(int index) {
  auto* c = Component();
  if (!c || !c->tranTable) {
    // With no wheel to turn, the reward is given at once and the flag released, so a layout
    // without the table costs the player nothing.
    SetRewardView(index);
    _isAds = false;
    return;
  }
  engine::Transform& table = *c->tranTable;
  // A spin still running would go on adding its rotation to the new start angle.
  _spin.Kill();
  // Slots are 60 degrees apart and the wheel is first set on the winning one. The tween then adds
  // 2160 degrees, exactly six turns, so index 2 starts at 120 and ends at the same angle. A
  // changed turn must stay a multiple of 360 or the wheel stops on another slot.
  table.SetLocalEulerAngles({0, 0, static_cast<float>(index * 60)});
  std::weak_ptr<bool> alive = Alive();
  _spin = engine::Tweens::LocalRotate(table, {0, 0, 2160}, kSpinSeconds, engine::RotateMode::Add)
              .SetEase(engine::Ease::OutBack)
              .OnComplete([this, alive, index] {
                if (alive.expired()) return;
                // The timer is kept in a member so that OnRemove can cancel the wait between the
                // end of the spin and the panel.
                _panelTimer =
                    engine::Timers::Current().After(kPanelDelaySeconds, [this, alive, index] {
                      if (alive.expired()) return;
                      SetRewardView(index);
                      // Released only after the reward is handed out, so the screen cannot be
                      // closed with a prize still pending.
                      _isAds = false;
                    });
              });
}

void LuckDrawViewMediator::SetRewardView(int index) {
  auto* c = Component();
  const auto rows = GameUtils::GetJson<LuckDrawStruct>("Json/LuckDraw");
  if (c) {
    screenkit::SetActive(c->objReward.Get(), true);
    // An index outside the table leaves the old icon and text in place, but the payout below still
    // goes ahead.
    if (index >= 0 && index < static_cast<int>(rows.size())) {
      screenkit::SetIcon(c->imgReward.Get(), "Sprite/sprite_luckdraw", rows[index].PicName);
      screenkit::SetText(c->txtReward.Get(), GetRewardTxt(rows[index]));
    }
  }
  // The payout uses the proxy's own last index rather than the parameter. It follows the text set
  // above, so a reward-content notice sent during it would replace that text.
  if (LuckDrawProxy* proxy = Proxy()) proxy->OnReward(proxy->LastIndex());
  // The spin is spent now: the count under the panel says so at once.
  SetFreeCount(GameGlobalData::luckDrawFreeCount);
}

void LuckDrawViewMediator::ClickRewardClose() {
  auto* c = Component();
  if (c) {
    screenkit::StopDots(c->txtADRewardAnim.Get());
    screenkit::SetActive(c->objReward.Get(), false);
  }
  // The proxy goes first, so the refresh below reads the count and time as they stand after its
  // timer call.
  if (LuckDrawProxy* proxy = Proxy()) proxy->TimerPlay();
  SetRefreshView();
}

void LuckDrawViewMediator::ClickClose() {
  // Refuses to close while a video or spin is under way, as its reward is yet to be shown.
  if (_isAds) return;
  UIViewManager::Instance().HideView<LuckDrawView>();
  if (auto* c = Component()) screenkit::StopDots(c->txtADRewardAnim.Get());
  Block(false);
}
