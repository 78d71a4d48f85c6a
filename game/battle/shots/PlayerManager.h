#pragma once
/// PlayerManager: the battle aircraft and its running power-up effects. The aircraft is
/// made at the first battle start (LeaderSpawn) on layer 75 and kept for the run; the
/// battle flow prepares, pauses, continues and resets it. Main thread only.
#include <map>
#include <string>
#include <typeinfo>

#include "engine/base/Ref.h"
#include "game/battle/BattleTypes.h"
#include "game/battle/shots/ItemEffect.h"
#include "game/core/Singleton.h"

class Player;
class RoleBase;
namespace Vorskel {
class Wingman;
}
namespace engine {
class Transform;
}

class PlayerManager : public Singleton<PlayerManager> {
 public:
  /// The aircraft, made on the first call; nullptr (logged) when its layout is missing.
  Player* LeaderSpawn();
  /// Gun of the best unlocked level, magnet radius 1, the selected look, firing, steering.
  void LeaderRest();
  PlayerVO CreatePlayerVO();
  /// The gun of the highest unlocked aircraft level.
  static ShooterVO CreateShooterVO();
  /// FireSpeedMax band of an aircraft speed figure.
  static float FireSpeedMaxFor(float speed);
  RoleBase* Spawn(const PlayerVO& vo, engine::Transform* parent);
  void ChangeLeaderShooter(ShooterType type, bool isEffect, bool isRestShoot);
  void PauseLeader(bool isMove, bool isUnActiveCollider);
  void ContinueLeader(bool protect, bool isShoot);
  void LeaderDie();
  void Reset(bool isTouch);
  /// The aircraft's transform; nullptr before the first battle.
  engine::Transform* GetLeader() const;
  Player* GetLeaderObj() const { return _leader.Get(); }
  bool IsLeaderTouch() const;
  void SetItemShield(bool active);
  void SetSuperRush(bool active);
  void SetItemFlash(bool active);
  /// Only a change of GameGlobalData::isMagnet acts: radius 4 (or 1) and the effect.
  void SetMagnet(bool isActive);
  void SetMagnetCollider(bool isActive, float radius);
  /// Keyed by the power-up class; a running record of that class has its timers
  /// cancelled (without its clear action) and is replaced.
  template <class T>
  void AddItemEffect(ItemEffect itemEffect) {
    AddItemEffectNamed(typeid(T).name(), std::move(itemEffect));
  }
  void AddItemEffectNamed(const std::string& key, ItemEffect itemEffect);
  /// Forgets an effect that ended by its own timer, so that clearing the battle does not
  /// undo it a second time.
  void RemoveItemEffectNamed(const std::string& key) { _itemDic.erase(key); }
  bool HasItemEffect(const std::string& key) const { return _itemDic.count(key) != 0; }
  /// Every record's timer cancelled and its clear action run; the map emptied.
  void ClearItemEffect();
  std::size_t ItemEffectCount() const { return _itemDic.size(); }
  const std::map<std::string, ItemEffect>& ItemEffects() const { return _itemDic; }
  /// The escort slot: nothing in the game fills it. A wingman put there is made to keep
  /// station beside the leader; the escort operations below do nothing while it is empty.
  void SetWingman(Vorskel::Wingman* wingman);
  Vorskel::Wingman* GetWingman() const;
  void WingmanOut();
  void WingmanPause();
  void WingmanPlay();

 private:
  friend class Singleton<PlayerManager>;
  PlayerManager() = default;

  std::map<std::string, engine::Ref<RoleBase>> _Dic;
  std::map<std::string, ItemEffect> _itemDic;
  engine::Ref<Player> _leader;
  engine::Ref<Vorskel::Wingman> _wingman;
};
