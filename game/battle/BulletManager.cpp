/*
 * Hands out bullets from one list per kind and uses isDirty to tell a spent bullet from a flying
 * one. The lists hold engine::Ref handles that turn null when a bullet's object is gone:
 * SpawnBullet() prunes such entries, the other methods step over them.
 */
#include "game/battle/BulletManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"

BulletManager::BulletManager()
    : _parent(&UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75)) {}

Bullet* BulletManager::SpawnBullet(BulletType key, const std::string& resPath) {
  std::vector<engine::Ref<Bullet>>& list = _poolDic[key];
  // Dropping dead entries first lets the loop below use Get() without a null test.
  std::erase_if(list, [](const engine::Ref<Bullet>& ref) { return !ref; });
  for (const auto& ref : list) {
    Bullet* bullet = ref.Get();
    if (bullet->isDirty) {
      bullet->Init();
      return bullet;
    }
  }
  // resPath matters only here; a reused bullet is picked by kind alone, so a kind should keep to
  // one layout path.
  engine::GameObject* object = engine::LayoutLoader::Instantiate(resPath, nullptr);
  if (!object) return nullptr;
  Bullet* bullet = object->GetComponent<Bullet>();
  if (!bullet) {
    engine::Log::Error("BulletManager::Spawn: \"" + resPath + "\" has no bullet component");
    // Without this the object would stay in the scene with no list tracking it.
    object->GetScene().Destroy(*object);
    return nullptr;
  }
  bullet->Init();
  bullet->SetParent(_parent.Get());
  list.emplace_back(bullet);
  return bullet;
}

void BulletManager::Clean() {
  for (auto& [type, list] : _poolDic) Clean(type);
}

void BulletManager::Clean(BulletType type) {
  auto it = _poolDic.find(type);
  // find() instead of [] adds no empty list, so Clean() can call this while it iterates the map.
  if (it == _poolDic.end()) return;
  for (const auto& ref : it->second) {
    Bullet* bullet = ref.Get();
    if (bullet && !bullet->isDirty) bullet->Clean();
  }
}

void BulletManager::Destroy() {
  for (auto& [type, list] : _poolDic) {
    for (const auto& ref : list) {
      if (Bullet* bullet = ref.Get())
        bullet->GetGameObject().GetScene().Destroy(bullet->GetGameObject());
    }
  }
  _poolDic.clear();
}

int BulletManager::Count(BulletType type) const {
  return static_cast<int>(Bullets(type).size());
}

int BulletManager::FlyingCount(BulletType type) const {
  int n = 0;
  for (Bullet* bullet : Bullets(type)) n += bullet->isDirty ? 0 : 1;
  return n;
}

// The result is a snapshot of raw pointers, in list order; use it at once, as it does not follow
// later destruction.
std::vector<Bullet*> BulletManager::Bullets(BulletType type) const {
  std::vector<Bullet*> bullets;
  auto it = _poolDic.find(type);
  if (it == _poolDic.end()) return bullets;
  for (const auto& ref : it->second) {
    if (Bullet* bullet = ref.Get()) bullets.push_back(bullet);
  }
  return bullets;
}
