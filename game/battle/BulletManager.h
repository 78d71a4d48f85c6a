#pragma once
/// BulletManager: pools of main-gun bullets by kind. A spawn reuses the first spent
/// bullet in list order and instantiates only when every bullet of the kind flies;
/// bullets are never removed during the run. The parent is layer 75, taken on first use.
#include <map>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/battle/Bullet.h"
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

 private:
  friend class Singleton<BulletManager>;
  BulletManager();
  Bullet* SpawnBullet(BulletType key, const std::string& resPath);

  std::map<BulletType, std::vector<engine::Ref<Bullet>>> _poolDic;
  engine::Ref<engine::Transform> _parent;
};
