#include "game/core/FsmManager.h"

namespace Vorskel::Framework::Fsm {

FsmManager::~FsmManager() = default;

FsmBase* FsmManager::Find(std::type_index key) const {
  for (const auto& f : fsms_) {
    if (f.first == key) return f.second.get();
  }
  return nullptr;
}

// A machine may be destroyed from inside one of its own states (an update, an event
// handler): keep it until the manager's next tick, when no state is running.
void FsmManager::Retire(std::unique_ptr<FsmBase> machine) {
  retired_.push_back(std::move(machine));
}

void FsmManager::Register(std::type_index key, std::unique_ptr<FsmBase> machine) {
  for (auto& f : fsms_) {
    if (f.first != key) continue;
    // A second machine for the same owner class replaces the first, which is shut
    // down cleanly (its states leave and are destroyed) instead of lingering.
    std::unique_ptr<FsmBase> old = std::move(f.second);
    f.second = std::move(machine);
    old->Shutdown();
    Retire(std::move(old));
    return;
  }
  fsms_.emplace_back(key, std::move(machine));
}

bool FsmManager::Destroy(std::type_index key) {
  for (auto it = fsms_.begin(); it != fsms_.end(); ++it) {
    if (it->first != key) continue;
    std::unique_ptr<FsmBase> machine = std::move(it->second);
    fsms_.erase(it);
    machine->Shutdown();
    Retire(std::move(machine));
    return true;
  }
  return false;
}

std::vector<FsmBase*> FsmManager::GetAllFsms() const {
  std::vector<FsmBase*> all;
  for (const auto& f : fsms_) all.push_back(f.second.get());
  return all;
}

void FsmManager::Update(float elapseSeconds, float realElapseSeconds) {
  if (isPause_) return;
  retired_.clear();
  tempFsms_.clear();
  if (fsms_.empty()) return;
  tempFsms_ = GetAllFsms();
  // A state may shut the manager down and clear tempFsms_: walk a copy.
  const std::vector<FsmBase*> snapshot = tempFsms_;
  for (FsmBase* machine : snapshot) {
    if (!machine->isDestroyed()) machine->Update(elapseSeconds, realElapseSeconds);
  }
  tempFsms_.clear();
  retired_.clear();
}

void FsmManager::Shutdown() {
  for (auto& f : fsms_) {
    f.second->Shutdown();
    Retire(std::move(f.second));
  }
  fsms_.clear();
  tempFsms_.clear();
}

}  // namespace Vorskel::Framework::Fsm
