/*
 * Shows the sound and vibration switches and flips them. The two flags in GameGlobalData are the
 * only state: opening redraws both switches from them, and each click changes its flag first and
 * then redraws its own pair of pictures. Opening takes the touch blocker and closing gives it
 * back, so the two must stay paired.
 */
#include "game/rewards/screens/SettingView.h"

#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/screens/ScreenKit.h"

namespace {
// Each switch has one list of objects for on and one for off; callers pass opposite values so that
// just one list shows.
void ShowWhen(const RefList<engine::GameObject>& objects, bool shown) {
  for (const auto& o : objects) screenkit::SetActive(o.Get(), shown);
}
}  // namespace

SettingView::SettingView()
    : ScreenView({.layout = "ui_settingview",
                  .layer = GameGlobalData::LAYER_UI_100,
                  .popup = true,
                  .placement = Placement::Nearer15}) {}

std::unique_ptr<engine::Mediator> SettingView::MakeMediator() {
  return std::make_unique<SettingViewMediator>(*this);
}

std::vector<std::string> SettingViewMediator::ListNotificationInterests() const {
  return {Mediators::SETTING_VIEW_INIT};
}

void SettingViewMediator::OnRegister() {
  auto* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnClose.Get(), [this] { ClickClose(); }, true);
  screenkit::Bind(
      c->btnSound.Get(), [this] { ClickSound(); }, true);
  screenkit::Bind(
      c->btnShake.Get(), [this] { ClickShake(); }, true);
  screenkit::SetText(c->txtTitle.Get(), LanguageConfig::setting_title);
  screenkit::SetText(c->txtSound.Get(), LanguageConfig::setting_sound);
  screenkit::SetText(c->txtShock.Get(), LanguageConfig::setting_shock);
}

// The name needs no check, since this mediator listens to a single notification.
void SettingViewMediator::HandleNotification(const engine::Notification& /*notification*/) {
  InitView();
}

// Runs on every opening, so a flag changed elsewhere while the popup was closed is still drawn
// correctly.
void SettingViewMediator::InitView() {
  Block(true);
  InitSound();
  InitShake();
}

void SettingViewMediator::InitSound() {
  if (auto* c = Component()) {
    ShowWhen(c->SoundOpenObjects, GameGlobalData::isSound);
    ShowWhen(c->SoundCloseObjects, !GameGlobalData::isSound);
  }
}

void SettingViewMediator::InitShake() {
  if (auto* c = Component()) {
    ShowWhen(c->ShakeOpenObjects, GameGlobalData::IsShake);
    ShowWhen(c->ShakeCloseObjects, !GameGlobalData::IsShake);
  }
}

void SettingViewMediator::ClickSound() {
  // The flag flips before anything reads it. Going from on to off gives v = 0 for both volume
  // arguments, and InitSound then shows the off pictures.
  GameGlobalData::isSound = !GameGlobalData::isSound;
  const float v = GameGlobalData::isSound ? 1.0f : 0.0f;
  AudioManager::Instance().SetAllVolume(v, v);
  InitSound();
}

void SettingViewMediator::ClickShake() {
  GameGlobalData::IsShake = !GameGlobalData::IsShake;
  InitShake();
}

// Releases the blocker that InitView took; without this, touches would stay held after the popup
// is gone.
void SettingViewMediator::ClickClose() {
  UIViewManager::Instance().HideView<SettingView>();
  Block(false);
}
