#pragma once
/// EffectHelper: pools of effect instances, one list per effect layout (by resource
/// path). SpawnEffect hands out the first instance not in use, or instantiates a new
/// one (at the scene root) while the list holds at most 50 (so up to 51 per layout),
/// else nothing. The caller parents, places, tints and plays it (OnPlay). Instances
/// are never destroyed. Main thread only.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/Singleton.h"
#include "game/core/effects/EffectComponent.h"

class EffectHelper : public Singleton<EffectHelper> {
 public:
  /// A free (activated) or new instance of the layout at `obj`; nullptr at the cap, or
  /// when the layout is missing or has no T on its root (logged).
  template <class T>
  T* SpawnEffect(std::string_view obj) {
    return dynamic_cast<T*>(Spawn(obj));
  }
  /// Clears every instance of every layout (no onComplete).
  void Clean();
  /// Clears every instance of one layout.
  template <class T>
  void Clean(std::string_view obj) {
    CleanLayout(obj);
  }
  /// Instances made for a layout so far.
  std::size_t InstanceCount(std::string_view obj) const;

 private:
  friend class Singleton<EffectHelper>;
  EffectHelper() = default;

  EffectComponent* Spawn(std::string_view obj);
  void CleanLayout(std::string_view obj);

  std::map<std::string, std::vector<engine::Ref<EffectComponent>>, std::less<>> _poolDic;
  int _maxCount = 50;
};
