#pragma once
/// Component: a part of one GameObject, created only through GameObject::AddComponent
/// (so it knows its object from its constructor on) and destroyed with it.
#include <string>

#include "engine/base/Object.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject& GetGameObject() const { return *gameObject_; }
  Transform& GetTransform() const;
  /// The object's tag and a comparison with it.
  const std::string& Tag() const;
  bool CompareTag(const std::string& tag) const;

  template <class T>
  T* GetComponent() const;

  /// Destroy was called on it or its object; it goes at the end of the frame.
  bool IsDestroying() const;

 private:
  friend class Scene;
  GameObject* gameObject_;
  bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"

namespace engine {
template <class T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
}  // namespace engine
