/*
 * Keeps an object's component list and its active state in step with the scene. Each change
 * updates the object's own fields and version counters, and the scene is told of attached
 * components and of behaviours to activate or deactivate. Active state flows down the transform
 * tree, and the walk allows for messages that change or delete the objects it visits.
 */
#include "engine/scene/GameObject.h"

#include <string>

#include "engine/base/Errors.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : Object(std::move(name)), scene_(&scene) {
  // The transform has to be attached first, because ReplaceTransform overwrites the front of the
  // list.
  AddComponent<Transform>();
}

GameObject::~GameObject() {
  // Later components may refer to earlier ones (the transform above all) while they go.
  while (!components_.empty()) components_.pop_back();
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  if (!component) return;
  if (&component->GetGameObject() != this) {
    throw NullReference("GameObject::Attach: component '" + component->Name() +
                        "' was made for another object");
  }
  Component& added = *component;
  if (!transform_) {
    if (auto* transform = dynamic_cast<Transform*>(&added)) transform_ = transform;
  }
  components_.push_back(std::move(component));
  ++componentsVersion_;
  ++scene_->hierarchyVersion_;
  // Called last, so that the list, the transform pointer and the versions are already right when
  // the scene acts on the new component.
  scene_->OnAttached(added);
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  ++scene_->hierarchyVersion_;
  Transform* parent = transform_->Parent();
  // A root counts as having an active parent. Under an inactive parent, SetActive(true) gives true
  // && false, so nothing changes until the parent is activated.
  UpdateActiveInHierarchy(parent ? parent->GetGameObject().ActiveInHierarchy() : true);
}

void GameObject::UpdateActiveInHierarchy(bool parentActive) {
  const bool active = activeSelf_ && parentActive;
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  Ref<GameObject> self(this);
  // Messages may add components or children, or flip this object back: walk a snapshot
  // and stop as soon as the state no longer holds.
  const std::size_t count = components_.size();
  for (std::size_t i = 0; i < count && i < components_.size(); ++i) {
    if (activeInHierarchy_ != active) return;
    auto* behaviour = dynamic_cast<Behaviour*>(components_[i].get());
    if (!behaviour) continue;
    if (active) {
      if (!behaviour->IsDestroying()) scene_->Activate(*behaviour);
    } else {
      scene_->Deactivate(*behaviour);
    }
    if (!self) return;
  }
  if (!active) scene_->StopRoutinesOf(*this);
  std::vector<Ref<Transform>> children;
  children.reserve(transform_->children_.size());
  for (Transform* child : transform_->children_) children.emplace_back(child);
  for (const Ref<Transform>& child : children) {
    if (!self || activeInHierarchy_ != active) return;
    // An earlier sibling's messages may have deleted this child or moved it to another parent;
    // either way this object's state no longer applies to it.
    if (Transform* t = child.Get(); t && t->Parent() == transform_) {
      t->GetGameObject().UpdateActiveInHierarchy(active);
    }
  }
}

void GameObject::SetDestroying() {
  destroying_ = true;
  for (Transform* child : transform_->children_) child->GetGameObject().SetDestroying();
}

void GameObject::RemoveComponent(Component& component) {
  for (auto it = components_.begin(); it != components_.end(); ++it) {
    if (it->get() == &component) {
      // Held until the return, so the component is destroyed only after it has left the list and
      // the versions have moved on.
      std::unique_ptr<Component> doomed = std::move(*it);
      components_.erase(it);
      ++componentsVersion_;
      ++scene_->hierarchyVersion_;
      return;
    }
  }
}

int GameObject::ChildObjectCount() const { return transform_->ChildCount(); }

GameObject& GameObject::ChildObject(int index) const {
  return transform_->GetChild(index).GetGameObject();
}

void GameObject::ReplaceTransform(std::unique_ptr<Transform> transform) {
  if (!transform) return;
  if (&transform->GetGameObject() != this) {
    throw NullReference("GameObject::ReplaceTransform: transform made for another object");
  }
  Transform* old = transform_;
  // The copy must precede the assignment to front(), which deletes the old transform; transform_
  // is switched in between so that it never points at a deleted one.
  transform->CopyFrom(*old);
  transform_ = transform.get();
  components_.front() = std::move(transform);
  ++componentsVersion_;
  transform_->OnParentChanged();
}

}  // namespace engine
