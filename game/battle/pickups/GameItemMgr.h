#pragma once
/// GameItemMgr: the pickup pools and the live pickups of a battle. OnPlay initialises the
/// installed drop table and starts a looping per-frame timer that ticks every live
/// pickup; OnCancel recycles them all on the way home. Pickups made during a tick join
/// at the next one. Made once at start-up with layer 75 as the pools' parent. The
/// battle's pause does not pause it: pickups in flight stay collectable.
#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/battle/pickups/GameItem.h"
#include "game/battle/pickups/GameItemHelp.h"
#include "game/core/BehviourObjectPoolMgr.h"

namespace engine {
class Transform;
}

class GameItemMgr : public IGameItemHelp {
 public:
  /// Registers the ten pickup pools under `parent` (first registration of a kind wins).
  GameItemMgr(std::unique_ptr<IGameItemHelp> gameItemHelp, engine::Transform* parent);
  ~GameItemMgr() override;

  template <class T>
  void SetItemHelp() {
    _gameItemHelp = std::make_unique<T>();
  }
  template <class T>
  T* GetItemHelp() const {
    return dynamic_cast<T*>(_gameItemHelp.get());
  }

  void OnInit() override;
  int GetDropID(int type) override;
  /// OnInit, then the per-frame timer.
  void OnPlay();
  /// A pickup from its pool, listed from the next tick; the caller sets id and shows it.
  /// nullptr (logged) when the pool yields none.
  template <class T>
  T* Spawn() {
    T* item = BehviourObjectPoolMgr::Instance().Get<T>();
    if (item) _cachelist.emplace_back(item);
    return item;
  }
  /// Back to its pool; false when it was already there.
  template <class T>
  bool Recycle(T* t) {
    return BehviourObjectPoolMgr::Instance().Push<T>(t);
  }
  void OnPause();
  void OnResume();
  /// Timer cancelled, every pickup recycled, lists emptied.
  void OnCancel();
  /// The tick (scaled seconds).
  void OnUpdate(float time);

  /// Live pickups (listed and waiting for the next tick).
  std::vector<GameItem*> Items() const;
  bool IsRunning() const { return _timer && !_timer.IsDone(); }

 private:
  void MergeCache();

  engine::Timer _timer;
  std::vector<engine::Ref<GameItem>> _cachelist;
  std::vector<engine::Ref<GameItem>> _list;
  std::unique_ptr<IGameItemHelp> _gameItemHelp;
};
