/*
 * Maintains the parent and child links and converts between local and world values by walking the
 * parent chain. A transform is listed either in its parent's children or among the scene's roots,
 * so a move erases it from one list before adding it to the other. Setters for world values turn
 * them into local ones first. The local setters store the value, take a new stamp and then call
 * the hook, so an override sees the finished state.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Errors.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

Vector3 RotateZ(Vector3 v, float degrees) {
  if (degrees == 0) return v;
  const float r = degrees * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

// A zero scale has no inverse; giving 0 keeps infinities and NaN from a zero divisor out of the
// stored values.
float SafeDivide(float a, float b) {
  return b == 0 ? 0 : a / b;
}

// Erase from the back: children usually go in reverse order when a subtree is deleted.
void EraseFromBack(std::vector<Transform*>& list, Transform* item) {
  auto it = std::find(list.rbegin(), list.rend(), item);
  // A reverse iterator's base lies one past its element, so it is advanced by one before base() to
  // erase the item itself.
  if (it != list.rend()) list.erase(std::next(it).base());
}

}  // namespace

// The maximum is enough, because stamps only grow: moving a grandparent gives it the newest stamp,
// which then shows up in every descendant's result.
uint64_t Transform::ChainStamp() const {
  uint64_t stamp = stamp_;
  for (const Transform* t = parent_; t; t = t->parent_) stamp = std::max(stamp, t->stamp_);
  return stamp;
}

Transform::Transform() {
  Touch();
  Scene& scene = GetGameObject().GetScene();
  scene.roots_.push_back(this);
  ++scene.hierarchyVersion_;
}

Transform::~Transform() {
  ++GetGameObject().GetScene().hierarchyVersion_;
  // DeleteObjects has already taken an unlisted transform off its list, and its parent may be gone
  // by now, so parent_ is not followed.
  if (!unlisted_) {
    if (parent_) {
      EraseFromBack(parent_->children_, this);
    } else {
      EraseFromBack(GetGameObject().GetScene().roots_, this);
    }
  }
  for (Transform* child : children_) {
    child->parent_ = nullptr;
    child->Touch();
  }
}

// Takes over the place of another transform in the hierarchy, along with its children and local
// values, and leaves the other one empty.
void Transform::CopyFrom(Transform& other) {
  Scene& scene = GetGameObject().GetScene();
  ++scene.hierarchyVersion_;
  // Has to come before the replace below: if `other` is a root too, this transform would end up in
  // the list twice.
  EraseFromBack(scene.roots_, this);  // the constructor listed it as a root
  parent_ = other.parent_;
  children_ = std::move(other.children_);
  other.children_.clear();
  for (Transform* child : children_) child->parent_ = this;
  auto& siblings = parent_ ? parent_->children_ : scene.roots_;
  // Replacing in place keeps the sibling index.
  std::replace(siblings.begin(), siblings.end(), &other, this);
  // `other` is listed nowhere now, so its destructor leaves the hierarchy alone.
  other.parent_ = nullptr;
  localPosition_ = other.localPosition_;
  localEuler_ = other.localEuler_;
  localScale_ = other.localScale_;
  Touch();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // IsChildOf counts the transform itself, and a cycle would make the walks up the parent chain
  // endless.
  if (parent == this || (parent && parent->IsChildOf(*this))) return;
  // World values must be read while the old parent is still linked; they are turned into local
  // ones under the new parent below.
  const Vector3 worldPosition = Position();
  const Vector3 worldEuler = EulerAngles();
  const Vector3 worldScale = LossyScale();
  Scene& scene = GetGameObject().GetScene();
  ++scene.hierarchyVersion_;
  if (parent_) {
    EraseFromBack(parent_->children_, this);
  } else {
    EraseFromBack(scene.roots_, this);
  }
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
  } else {
    scene.roots_.push_back(this);
  }
  if (worldPositionStays) {
    localPosition_ = parent_ ? parent_->InverseTransformPoint(worldPosition) : worldPosition;
    const Vector3 parentEuler = parent_ ? parent_->EulerAngles() : Vector3{};
    localEuler_ = {worldEuler.x, worldEuler.y, worldEuler.z - parentEuler.z};
    const Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    // A world scale of 2 under a parent scale of 4 is stored as 0.5. Where the parent scale is 0,
    // the local scale becomes 0 and the world scale is lost.
    localScale_ = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)};
  }
  Touch();
  // A root counts as having an active parent, so only the object's own state decides there.
  GetGameObject().UpdateActiveInHierarchy(parent_ ? parent_->GetGameObject().ActiveInHierarchy()
                                                  : true);
  OnParentChanged();
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform& Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) {
    throw OutOfRange("Transform::GetChild: index " + std::to_string(index) + " of " +
                     std::to_string(ChildCount()) + " children of '" + GetGameObject().Name() +
                     "'");
  }
  return *children_[static_cast<std::size_t>(index)];
}

// Takes the first child with a matching name at each level and does not go back to try a later one
// of the same name. Empty parts are skipped, so "a//b" equals "a/b", and an empty path gives
// nullptr.
Transform* Transform::Find(std::string_view path) const {
  const Transform* node = this;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    if (name.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* child : node->children_) {
      if (child->GetGameObject().Name() == name) {
        next = child;
        break;
      }
    }
    if (!next) return nullptr;
    node = next;
  }
  return node == this ? nullptr : const_cast<Transform*>(node);
}

int Transform::SiblingIndex() const {
  const auto& siblings = parent_ ? parent_->children_ : GetGameObject().GetScene().roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  return static_cast<int>(it - siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
  auto& siblings = parent_ ? parent_->children_ : GetGameObject().GetScene().roots_;
  auto it = std::find(siblings.begin(), siblings.end(), this);
  if (it == siblings.end()) return;
  siblings.erase(it);
  // The index counts after the removal: moving A to 1 in [A, B, C] leaves [B, C] and gives [B, A,
  // C]. Values outside the list go to the nearest end.
  const auto clamped =
      std::clamp<std::ptrdiff_t>(index, 0, static_cast<std::ptrdiff_t>(siblings.size()));
  siblings.insert(siblings.begin() + clamped, this);
}

void Transform::SetAsLastSibling() {
  // Larger than a real list would be, so the clamp puts it at the end.
  SetSiblingIndex(1 << 30);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->parent_) {
    if (t == &ancestor) return true;
  }
  return false;
}

void Transform::DetachChildren() {
  while (!children_.empty()) children_.back()->SetParent(nullptr);
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  Touch();
  OnLocalChanged();
}

void Transform::SetPosition(Vector3 position) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Transform::SetLocalEulerAngles(Vector3 degrees) {
  localEuler_ = degrees;
  Touch();
  OnLocalChanged();
}

// The sum is not wrapped: a local z of 200 under a parent at 200 reads 400.
Vector3 Transform::ChainEulerAngles() const {
  float z = 0;
  for (const Transform* t = this; t; t = t->parent_) z += t->localEuler_.z;
  return {localEuler_.x, localEuler_.y, z};
}

void Transform::SetEulerAngles(Vector3 degrees) {
  const float parentZ = parent_ ? parent_->EulerAngles().z : 0;
  SetLocalEulerAngles({degrees.x, degrees.y, degrees.z - parentZ});
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  Touch();
  OnLocalChanged();
}

Vector3 Transform::ChainLossyScale() const {
  Vector3 s = localScale_;
  for (const Transform* t = parent_; t; t = t->parent_) s = Scale(s, t->localScale_);
  return s;
}

// The order is scale, rotate, move, then the same in the parent. With scale 2, z 90 and position
// (5, 0, 0), the point (1, 0, 0) becomes (2, 0, 0), (0, 2, 0) and finally (5, 2, 0).
Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 v = RotateZ(Scale(localScale_, local), localEuler_.z) + localPosition_;
  return parent_ ? parent_->TransformPoint(v) : v;
}

// Undoes TransformPoint in reverse order, starting at the root: (5, 2, 0) from that example
// becomes (0, 2, 0), (2, 0, 0) and (1, 0, 0). An axis with scale 0 gives 0.
Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 v = parent_ ? parent_->InverseTransformPoint(world) : world;
  v = RotateZ(v - localPosition_, -localEuler_.z);
  return {SafeDivide(v.x, localScale_.x), SafeDivide(v.y, localScale_.y),
          SafeDivide(v.z, localScale_.z)};
}

}  // namespace engine
