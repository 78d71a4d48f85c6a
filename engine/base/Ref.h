#pragma once
/// Ref<T>: a non-owning handle to an engine Object that reads as unset once its target
/// is deleted. Copyable and cheap (a pointer and two integers); checking costs one load.
/// Use through -> or * on an unset Ref throws NullReference.
#include <cstddef>
#include <string>
#include <type_traits>

#include "engine/base/Errors.h"
#include "engine/base/Object.h"

namespace engine {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { Reset(target); }
  Ref(T& target) { Reset(&target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    Reset(other.Get());
  }

  /// The target, or nullptr when unset or deleted.
  T* Get() const { return ptr_ && detail::IsAlive(slot_, generation_) ? ptr_ : nullptr; }
  explicit operator bool() const { return Get() != nullptr; }

  T* operator->() const { return &Checked(); }
  T& operator*() const { return Checked(); }

  void Reset(T* target = nullptr) {
    ptr_ = target;
    if (target) {
      const Object& object = *target;
      slot_ = object.LivenessSlot();
      generation_ = object.LivenessGeneration();
    }
  }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return Get() == other.Get();
  }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* other) const { return Get() == other; }

 private:
  T& Checked() const {
    T* target = Get();
    if (!target) throw NullReference("use of an unset reference");
    return *target;
  }

  T* ptr_ = nullptr;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

/// The engine's test of an object against unset: false for nullptr and for deleted targets.
template <class T>
bool IsSet(const Ref<T>& ref) {
  return static_cast<bool>(ref);
}

}  // namespace engine
