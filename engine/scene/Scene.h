#pragma once
/// Scene: owns every GameObject and runs the behaviours' messages. The Application
/// calls its phases in frame order; game code creates, finds and destroys objects.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineScheduler.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  /// The scene of the running Application (throws NullReference when none runs).
  static Scene& Active();
  static Scene* ActiveOrNull();
  static void SetActive(Scene* scene);

  /// A new active object at the origin, under parent when given.
  GameObject& CreateObject(std::string name, Transform* parent = nullptr);
  /// Destroys a GameObject (with its children) or a component at the end of the frame.
  /// Destroying the Transform destroys the object. Repeated calls are harmless.
  void Destroy(Object& object);
  /// Destroys at once, running OnDisable / OnDestroy now (for teardown and tools).
  void DestroyImmediate(GameObject& object);

  /// An active object by name, or by a path "Root/Child/Leaf" from a root object.
  GameObject* Find(std::string_view nameOrPath) const;
  std::vector<GameObject*> Roots() const;
  std::size_t ObjectCount() const { return objects_.size(); }

  // Frame phases, in the order the Application runs them.
  void RunFixedUpdate();
  void RunStartAndUpdate() {
    RunStart();
    RunUpdate();
  }
  /// Start for the behaviours enabled since the last Start phase.
  void RunStart();
  void RunUpdate();
  /// Resumes the routines that are due, by engine::Time's clock of this frame.
  void RunRoutines() { routines_.Run(); }
  void RunLateUpdate();
  void RunGui();
  /// Destroys everything destroyed during the frame (and what their OnDestroy destroys).
  void FlushDestroyed();

  void SendApplicationPause(bool paused);
  void SendApplicationFocus(bool focused);
  void SendApplicationQuit();
  /// Runs Reset on a behaviour (the editor command "reset to defaults").
  void SendReset(Behaviour& behaviour);

  std::size_t RoutineCount() const { return routines_.Count(); }

  /// Grows whenever an object is created or destroyed, changes parent, gains or loses a
  /// component, is activated or deactivated, or a behaviour is enabled or disabled: a
  /// search over a subtree's components may be cached until it moves.
  uint64_t HierarchyVersion() const { return hierarchyVersion_; }

 private:
  friend class GameObject;
  friend class Behaviour;
  friend class Transform;
  enum List { kFixed, kUpdate, kLate, kGui, kListCount };

  // Lifecycle transitions, called by GameObject / Behaviour.
  void OnAttached(Component& component);
  void Activate(Behaviour& behaviour);    // object active and behaviour enabled
  void Deactivate(Behaviour& behaviour);  // the reverse
  void AddToLists(Behaviour& behaviour);
  void RemoveFromLists(Behaviour& behaviour);
  void RunList(List list);
  void Compact(List list);
  void DestroyNow(GameObject& object);
  // Destruction in two halves: disable and tell a subtree (false when a message deleted
  // it meanwhile), then delete the prepared subtrees of a batch together.
  bool PrepareDestroy(GameObject& object);
  void DeleteObjects(const std::vector<Ref<GameObject>>& doomed);
  void DestroyComponentNow(Component& component);

  RoutineHandle StartRoutine(Behaviour& owner, Routine routine) {
    return routines_.Start(owner, std::move(routine));
  }
  void StopRoutine(RoutineHandle handle) { routines_.Stop(handle); }
  void StopRoutines(const Behaviour& owner) { routines_.StopOwnedBy(owner); }
  void StopRoutinesOf(const GameObject& object) { routines_.StopOn(object); }
  std::vector<Ref<Behaviour>> EnabledBehaviours() const;

  std::vector<std::unique_ptr<GameObject>> objects_;
  std::vector<Transform*> roots_;  // root transforms in sibling order
  std::vector<Behaviour*> lists_[kListCount];
  bool listDirty_[kListCount] = {};
  int iterating_[kListCount] = {};
  std::vector<Ref<Behaviour>> pendingStart_;
  std::vector<Ref<Object>> destroyQueue_;
  RoutineScheduler routines_;
  uint64_t hierarchyVersion_ = 0;
};

/// Shortcuts on the active scene.
GameObject& CreateObject(std::string name, Transform* parent = nullptr);
void Destroy(Object& object);
GameObject* FindObject(std::string_view nameOrPath);

}  // namespace engine
