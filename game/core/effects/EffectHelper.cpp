/*
 * Hands out pooled effects by layout path. Spawn looks for an instance whose isDirty is false and
 * instantiates the layout only when there is none; the cleaning calls run OnClear on the live
 * instances, which frees them for a later Spawn. The caller must call OnPlay, since until then the
 * instance still counts as free and another Spawn can return it again.
 */
#include "game/core/effects/EffectHelper.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayoutLoader.h"

EffectComponent* EffectHelper::Spawn(std::string_view obj) {
  auto it = _poolDic.find(obj);
  if (it == _poolDic.end())
    it = _poolDic.emplace(std::string(obj), std::vector<engine::Ref<EffectComponent>>{}).first;
  auto& list = it->second;
  // Drops references whose object is gone; they would otherwise count towards the cap and be
  // dereferenced in the loop below.
  std::erase_if(list, [](const engine::Ref<EffectComponent>& ref) { return !ref; });
  for (const auto& ref : list) {
    if (!ref->isDirty) {
      ref->GetGameObject().SetActive(true);
      return ref.Get();
    }
  }
  // The count is checked before adding, so a layout reaches 51 instances.
  if (static_cast<int>(list.size()) > _maxCount) return nullptr;
  engine::GameObject* instance = engine::LayoutLoader::Instantiate(obj);
  if (!instance) return nullptr;
  auto* effect = instance->GetComponent<EffectComponent>();
  if (!effect) {
    engine::Log::Error("EffectHelper: \"" + std::string(obj) + "\" has no effect component");
    // The instance has not joined the pool, so it is destroyed here and not left in the scene.
    engine::Destroy(*instance);
    return nullptr;
  }
  list.emplace_back(effect);
  return effect;
}

void EffectHelper::Clean() {
  for (auto& [name, list] : _poolDic) CleanLayout(name);
}

void EffectHelper::CleanLayout(std::string_view obj) {
  auto it = _poolDic.find(obj);
  if (it == _poolDic.end()) return;
  for (const auto& ref : it->second) {
    if (EffectComponent* effect = ref.Get()) effect->OnClear();
  }
}

std::size_t EffectHelper::InstanceCount(std::string_view obj) const {
  auto it = _poolDic.find(obj);
  return it == _poolDic.end() ? 0 : it->second.size();
}
