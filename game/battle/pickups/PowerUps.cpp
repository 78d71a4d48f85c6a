/*
 * Starts, extends and ends the timed power-ups, and handles the time pickup. Collecting one
 * registers an end timer and a named record with PlayerManager, then switches the effect on
 * through global values or PlayerManager. The item returns to its pool at once while its effect
 * runs on. Both the timer and the record's onClear end in OnClear, which cancels the timer and
 * calls the kind's End.
 */
#include <string>

#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/GameObject.h"
#include "engine/timer/Timers.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/BattlePhase.h"
#include "game/battle/ILevelHelp.h"
#include "game/battle/pickups/Pickups.h"
#include "game/battle/shots/Player.h"
#include "game/battle/shots/PlayerManager.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"
#include "game/core/Mediators.h"
#include "game/core/sound/AudioManager.h"

using G = GameGlobalData;

namespace {
void Send(const char* name, std::any body = {}) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

// A gun change restarts fire only when the aircraft was firing in a running battle
// (not paused, flying out, offered a revive or on its result).
bool FiresOn() {
  Player* leader = PlayerManager::Instance().GetLeaderObj();
  return leader && leader->IsShooting() && BattlePhases::IsRunning();
}
}  // namespace

// A body that is not a float leaves _duration unchanged.
void PowerUpBase::TakeValue(const std::any& obj) {
  if (const float* seconds = std::any_cast<float>(&obj)) _duration = *seconds;
}

// The duration is set before Collect because Register starts the timer from it. Collect is
// virtual, so SuperItem and DoubleGoldItem run their own versions.
void PowerUpBase::SetTriggerPlayer(float time) {
  if (rigidbodyItem) {
    rigidbodyItem->SetKinematic(false);
    rigidbodyItem->SetVelocity({0, 0});
  }
  _duration = time;
  Collect();
}

// Call it only once _duration is set. The key is copied into the callback, so the record can be
// removed even if the item is gone; the item itself is reached through a Ref tested at the time of
// the call.
void PowerUpBase::Register(engine::Timer timerFinish) {
  const std::string key = Key();
  engine::Ref<PowerUpBase> self(this);
  _timer = engine::Timers::Current().After(_duration, [self, key] {
    // Ended by its own timer: clearing the battle later must not undo it again.
    PlayerManager::Instance().RemoveItemEffectNamed(key);
    if (PowerUpBase* item = self.Get()) item->OnClear();
  });
  ItemEffect effect;
  // The record gets a copy of the handle, so the timer has to be started before this point.
  effect.timer = _timer;
  effect.timerFinish = timerFinish;
  effect.onClear = [self] {
    if (PowerUpBase* item = self.Get()) item->OnClear();
  };
  PlayerManager::Instance().AddItemEffectNamed(key, std::move(effect));
}

// ReturnToPool comes last, after id and _duration have been read for this pickup.
void PowerUpBase::Collect() {
  Register();
  PlayerManager::Instance().SetItemFlash(true);
  AudioManager::Instance().PlaySound("Sound/getitem");
  Send(Mediators::BATTLE_VIEW_ITEM, id);
  Apply();
  ReturnToPool();
}

void DoubleAtkItem::Apply() {
  if (G::Addfirespeed != 0) return;  // already running: keep the gun, move the end only
  G::Addfirespeed = 50;
  G::Bullettimes = 2;
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Super, true, FiresOn());
}

// Setting Addfirespeed back to 0 also lets the next Apply through, as Apply takes any other value
// to mean a running effect.
void DoubleAtkItem::End() {
  PlayerManager::Instance().ChangeLeaderShooter(ShooterType::Change, false, FiresOn());
  G::Addfirespeed = 0;
  G::Bullettimes = 1;
}

void MagnetItem::Apply() {
  PlayerManager::Instance().SetMagnet(true);
}
void MagnetItem::End() {
  PlayerManager::Instance().SetMagnet(false);
}

void ShieldItem::Apply() {
  PlayerManager::Instance().SetItemShield(true);
}
void ShieldItem::End() {
  PlayerManager::Instance().SetItemShield(false);
}

// Replaces the base Collect because the rush has a second timer, the one SetGamingSpeed returns,
// which must exist before Register stores it in the record.
void SuperItem::Collect() {
  GetGameObject().SetActive(true);
  G::isSuper = true;
  // Cancelled before the handle is overwritten; afterwards this item could no longer reach the old
  // timer.
  _timerFinish.Cancel();
  _timerFinish = GameDataHelper::Instance().SetGamingSpeed(_duration);
  Register(_timerFinish);
  PlayerManager& planes = PlayerManager::Instance();
  planes.SetItemFlash(true);
  planes.SetSuperRush(true);
  Send(Mediators::BATTLE_VIEW_ITEM, id);
  Send(Mediators::BG_VIEW_SPEEDUP, true);
  AudioManager::Instance().PlaySound("Sound/getitem");
  AudioManager::Instance().PlaySpeciSound("Sound/sprint");
  ReturnToPool();
}

// The second timer is stopped first, so it cannot fire after End has set the speed through
// SetGamingSpeed(0).
void SuperItem::OnClear() {
  _timerFinish.Cancel();
  PowerUpItem<SuperItem>::OnClear();
}

void SuperItem::End() {
  G::isSuper = false;
  PlayerManager::Instance().SetSuperRush(false);
  Send(Mediators::BG_VIEW_SPEEDUP, false);
  GameDataHelper::Instance().SetGamingSpeed(0);
}

void DoubleGoldItem::Collect() {
  Register();
  PlayerManager::Instance().SetItemFlash(true);
  AudioManager::Instance().PlaySound("Sound/getitem");
  Send(Mediators::BATTLE_VIEW_ITEM, id);
  ReturnToPool();
  // Assigned, not multiplied: two pickups in a row still give 2, not 4. It is global state, so
  // writing it after the item went back to the pool is fine.
  G::doubleGold = 2;
}

void DoubleGoldItem::End() {
  G::doubleGold = 1;
}

void TimeItem::Collect() {
  // Outside the gold level there is no clock to extend: the pickup only flashes.
  ILevelHelp* level = BattleManagers::Level();
  // The added-time mark is announced only when the level reports that it took the time.
  if (level && level->AddPickupTime()) Send(Mediators::BATTLE_GOLD_VIEW_ADD_TIME);
  FinishCollect("Sound/getitem");
}
