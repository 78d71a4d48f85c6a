#pragma once
/// BulletManager: pools of main-gun bullets by kind. A spawn reuses the first spent
/// bullet in list order and instantiates only when every bullet of the kind flies;
/// bullets are never removed during the run. The parent is layer 75, taken on first use.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/battle/shots/Bullet.h"
#include "game/core/Singleton.h"

class BulletManager : public Singleton<BulletManager> {
 public:
  template <class T>
  T* Spawn(BulletType key, const std::string& resPath) {
    return dynamic_cast<T*>(SpawnBullet(key, resPath));
  }
  /// Spends every flying bullet of every kind.
  void Clean();
  void Clean(BulletType type);
  /// Destroys every pooled bullet.
  void Destroy();
  /// Bullets made of a kind so far, and those flying now.
  int Count(BulletType type) const;
  int FlyingCount(BulletType type) const;
  std::vector<Bullet*> Bullets(BulletType type) const;

  ~BulletManager();

 private:
  friend class Singleton<BulletManager>;
  friend class Bullet;
  BulletManager();
  Bullet* SpawnBullet(BulletType key, const std::string& resPath);
  /// A pooled bullet was spent: free for the next spawn of its kind.
  void Spent(Bullet& bullet);

  std::map<BulletType, std::vector<engine::Ref<Bullet>>> _poolDic;
  // The spent bullets of each kind by their index in _poolDic's list, so that a spawn
  // takes the first of them without walking the flying ones.
  std::map<BulletType, std::set<std::size_t>> _spent;
  engine::Ref<engine::Transform> _parent;
};
