#pragma once
/// Behaviour: a component that can be enabled and receives the engine's messages.
/// Override the messages you need; never call the base versions (a base version tells
/// the scheduler the message is not implemented and takes the behaviour off its list).
///
/// Message order for a behaviour added to an active object: Awake, OnEnable (during the
/// add), then Start before its first Update (next Start phase of the frame loop), then
/// FixedUpdate / Update / LateUpdate / OnGUI every frame while enabled; OnDisable when it
/// or its object stops being active; OnDestroy at the end of the frame it was destroyed.
/// A message that throws is caught, logged with the class and message name, and the
/// frame goes on.
#include <cstdint>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"

namespace engine {

class Collider2D;
class Scene;
namespace detail {
class Dispatch;
}

class Behaviour : public Component {
 public:
  Behaviour();
  ~Behaviour() override;

  bool Enabled() const { return enabled_; }
  /// Runs OnEnable / OnDisable when the change takes effect on an active object.
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  /// Runs the routine at once up to its first wait; it then resumes in the routine phase
  /// of later frames. Routines stop when the object is deactivated or destroyed.
  RoutineHandle StartRoutine(Routine routine);
  void StopRoutine(RoutineHandle handle);
  void StopAllRoutines();

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Reset() {}
  virtual void Start() {}
  virtual void FixedUpdate();
  virtual void Update();
  virtual void LateUpdate();
  virtual void OnGUI();
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationPause(bool /*paused*/) {}
  virtual void OnApplicationFocus(bool /*focused*/) {}
  virtual void OnApplicationQuit() {}
  // Physics: triggers touching this object's colliders, and the finger on a collider.
  virtual void OnTriggerEnter2D(Collider2D& other);
  virtual void OnTriggerStay2D(Collider2D& other);
  virtual void OnTriggerExit2D(Collider2D& other);
  virtual void OnMouseDown() {}
  virtual void OnMouseDrag() {}
  virtual void OnMouseUp() {}

 private:
  friend class detail::Dispatch;
  friend class Scene;
  friend class GameObject;

  bool enabled_ = true;
  bool awake_ = false;
  bool started_ = false;
  bool onLists_ = false;     // enabled on an active object: OnEnable ran, OnDisable due
  bool pendingStart_ = false;
  uint8_t messages_ = 0xff;  // which per-frame and trigger messages are still believed
                             // implemented
  int32_t listIndex_[4] = {-1, -1, -1, -1};
};

}  // namespace engine
