#pragma once
/// Main-gun bullets. A bullet is pooled by BulletManager per kind: free while isDirty
/// (parked at (5000, 5000), its colliders off), flying otherwise. A block that a flying
/// bullet touches applies its atk and calls OnTriggerLogic with the block's colour index,
/// which spends the bullet.
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "game/core/GameTypes.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

class BulletManager;

class Bullet : public engine::Behaviour {
 public:
  /// Spent and free for reuse.
  bool isDirty = false;
  BulletType type = BulletType::SmallBullet;

  engine::Transform* tran() const { return _tran.Get(); }
  float atk() const { return _atk; }

  /// In flight: colliders back on.
  virtual void Init();
  virtual void OnTriggerLogic(int /*value*/) {}
  /// Parks the bullet at (5000, 5000) in its parent's space with its colliders off; spent.
  virtual void Clean();
  /// Reparents and adds the parent's depth (integer local z) to its sprites' order.
  virtual void SetParent(engine::Transform* parent);
  virtual void PlaySound() {}

 protected:
  void Awake() override;

  engine::Ref<engine::Transform> _tran;
  float _atk = 0;
  std::vector<engine::SpriteRenderer*> _renderers;
  std::vector<engine::Collider2D*> _colliders;

 private:
  friend class BulletManager;
  BulletManager* _pool = nullptr;  // told when the bullet is spent
  BulletType _poolKey = BulletType::SmallBullet;  // the kind it was spawned as
  std::size_t _poolIndex = 0;                     // in the pool's list of that kind
};

class SmallBullet : public Bullet {
 public:
  float wide() const { return _wide; }
  float wideHalf() const { return _wideHalf; }
  void SetPropter(float atk) { _atk = atk; }
  /// The hit sparks in the block's colour, the hit sound, then spent.
  void OnTriggerLogic(int value) override;
  /// Stops its flight, then parks it.
  void Clean() override;

 protected:
  void Awake() override;

 private:
  engine::Ref<engine::SpriteRenderer> _renderer;
  float _wide = 0;
  float _wideHalf = 0;
};
