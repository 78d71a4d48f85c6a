#pragma once
/// Finds the pool of an item type: one BehviourObjectPool per type, registered by the
/// item's owner (the pickup manager, the bomb manager, the floating rewards, the earning
/// tips). The first registration of a type wins; later ones are ignored.
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/base/Errors.h"
#include "game/core/ObjectPool.h"
#include "game/core/Singleton.h"

class BehviourObjectPoolMgr : public Singleton<BehviourObjectPoolMgr> {
 public:
  template <class T>
  void RegisterPool(std::unique_ptr<BehviourObjectPool<T>> pool) {
    if (pool) _dic.try_emplace(typeid(T), std::move(pool));
  }
  /// The pool of T, or nullptr when none is registered.
  template <class T>
  BehviourObjectPool<T>* GetPool() const {
    auto it = _dic.find(typeid(T));
    return it == _dic.end() ? nullptr : dynamic_cast<BehviourObjectPool<T>*>(it->second.get());
  }
  /// An item of T; NullReference when T has no pool.
  template <class T>
  T* Get() {
    return Checked<T>("Get").Allocate();
  }
  template <class T>
  bool Push(T* t) {
    return Checked<T>("Push").Recycle(t);
  }

 private:
  friend class Singleton<BehviourObjectPoolMgr>;
  BehviourObjectPoolMgr() = default;

  template <class T>
  BehviourObjectPool<T>& Checked(const char* call) const {
    BehviourObjectPool<T>* pool = GetPool<T>();
    if (!pool) {
      throw engine::NullReference(std::string("BehviourObjectPoolMgr::") + call + ": no pool for " +
                                  typeid(T).name());
    }
    return *pool;
  }

  std::unordered_map<std::type_index, std::unique_ptr<PoolBase>> _dic;
};
