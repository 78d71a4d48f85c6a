/*
 * Drives the endless HUD from notifications: a start resets it, progress updates the distance and
 * a flag opens or closes the boss warning. On the first endless run Init also opens the
 * introduction and sets the Intro phase, and a short timer then pauses the battle. ClickFirstEnter
 * undoes that hold. The _holding flag links the three, so whichever of click and timer comes
 * second knows the state.
 */
#include "game/battle/screens/BattleEndlessViewMediator.h"

#include <cmath>

#include "engine/mvc/Notification.h"
#include "engine/timer/Timers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/screens/BattleEndlessView.h"
#include "game/battle/screens/BattleScreenActions.h"
#include "game/battle/screens/BattleScreenComponents.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameUtils.h"
#include "game/core/LanguageConfig.h"
#include "game/core/Mediators.h"
#include "game/core/ui/ScreenHelpers.h"

namespace {
using G = GameGlobalData;
using screenkit::SetText;
}  // namespace

// Extends the shared list, since a name missing here would not reach HandleNotification.
std::vector<std::string> BattleEndlessViewMediator::ListNotificationInterests() const {
  std::vector<std::string> names = SharedInterests();
  names.insert(names.end(), {Mediators::BATTLE_VIEW_INIT, Mediators::BATTLE_VIEW_PROGRESS,
                             Mediators::BATTLE_VIEW_SHOWBOSSTIP});
  return names;
}

void BattleEndlessViewMediator::OnRegister() {
  BattleHudMediator::OnRegister();
  BattleEndlessViewComponent* c = Component();
  if (!c) return;
  SetText(c->txtTitle.Get(), LanguageConfig::endlessLevel_Title);
  SetText(c->txtFirstEnter.Get(), LanguageConfig::common_enter);
}

void BattleEndlessViewMediator::OnRemove() {
  BattleHudMediator::OnRemove();
  BattleEndlessViewComponent* c = Component();
  if (c && c->btnFirstEnter) screenkit::ClearClicks(c->btnFirstEnter->btnClick.Get());
  // The click handler was just removed, so the next registration must be able to bind it again.
  _firstEnterBound = false;
}

void BattleEndlessViewMediator::HandleNotification(const engine::Notification& n) {
  const bool inEndless = G::gameType == LevelType::Endless;
  // HandleShared runs before the mode test, so it sees notifications in other modes too and gets
  // the mode as a flag. Swapping the two would cut it off outside endless runs.
  if (!Component() || HandleShared(n, inEndless) || !inEndless) return;
  const std::string& name = n.Name();
  if (name == Mediators::BATTLE_VIEW_INIT) {
    Init();
  } else if (name == Mediators::BATTLE_VIEW_PROGRESS) {
    SetDistance(G::curlevelProgress);
  } else if (name == Mediators::BATTLE_VIEW_SHOWBOSSTIP) {
    SetBossTipsOpen(n.BodyAs<bool>());
  }
}

// Runs at each start of an endless battle, so everything an earlier run left on the HUD is reset
// here.
void BattleEndlessViewMediator::Init() {
  BattleEndlessViewComponent* c = Component();
  if (G::isFirstEndless) {
    G::endlessLevelRefreshTime = GameUtils::GetNextDayTime(0);
    // Cleared at once, so the next start takes the other branch and hides the panel.
    G::isFirstEndless = false;
    _holding = true;
    BattlePhases::Set(BattlePhase::Intro);
    if (c->objMainFirstEnter) c->objMainFirstEnter->SetActive(true);
    // Guards against a second binding while this mediator stays registered.
    if (!_firstEnterBound && c->btnFirstEnter) {
      screenkit::Bind(
          c->btnFirstEnter->btnClick.Get(), [this] { ClickFirstEnter(); }, true);
      _firstEnterBound = true;
    }
    ShowIntroPictures(c->objBgCn.Get(), c->objBgEn.Get(), LanguageConfig::endlessLevel_Context);
    std::weak_ptr<bool> alive = Alive();
    // The callback holds a bare this, so alive is tested first; the short circuit keeps _holding
    // from being read on a destroyed mediator.
    engine::Timers::Current().After(0.1f, [this, alive] {
      // Entered (or left the battle) within the 0.1 s: nothing to hold any more.
      if (alive.expired() || !_holding || !G::inGame) return;
      const BattlePhase phase = BattlePhases::Current();
      if (phase == BattlePhase::Intro || phase == BattlePhase::Paused) {
        BattleScreenActions::PauseBattle();
      }
    });
  } else if (c->objMainFirstEnter) {
    c->objMainFirstEnter->SetActive(false);
  }
  // A run that ended during a warning must not start the next one under it.
  SetBossTipsOpen(false);
  ClearItemList();
  ShowWallet();
  SetDistance(G::curlevelProgress);
}

// Dropping _holding first makes a second click do nothing and disarms the pending timer: after a
// click at 0.05 s, the callback at 0.1 s returns without pausing.
void BattleEndlessViewMediator::ClickFirstEnter() {
  if (!_holding) return;
  _holding = false;
  if (BattlePhases::Current() == BattlePhase::Paused) {
    BattlePhases::ReleaseIntroUnderPause();  // the pause screen's continue runs it
  } else if (BattlePhases::Current() == BattlePhase::Intro) {
    // The phase leaves Intro before the battle is resumed.
    BattlePhases::Set(BattlePhase::Running);
    BattleScreenActions::ResumeBattle();
  }
  if (BattleEndlessViewComponent* c = Component(); c && c->objMainFirstEnter) {
    c->objMainFirstEnter->SetActive(false);
  }
}

void BattleEndlessViewMediator::SetDistance(float distance) {
  if (auto* c = Component()) {
    // With the default rounding mode 2.5 shows as 2 and 3.5 as 4. The cast to an integer keeps
    // to_string from printing decimals.
    SetText(c->txtDistance.Get(), std::to_string(static_cast<long long>(std::nearbyint(distance))));
  }
}

// Also called by Init with false, so it has to work when no warning is open.
void BattleEndlessViewMediator::SetBossTipsOpen(bool isOpen) {
  BattleEndlessViewComponent* c = Component();
  if (!c) return;
  SetBossTips(c->bossTipsObject.Get(), c->bossIconCanvasGroup.Get(), isOpen);
}
