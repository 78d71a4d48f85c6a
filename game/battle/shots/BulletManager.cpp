#include "game/battle/shots/BulletManager.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"
#include "game/core/GameGlobalData.h"
#include "game/core/ui/UIViewManager.h"

BulletManager::BulletManager()
    : _parent(&UIViewManager::Instance().GetLayerTran(GameGlobalData::LAYER_SPRITE_75)) {}

BulletManager::~BulletManager() {
  for (auto& [type, list] : _poolDic) {
    for (const auto& ref : list) {
      if (Bullet* bullet = ref.Get()) bullet->_pool = nullptr;
    }
  }
}

void BulletManager::Spent(Bullet& bullet) {
  auto it = _poolDic.find(bullet._poolKey);
  if (it == _poolDic.end() || bullet._poolIndex >= it->second.size() ||
      it->second[bullet._poolIndex].Get() != &bullet) {
    return;
  }
  _spent[bullet._poolKey].insert(bullet._poolIndex);
}

Bullet* BulletManager::SpawnBullet(BulletType key, const std::string& resPath) {
  std::vector<engine::Ref<Bullet>>& list = _poolDic[key];
  std::set<std::size_t>& spent = _spent[key];
  while (!spent.empty()) {
    const std::size_t index = *spent.begin();
    spent.erase(spent.begin());
    Bullet* bullet = list[index].Get();
    if (bullet && bullet->isDirty) {
      bullet->Init();
      return bullet;
    }
  }
  engine::GameObject* object = engine::LayoutLoader::Instantiate(resPath, nullptr);
  if (!object) return nullptr;
  Bullet* bullet = object->GetComponent<Bullet>();
  if (!bullet) {
    engine::Log::Error("BulletManager::Spawn: \"" + resPath + "\" has no bullet component");
    object->GetScene().Destroy(*object);
    return nullptr;
  }
  bullet->Init();
  bullet->SetParent(_parent.Get());
  bullet->_pool = this;
  bullet->_poolKey = key;
  bullet->_poolIndex = list.size();
  list.emplace_back(bullet);
  return bullet;
}

void BulletManager::Clean() {
  for (auto& [type, list] : _poolDic) Clean(type);
}

void BulletManager::Clean(BulletType type) {
  auto it = _poolDic.find(type);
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
  _spent.clear();
}

int BulletManager::Count(BulletType type) const {
  return static_cast<int>(Bullets(type).size());
}

int BulletManager::FlyingCount(BulletType type) const {
  int n = 0;
  for (Bullet* bullet : Bullets(type)) n += bullet->isDirty ? 0 : 1;
  return n;
}

std::vector<Bullet*> BulletManager::Bullets(BulletType type) const {
  std::vector<Bullet*> bullets;
  auto it = _poolDic.find(type);
  if (it == _poolDic.end()) return bullets;
  for (const auto& ref : it->second) {
    if (Bullet* bullet = ref.Get()) bullets.push_back(bullet);
  }
  return bullets;
}
