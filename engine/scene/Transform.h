#pragma once
/// Transform: position, rotation and scale of a GameObject relative to its parent, and
/// the hierarchy itself (parent, ordered children). Rotation is kept as Euler angles in
/// degrees; the 2D engine composes only the rotation about z (x and y are stored and
/// read back, for flips and tweens, but do not turn children). World values are
/// computed from the parent chain on request.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Transform : public Component {
 public:
  Transform();
  ~Transform() override;

  Transform* Parent() const { return parent_; }
  /// Keeps the world position, rotation and scale (the one-argument form).
  void SetParent(Transform* parent) { SetParent(parent, true); }
  /// A transform cannot become its own ancestor: such a call (itself included) changes
  /// nothing.
  void SetParent(Transform* parent, bool worldPositionStays);
  Transform& Root();

  int ChildCount() const { return static_cast<int>(children_.size()); }
  /// Throws OutOfRange for an index outside [0, ChildCount()).
  Transform& GetChild(int index) const;
  /// Child by name, or by a path of names separated by '/'; nullptr when absent.
  Transform* Find(std::string_view path) const;
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const Transform& ancestor) const;
  void DetachChildren();

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Vector3 Position() const {
    return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
  }
  void SetPosition(Vector3 position);
  Vector3 LocalEulerAngles() const { return localEuler_; }
  void SetLocalEulerAngles(Vector3 degrees);
  /// World angles: x and y as local, z summed over the parent chain.
  Vector3 EulerAngles() const { return parent_ ? ChainEulerAngles() : localEuler_; }
  void SetEulerAngles(Vector3 degrees);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);
  /// World scale (product over the chain).
  Vector3 LossyScale() const { return parent_ ? ChainLossyScale() : localScale_; }

  /// Local point to world, and back.
  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  void Translate(Vector3 delta) { SetPosition(Position() + delta); }

  /// Stamps from one counter, raised by every change of a transform's local position,
  /// rotation, scale or parent. WorldStamp is the latest over this transform and its
  /// parents: above a stamp read earlier, the world placement may have changed since.
  uint64_t WorldStamp() const { return parent_ ? ChainStamp() : stamp_; }
  /// The latest stamp handed out so far.
  static uint64_t LatestStamp() { return latestStamp_; }

 protected:
  /// Called after the parent changed (RectTransform recomputes its placement).
  virtual void OnParentChanged() {}
  /// Called after the local position, rotation or scale changed.
  virtual void OnLocalChanged() {}
  const std::vector<Transform*>& Children() const { return children_; }

 private:
  friend class GameObject;
  friend class Scene;
  void CopyFrom(Transform& other);
  void Touch() { stamp_ = ++latestStamp_; }
  // The world values of a transform with a parent.
  Vector3 ChainEulerAngles() const;
  Vector3 ChainLossyScale() const;
  uint64_t ChainStamp() const;

  static inline uint64_t latestStamp_ = 0;  // main thread only, as the scene

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  bool unlisted_ = false;  // taken off its sibling list ahead of its deletion
  Vector3 localPosition_;
  Vector3 localEuler_;
  Vector3 localScale_ = Vector3::One();
  uint64_t stamp_ = 0;
};

}  // namespace engine
