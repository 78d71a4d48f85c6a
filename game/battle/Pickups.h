#pragma once
/// The ten pickup kinds (item ids 1..10). The reward pickups feed the battle's temporary
/// wallet ("TEMP_GOLD_ADD", "TEMP_DIAMOND_ADD", "TEMP_PLANE_GIFT_ADD"); the power-ups
/// carry their duration in seconds.
#include "game/battle/PickupItem.h"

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
  engine::Transform* _tranDianomd = nullptr;
};

/// Id 4: an aircraft gift box.
class PlaneItem : public PickupItem<PlaneItem> {
 public:
  /// Also sets the launch angle back to 60.
  void OnRecycle() override;

 protected:
  void Collect() override;
};

/// The timed power-ups (ids 5..9) and the gold level's time pickup (id 10): thrown and
/// collected as every pickup; collecting one ends it with the flash and the item sound.
template <class Self>
class PowerUpItem : public PickupItem<Self> {
 public:
  float duration() const { return _duration; }
  /// Direct collection by a pickup block, with the duration in seconds.
  void SetTriggerPlayer(float duration) {
    _duration = duration;
    if (this->rigidbodyItem) {
      this->rigidbodyItem->SetKinematic(false);
      this->rigidbodyItem->SetVelocity({0, 0});
    }
    Collect();
  }

 protected:
  void TakeValue(const std::any& obj) override {
    if (const float* seconds = std::any_cast<float>(&obj)) _duration = *seconds;
  }
  void Collect() override { this->FinishCollect("Sound/getitem"); }

  float _duration = 0;
};

class DoubleAtkItem : public PowerUpItem<DoubleAtkItem> {};
class MagnetItem : public PowerUpItem<MagnetItem> {
 public:
  MagnetItem() { velocity = 200; }
};
class ShieldItem : public PowerUpItem<ShieldItem> {};
class SuperItem : public PowerUpItem<SuperItem> {};
class DoubleGoldItem : public PowerUpItem<DoubleGoldItem> {};
class TimeItem : public PowerUpItem<TimeItem> {};

/// Shows the pickup of a drop id at a world point, with the value its kind carries (gold
/// and diamond formulas, the item row's Time). Ids outside 1..maxId drop nothing.
void DropPickup(int id, engine::Vector2 pos, int maxId);

/// Takes a T from its pool, sets its id and shows it (nothing without a pickup manager).
template <class T>
void ShowPickup(int id, std::any value, engine::Vector2 pos);

#include "engine/physics/Rigidbody2D.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/GameItemMgr.h"

template <class Self>
bool PickupItem<Self>::ReturnToPool() {
  if (!BattleManagers::itemMgr) return false;
  return BattleManagers::itemMgr->Recycle<Self>(static_cast<Self*>(this));
}

template <class T>
void ShowPickup(int id, std::any value, engine::Vector2 pos) {
  GameItemMgr* mgr = BattleManagers::itemMgr.get();
  if (!mgr) return;
  T* item = mgr->Spawn<T>();
  if (!item) return;
  item->id = id;
  item->OnShow({std::move(value), pos});
}
