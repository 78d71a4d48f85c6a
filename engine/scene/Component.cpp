/*
 * Ties each component to its object: the base constructor reads the owner from the shared slot
 * ConstructingOwner returns, and the accessors then forward to that object.
 */
#include "engine/scene/Component.h"

#include "engine/base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace engine {

namespace detail {
GameObject*& ConstructingOwner() {
  static GameObject* owner = nullptr;
  return owner;
}
}  // namespace detail

Component::Component() : gameObject_(detail::ConstructingOwner()) {
  // AddComponent fills the slot before constructing and restores the previous value afterwards, so
  // a null here means the component was made outside it.
  if (!gameObject_) {
    throw NullReference("Component: create components with GameObject::AddComponent");
  }
}

Component::~Component() = default;

Transform& Component::GetTransform() const { return gameObject_->GetTransform(); }
const std::string& Component::Tag() const { return gameObject_->Tag(); }
bool Component::CompareTag(const std::string& tag) const { return gameObject_->CompareTag(tag); }
bool Component::IsDestroying() const { return destroying_ || gameObject_->IsDestroying(); }

}  // namespace engine
