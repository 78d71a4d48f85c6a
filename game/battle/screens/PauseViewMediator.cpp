/*
 * Connects the pause screen's two exits and two switches to the battle phase and the shared
 * settings. Texts and click handlers are set once at registration, while the switches are brought
 * up to date on each init notification. Both exits hide the view first; then going back stops the
 * battle and leaves for the main screen, and continuing restores the phase that was interrupted.
 * The switches change GameGlobalData first and draw themselves from it, so the screen keeps no
 * copy of the settings.
 */
#include "game/battle/screens/PauseViewMediator.h"

#include "engine/mvc/Notification.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/screens/BattleScreenActions.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/battle/screens/PauseView.h"
#include "game/core/Commands.h"
#include "game/core/GameGlobalData.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/ScreenHelpers.h"
#include "game/economy/home/HomeScreenUtils.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
namespace U = HomeScreenUtils;
}  // namespace

PauseViewMediator::PauseViewMediator(PauseView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> PauseViewMediator::ListNotificationInterests() const {
  return {Mediators::PAUSE_VIEW_INIT};
}

// Runs once per registration. Each click handler captures this and is taken off again in OnRemove;
// the two switches keep their button one level deeper, hence the extra null checks.
void PauseViewMediator::OnRegister() {
  PauseViewComponent* c = Component();
  if (!c) return;
  screenkit::Bind(
      c->btnBack.Get(), [this] { ClickBack(); }, true);
  screenkit::Bind(
      c->btnContinue.Get(), [this] { ClickContinue(); }, true);
  screenkit::Bind(
      c->btnSound ? c->btnSound->btnClick.Get() : nullptr, [this] { ClickSound(); }, true);
  screenkit::Bind(
      c->btnShake ? c->btnShake->btnClick.Get() : nullptr, [this] { ClickShake(); }, true);
  SetText(c->txtTitle.Get(), LanguageConfig::stop_title);
  SetText(c->txtSound.Get(), LanguageConfig::setting_sound);
  SetText(c->txtShock.Get(), LanguageConfig::setting_shock);
  SetText(c->txtBack.Get(), LanguageConfig::stop_Back);
  SetText(c->txtContinues.Get(), LanguageConfig::stop_Continues);
  // Both captions are stored here so that they are in place when the init notification sets the
  // switches' state.
  for (SliderButton* toggle : {c->btnSound.Get(), c->btnShake.Get()}) {
    if (!toggle) continue;
    toggle->openContent = LanguageConfig::common_on;
    toggle->offContent = LanguageConfig::common_off;
  }
}

void PauseViewMediator::OnRemove() {
  PauseViewComponent* c = Component();
  if (!c) return;
  screenkit::ClearClicks(c->btnBack.Get());
  screenkit::ClearClicks(c->btnContinue.Get());
  if (c->btnSound) screenkit::ClearClicks(c->btnSound->btnClick.Get());
  if (c->btnShake) screenkit::ClearClicks(c->btnShake->btnClick.Get());
}

void PauseViewMediator::HandleNotification(const engine::Notification& n) {
  PauseViewComponent* c = Component();
  if (!c || n.Name() != Mediators::PAUSE_VIEW_INIT) return;
  // The settings may have changed since the last pause, so the switches are read afresh on each
  // opening.
  if (c->btnSound) c->btnSound->SetState(G::isSound);
  if (c->btnShake) c->btnShake->SetState(G::IsShake);
}

void PauseViewMediator::ClickBack() {
  U::HideView("PauseView");
  // The battle is stopped before the main-screen command goes out, so that command finds it
  // already halted.
  BattleScreenActions::PauseBattle();
  U::Send(Commands::GAME_MAIN);
}

void PauseViewMediator::ClickContinue() {
  U::HideView("PauseView");
  // Back to what the pause interrupted: the endless introduction holds the battle on.
  if (BattlePhases::BeforePause() == BattlePhase::Intro) {
    // Returning here skips ResumeBattle: the aircraft, blocks and boss must stay still until the
    // introduction itself ends.
    BattlePhases::Set(BattlePhase::Intro);
    return;
  }
  // The phase is set before the resume call, so whatever that call starts already sees a running
  // battle.
  BattlePhases::Set(BattlePhase::Running);
  BattleScreenActions::ResumeBattle();
}

// The setting flips even when the layout has no switch; only the drawing depends on the component.
// Volume is all or nothing, 1 or 0 for both values passed.
void PauseViewMediator::ClickSound() {
  G::isSound = !G::isSound;
  const float v = G::isSound ? 1.0f : 0.0f;
  AudioManager::Instance().SetAllVolume(v, v);
  if (PauseViewComponent* c = Component(); c && c->btnSound)
    c->btnSound->SetState(G::isSound, true);
}

void PauseViewMediator::ClickShake() {
  G::IsShake = !G::IsShake;
  if (PauseViewComponent* c = Component(); c && c->btnShake)
    c->btnShake->SetState(G::IsShake, true);
}
