#pragma once
/// Identity of everything the scene holds: a process-unique id, a name and the
/// liveness slot that Ref<T> checks. Objects live on the main thread only.
#include <cstdint>
#include <string>

namespace engine {

class Object {
 public:
  Object();
  explicit Object(std::string name);
  virtual ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  /// Unique for the whole process, never reused.
  uint64_t InstanceId() const { return id_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Liveness slot and generation, read by Ref<T>.
  uint32_t LivenessSlot() const { return slot_; }
  uint32_t LivenessGeneration() const { return generation_; }

 private:
  uint64_t id_;
  uint32_t slot_;
  uint32_t generation_;
  std::string name_;
};

namespace detail {
/// True while the object that took (slot, generation) has not been deleted.
bool IsAlive(uint32_t slot, uint32_t generation);
}  // namespace detail

}  // namespace engine
