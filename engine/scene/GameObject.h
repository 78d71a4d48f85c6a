#pragma once
/// GameObject: a named node of the scene. Holds its Transform (always the first
/// component) and its other components, and nothing else: scheduling, drawing and
/// physics belong to their own services. Created by Scene::CreateObject (or
/// engine::CreateObject), destroyed with engine::Destroy at the end of the frame.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/base/Object.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Scene;

namespace detail {
/// The object whose component is being constructed (read by Component's constructor).
GameObject*& ConstructingOwner();
}  // namespace detail

class GameObject final : public Object {
 public:
  ~GameObject() override;

  Scene& GetScene() const { return *scene_; }
  Transform& GetTransform() const { return *transform_; }

  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  /// Active itself and every parent active.
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs OnEnable / OnDisable (and first Awake) over the subtree whose state changes.
  void SetActive(bool active);
  /// Destroy has been called on it (or a parent); it goes at the end of the frame.
  bool IsDestroying() const { return destroying_; }

  /// Constructs T(args...) on this object. On an active object the new component's
  /// Awake and OnEnable run before this returns; an exception in them is logged and the
  /// component stays.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>);
    GameObject*& owner = detail::ConstructingOwner();
    GameObject* saved = std::exchange(owner, this);
    std::unique_ptr<T> component;
    try {
      component = std::make_unique<T>(std::forward<Args>(args)...);
    } catch (...) {
      owner = saved;
      throw;
    }
    owner = saved;
    T& ref = *component;
    Attach(std::move(component));
    return ref;
  }

  /// The first component that is a T (Transform included), or nullptr.
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get())) return t;
    }
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> found;
    for (const auto& c : components_) {
      if (auto* t = As<T>(c.get())) found.push_back(t);
    }
    return found;
  }
  /// `c` as a T, or nullptr: for a final T its exact type is compared, which is what
  /// the dynamic_cast would find, without walking the hierarchy of every other type.
  template <class T>
  static T* As(Component* c) {
    if constexpr (std::is_final_v<T>) {
      return c && typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
    } else {
      return dynamic_cast<T*>(c);
    }
  }
  /// Searches this object, then its children depth-first.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

  /// The objects of the transform's children, in sibling order.
  int ChildObjectCount() const;
  GameObject& ChildObject(int index) const;

  std::size_t ComponentCount() const { return components_.size(); }
  /// Changes whenever a component is added or removed.
  uint32_t ComponentsVersion() const { return componentsVersion_; }
  Component& ComponentAt(std::size_t index) const { return *components_.at(index); }

  /// Replaces the transform by one of another kind (a RectTransform), keeping the
  /// parent, children, sibling order and local position, rotation and scale.
  void ReplaceTransform(std::unique_ptr<Transform> transform);

  /// Adds a component made elsewhere (the layout loader's registry); the component
  /// must have been constructed with this object as its constructing owner.
  void Attach(std::unique_ptr<Component> component);

 private:
  friend class Scene;
  friend class Transform;
  GameObject(Scene& scene, std::string name);

  void UpdateActiveInHierarchy(bool parentActive);
  void SetDestroying();
  void RemoveComponent(Component& component);

  Scene* scene_;
  Transform* transform_ = nullptr;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroying_ = false;
  bool destroyPrepared_ = false;  // disabled and told of its destruction
  std::size_t sceneIndex_ = 0;
  uint32_t componentsVersion_ = 0;
};

}  // namespace engine

#include "engine/scene/Transform.h"

namespace engine {

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return nullptr;
  if (T* found = GetComponent<T>()) return found;
  for (int i = 0, n = ChildObjectCount(); i < n; ++i) {
    if (T* found = ChildObject(i).template GetComponentInChildren<T>(includeInactive)) {
      return found;
    }
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy_) return found;
  for (T* t : GetComponents<T>()) found.push_back(t);
  for (int i = 0, n = ChildObjectCount(); i < n; ++i) {
    for (T* t : ChildObject(i).template GetComponentsInChildren<T>(includeInactive)) {
      found.push_back(t);
    }
  }
  return found;
}

}  // namespace engine
