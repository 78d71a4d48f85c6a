#pragma once
/// BulletManagerr: the bomb blasts of a battle (not the main-gun bullets, which are
/// BulletManager's). While a battle runs, a looping per-frame timer ticks every blast;
/// blasts started during a tick join at the next one; OnCancel recycles them all.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/core/BehviourObjectPoolMgr.h"
#include "game/core/ObjectPool.h"
#include "game/core/float/GameBaseObject.h"

namespace engine {
class SpriteRenderer;
class Transform;
}  // namespace engine

/// The base of a blast: an area effect pooled in the object pools.
class BulletBase : public GameBaseObject, public IPoolBehaviour {
 public:
  engine::Ref<engine::SpriteRenderer> sprRenderer;
  float wide = 0, height = 0, atk = 0;
  float wideHalf() const { return wide * 0.5f; }
  float heightHalf() const { return height * 0.5f; }

  bool isRecycled() const override { return _isRecycled; }
  void setRecycled(bool value) override { _isRecycled = value; }
  virtual void OnUpdate(float /*time*/) {}
  virtual void OnTriggerLogic(const void* /*obj*/) {}
  /// Parks the blast at (3000, 3000).
  void OnRecycle() override;

 private:
  bool _isRecycled = false;
};

class BulletManagerr {
 public:
  /// Registers the three blast pools under `parent`.
  explicit BulletManagerr(engine::Transform* parent);
  ~BulletManagerr();

  /// A blast from its pool, ticked from the next tick; the caller starts it at once.
  /// nullptr when the pool yields none.
  template <class T>
  T* SpawnNewBullet() {
    T* blast = BehviourObjectPoolMgr::Instance().Get<T>();
    if (blast) {
      blast->GetGameObject().SetActive(true);
      Add(blast);
    }
    return blast;
  }
  template <class T>
  bool Recycle(T* t) {
    return BehviourObjectPoolMgr::Instance().Push<T>(t);
  }

  /// Starts the per-frame tick.
  void OnPlay();
  void OnUpdate(float time);
  /// Timer cancelled, every blast recycled.
  void OnCancel();
  /// Adds a blast taken from its pool by the caller (ticked from the next tick).
  void Add(BulletBase* blast);
  std::size_t Count() const { return _list.size() + _cachelist.size(); }

 private:
  std::vector<engine::Ref<BulletBase>> _cachelist;
  std::vector<engine::Ref<BulletBase>> _list;
  engine::Timer _timer;
  engine::Ref<engine::Transform> _parent;
};
