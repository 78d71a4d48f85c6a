#pragma once
/// Holds every state machine, one per owner class, and ticks them once per frame. The
/// start-up component creates the single manager and ticks it with the scaled and the
/// unscaled frame time; the battle pauses, resumes and shuts it down.
///
/// Ticks work on a snapshot, so a state may create or destroy machines while being
/// ticked: a machine destroyed earlier in the same tick is skipped. A destroyed machine
/// stays in memory until the next tick, so a state may also destroy its own machine.
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "game/core/Fsm.h"

namespace Vorskel::Framework::Fsm {

class FsmManager {
 public:
  FsmManager() = default;
  ~FsmManager();
  FsmManager(const FsmManager&) = delete;
  FsmManager& operator=(const FsmManager&) = delete;

  int count() const { return static_cast<int>(fsms_.size()); }

  /// Makes a machine over owner with the given states (in this order) and registers it
  /// under the owner's class. A machine already registered for that class is shut down
  /// and replaced.
  template <class T, class... States>
  IFsm<T>& CreateFsm(T& owner, std::unique_ptr<States>... states) {
    std::vector<std::unique_ptr<FsmState<T>>> list;
    (list.push_back(std::move(states)), ...);
    return CreateFsm(owner, std::move(list));
  }
  template <class T>
  IFsm<T>& CreateFsm(T& owner, std::vector<std::unique_ptr<FsmState<T>>> states) {
    auto machine = std::make_unique<Fsm<T>>(owner, std::move(states));
    Fsm<T>& ref = *machine;
    Register(typeid(owner), std::move(machine));
    return ref;
  }

  template <class T>
  bool HasFsm() const {
    return Find(typeid(T)) != nullptr;
  }
  template <class T>
  IFsm<T>* GetFsm() const {
    return dynamic_cast<IFsm<T>*>(Find(typeid(T)));
  }
  FsmBase* GetFsm(const std::type_info& ownerType) const { return Find(ownerType); }
  std::vector<FsmBase*> GetAllFsms() const;
  void GetAllFsms(std::vector<FsmBase*>& results) const { results = GetAllFsms(); }

  /// Shuts down and removes the machine of owner class T; false when there is none.
  template <class T>
  bool DestroyFsm() {
    return Destroy(typeid(T));
  }
  /// The same; the argument is not consulted.
  template <class T>
  bool DestroyFsm(IFsm<T>& fsm) {
    (void)fsm;
    return Destroy(typeid(T));
  }

  void Update(float elapseSeconds, float realElapseSeconds);
  void Pause() { isPause_ = true; }
  void OnResume() { isPause_ = false; }
  bool IsPaused() const { return isPause_; }
  /// Shuts down every machine and empties the manager.
  void Shutdown();

 private:
  FsmBase* Find(std::type_index key) const;
  void Register(std::type_index key, std::unique_ptr<FsmBase> machine);
  bool Destroy(std::type_index key);
  void Retire(std::unique_ptr<FsmBase> machine);

  std::vector<std::pair<std::type_index, std::unique_ptr<FsmBase>>> fsms_;
  std::vector<FsmBase*> tempFsms_;
  // Removed machines, freed at the next tick.
  std::vector<std::unique_ptr<FsmBase>> retired_;
  bool isPause_ = false;
};

}  // namespace Vorskel::Framework::Fsm
