#pragma once
/// The ten pickup kinds (item ids 1..10). The reward pickups feed the battle's temporary
/// wallet ("TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD", "TEMP_PLANE_GIFT_ADD"); the power-ups
/// carry their duration in seconds.
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/battle/pickups/PickupItem.h"

/// Id 1: a coin; its value is a double of gold, doubled while double gold runs.
class GoldItem : public PickupItem<GoldItem> {
 public:
  double gold() const { return _gold; }
  /// Direct collection by the gold pickup block: the body made dynamic and stopped,
  /// then TriggerCallback.
  void SetTriggerPlayer(double value);
  void TriggerCallback(double value);

 protected:
  void TakeValue(const std::any& obj) override;
  void Collect() override { TriggerCallback(_gold); }

 private:
  double _gold = 0;
};

/// Id 2: a heap of five coins' worth.
class GoldHeapItem : public PickupItem<GoldHeapItem> {
 public:
  double gold() const { return _gold; }

 protected:
  void TakeValue(const std::any& obj) override;
  void Collect() override;

 private:
  double _gold = 0;
};

/// Id 3: diamonds (a float, never doubled); spins while it flies.
class DiamondItem : public PickupItem<DiamondItem> {
 public:
  float value() const { return _value; }
  float dir() const { return _dir; }
  /// Also sets the launch angle back to 60.
  void OnRecycle() override;
  void SetTriggerPlayer(float value);
  void TriggerCallback(float value);

 protected:
  void OnAwake() override;
  void TakeValue(const std::any& obj) override;
  void Animate(float time) override;
  void Collect() override { TriggerCallback(_value); }

 private:
  float _value = 0;
  float _dir = 100;
  engine::Ref<engine::Transform> _tranDianomd;
};

/// Id 4: an aircraft gift box.
class PlaneItem : public PickupItem<PlaneItem> {
 public:
  /// Also sets the launch angle back to 60.
  void OnRecycle() override;

 protected:
  void Collect() override;
};

/// The timed power-ups (ids 5..9) and the gold level's time pickup (id 10), thrown and
/// collected as every pickup. Collecting a timed one starts its end timer, registers
/// the effect with PlayerManager under the kind's class (a second pickup of a running
/// kind moves the end, never adds), flashes, tells the HUD ("BATTLE_VIEW_ITEM" with the
/// id) and applies the effect; OnClear undoes it.
class PowerUpBase : public PickupBase {
 public:
  float duration() const { return _duration; }
  /// Direct collection by a pickup block or the revive screen, for `time` seconds.
  void SetTriggerPlayer(float time);
  /// Ends the effect (the end timer, or the battle clearing every effect).
  void OnClear() override {
    _timer.Cancel();
    End();
  }

 protected:
  void TakeValue(const std::any& obj) override;
  void Collect() override;
  /// The effect's class name, the key of its running record.
  virtual const char* Key() const = 0;
  virtual void Apply() = 0;
  virtual void End() = 0;
  /// Registers the end timer and the running record (timerFinish: the rush's second timer).
  void Register(engine::Timer timerFinish = {});

  float _duration = 0;
  engine::Timer _timer;
};

template <class Self>
class PowerUpItem : public PowerUpBase {
 protected:
  bool ReturnToPool() override;
};

/// Id 5: the double-attack gun for the duration.
class DoubleAtkItem : public PowerUpItem<DoubleAtkItem> {
 protected:
  const char* Key() const override { return "DoubleAtkItem"; }
  void Apply() override;
  void End() override;
};

/// Id 6: the magnet circle widens from radius 1 to 4.
class MagnetItem : public PowerUpItem<MagnetItem> {
 public:
  MagnetItem() { velocity = 200; }

 protected:
  const char* Key() const override { return "MagnetItem"; }
  void Apply() override;
  void End() override;
};

/// Id 7: the shield (the aircraft is unhurt while it shows).
class ShieldItem : public PowerUpItem<ShieldItem> {
 protected:
  const char* Key() const override { return "ShieldItem"; }
  void Apply() override;
  void End() override;
};

/// Id 8: the super rush: unhurt, ramming, blocks at speed 30 until 0.5 s before the end.
class SuperItem : public PowerUpItem<SuperItem> {
 public:
  void OnClear() override;

 protected:
  const char* Key() const override { return "SuperItem"; }
  void Collect() override;
  void Apply() override {}
  void End() override;

 private:
  engine::Timer _timerFinish;
};

/// Id 9: collected coins and heaps count twice.
class DoubleGoldItem : public PowerUpItem<DoubleGoldItem> {
 protected:
  const char* Key() const override { return "DoubleGoldItem"; }
  void Collect() override;
  void Apply() override {}
  void End() override;
};

/// Id 10: 15 more seconds on the gold level's clock.
class TimeItem : public PickupItem<TimeItem> {
 protected:
  void Collect() override;
};

/// Shows the pickup of a drop id at a world point, with the value its kind carries (gold
/// and diamond formulas, the item row's Time). Ids outside 1..maxId drop nothing.
void DropPickup(int id, engine::Vector2 pos, int maxId);

/// Takes a T from its pool, sets its id and shows it (nothing without a pickup manager).
template <class T>
void ShowPickup(int id, std::any value, engine::Vector2 pos);

#include "engine/physics/Rigidbody2D.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/pickups/GameItemMgr.h"

template <class Self>
bool PickupItem<Self>::ReturnToPool() {
  if (!BattleManagers::itemMgr()) return false;
  return BattleManagers::itemMgr()->Recycle<Self>(static_cast<Self*>(this));
}

template <class Self>
bool PowerUpItem<Self>::ReturnToPool() {
  if (!BattleManagers::itemMgr()) return false;
  return BattleManagers::itemMgr()->Recycle<Self>(static_cast<Self*>(this));
}

template <class T>
void ShowPickup(int id, std::any value, engine::Vector2 pos) {
  GameItemMgr* mgr = BattleManagers::itemMgr();
  if (!mgr) return;
  T* item = mgr->Spawn<T>();
  if (!item) return;
  item->id = id;
  item->OnShow({std::move(value), pos});
}
