#pragma once
/// MergePlace: the behaviour on each place of the board. `index` is its position in the
/// place list; a place is occupied while a MergeObject that is not cleared stands among
/// its children. A press on the place's collider runs OnMouseDownEvent.
#include <any>
#include <cstdint>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

class IMergeBoard;
class MergeObject;

class MergePlace : public engine::Behaviour {
 public:
  int index = 0;
  /// The board that spawned the place (MergePlaceMgr hands it over); it outlives the
  /// place. Unset for a place built alone.
  IMergeBoard* board = nullptr;
  engine::Ref<engine::Transform> tran;
  bool IsLock = false;

  virtual void OnAwake();
  virtual void OnStart() {}
  virtual void OnMouseDownEvent() {}
  virtual void OnSelect(std::any /*object*/) {}
  /// The ring on (true) or off (false); the argument is a bool.
  virtual void OnSelected(std::any /*object*/) {}
  /// Locks (true) or unlocks the place. The base only records it.
  virtual void SetPlaceEnableClick(bool isEnable) { IsLock = isEnable; }

  /// The board object standing here, or nullptr. Cleared objects waiting for the end of
  /// the frame do not count. Kept until the scene's hierarchy changes (the board asks
  /// every tick).
  MergeObject* GetTarget() const;
  template <class T>
  T* GetTarget() const {
    for (T* found : GetGameObject().GetComponentsInChildren<T>(true)) {
      if (&found->GetGameObject() != &GetGameObject() && !IsCleared(*found)) return found;
    }
    return nullptr;
  }
  template <class T>
  bool IsEmpty() const {
    return GetTarget<T>() == nullptr;
  }
  bool IsEmptyAndNotLock() const { return GetTarget() == nullptr && !IsLock; }
  /// The owning board; NullReference for a place no board spawned.
  IMergeBoard& Board() const;

 protected:
  void Awake() override { OnAwake(); }
  void Start() override { OnStart(); }
  void OnMouseDown() override { OnMouseDownEvent(); }

 private:
  static bool IsCleared(const MergeObject& object);
  mutable engine::Ref<MergeObject> _target;
  mutable uint64_t _targetVersion = 0;
  mutable bool _targetKnown = false;
  template <class T>
  static bool IsCleared(const T& object) {
    if constexpr (std::is_base_of_v<MergeObject, T>) {
      return IsCleared(static_cast<const MergeObject&>(object));
    } else {
      return false;
    }
  }
};
