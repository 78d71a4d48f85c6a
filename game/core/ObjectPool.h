#pragma once
/// Pools of scene components that the game spawns and removes often (blasts, pickups,
/// earning tips, floating coins): items go back to the pool instead of being destroyed,
/// and the most recently returned item is handed out first. The scene owns the items;
/// a pool keeps weak handles, so an item whose object was destroyed meanwhile is dropped
/// from the cache, never handed out again. Main thread only.
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutLoader.h"

/// The hooks of a pooled component.
class IPoolBehaviour {
 public:
  virtual ~IPoolBehaviour() = default;
  /// True while the item sits in its pool's cache.
  virtual bool isRecycled() const = 0;
  virtual void setRecycled(bool value) = 0;
  /// The item's own clean-up when it goes back to the cache.
  virtual void OnRecycle() = 0;
};

template <class T>
class IObjectFactory {
 public:
  virtual ~IObjectFactory() = default;
  /// A new item, or nullptr when it cannot be made.
  virtual T* Create() = 0;
};

/// Instantiates the layout at a resource path under a parent and takes its T component.
template <class T>
class BehviourObjectFactory : public IObjectFactory<T> {
 public:
  BehviourObjectFactory(std::string resPath, engine::Transform* parent)
      : _resPath(std::move(resPath)), _parent(parent) {}

  T* Create() override {
    engine::GameObject* object = engine::LayoutLoader::Instantiate(_resPath, _parent);
    if (!object) return nullptr;
    T* item = object->GetComponent<T>();
    if (!item)
      engine::Log::Error("BehviourObjectFactory: \"" + _resPath + "\" has no pooled component");
    return item;
  }

 private:
  std::string _resPath;
  engine::Transform* _parent;
};

/// Makes items with a function.
template <class T>
class CustomObjectFactory : public IObjectFactory<T> {
 public:
  explicit CustomObjectFactory(std::function<T*()> onCreate) : _onCreate(std::move(onCreate)) {}
  T* Create() override { return _onCreate ? _onCreate() : nullptr; }

 private:
  std::function<T*()> _onCreate;
};

/// What a registry needs to own pools of different item types.
class PoolBase {
 public:
  virtual ~PoolBase() = default;
};

template <class T>
class IPool : public PoolBase {
 public:
  virtual T* Allocate() = 0;
  virtual bool Recycle(T* obj) = 0;
};

template <class T>
class Pool : public IPool<T> {
  static_assert(std::is_base_of_v<engine::Object, T>, "pooled items are scene objects");

 public:
  /// Cached (free) items still alive.
  int Count() const {
    int n = 0;
    for (const auto& item : _cacheStack) n += static_cast<bool>(item);
    return n;
  }

  /// The last returned live item, else a new one from the factory.
  T* Allocate() override {
    if (T* cached = PopCached()) return cached;
    return _objFactory ? _objFactory->Create() : nullptr;
  }

 protected:
  T* PopCached() {
    while (!_cacheStack.empty()) {
      engine::Ref<T> top = _cacheStack.back();
      _cacheStack.pop_back();
      if (T* item = top.Get()) return item;
    }
    return nullptr;
  }

  std::vector<engine::Ref<T>> _cacheStack;
  std::unique_ptr<IObjectFactory<T>> _objFactory;
  int _maxCount = -1;  // -1: no limit
};

/// A pool of components with the IPoolBehaviour hooks, made from a layout.
template <class T>
class BehviourObjectPool : public Pool<T> {
  static_assert(std::is_base_of_v<IPoolBehaviour, T>, "pooled components implement IPoolBehaviour");

 public:
  BehviourObjectPool(std::string resPath, engine::Transform* parent, int maxCount = -1)
      : BehviourObjectPool(std::make_unique<BehviourObjectFactory<T>>(std::move(resPath), parent),
                           maxCount) {}
  /// With another factory (tests, generated items).
  explicit BehviourObjectPool(std::unique_ptr<IObjectFactory<T>> factory, int maxCount = -1) {
    this->_objFactory = std::move(factory);
    this->_maxCount = maxCount;
  }

  /// With a limit, nothing once maxCount items exist and none is free.
  T* Allocate() override {
    T* item = nullptr;
    if (this->_maxCount < 1) {
      item = Pool<T>::Allocate();
    } else if (!(item = this->PopCached()) && _count < this->_maxCount) {
      item = this->_objFactory ? this->_objFactory->Create() : nullptr;
      if (item) ++_count;
    }
    if (item) item->setRecycled(false);
    return item;
  }

  /// False, doing nothing, for an absent or destroyed item or one already returned.
  bool Recycle(T* t) override {
    engine::Ref<T> handle(t);
    if (!handle || t->isRecycled()) return false;
    t->setRecycled(true);
    t->OnRecycle();
    this->_cacheStack.push_back(handle);
    return true;
  }

 private:
  int _count = 0;
};

/// A pool of items made by a function, with an optional clean-up on return and items
/// made up front. No check for double returns.
template <class T>
class SimpleObjectPool : public Pool<T> {
 public:
  SimpleObjectPool(std::function<T*()> onCreate, std::function<void(T*)> onRecycle,
                   int initCount = 0)
      : _onRecycle(std::move(onRecycle)) {
    this->_objFactory = std::make_unique<CustomObjectFactory<T>>(std::move(onCreate));
    for (int i = 0; i < initCount; ++i) {
      if (T* item = this->_objFactory->Create()) this->_cacheStack.emplace_back(item);
    }
  }

  bool Recycle(T* t) override {
    if (_onRecycle) _onRecycle(t);
    this->_cacheStack.emplace_back(t);
    return true;
  }

 private:
  std::function<void(T*)> _onRecycle;
};
