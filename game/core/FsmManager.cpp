#include "game/core/FsmManager.h"

namespace Vorskel::Framework::Fsm {

FsmManager::~FsmManager() = default;

FsmBase* FsmManager::Find(std::type_index key) const {
  for (const auto& f : fsms_) {
    if (f.first == key) return f.second.get();
  }
  return nullptr;
}

void FsmManager::Retire(std::unique_ptr<FsmBase> machine) {
  if (ticking_) retired_.push_back(std::move(machine));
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
  tempFsms_.clear();
  if (fsms_.empty()) return;
  tempFsms_ = GetAllFsms();
  ticking_ = true;
  for (FsmBase* machine : tempFsms_) {
    if (!machine->isDestroyed()) machine->Update(elapseSeconds, realElapseSeconds);
  }
  ticking_ = false;
  tempFsms_.clear();
  retired_.clear();
}

void FsmManager::Shutdown() {
  for (auto& f : fsms_) f.second->Shutdown();
  if (ticking_) {
    for (auto& f : fsms_) retired_.push_back(std::move(f.second));
  }
  fsms_.clear();
  tempFsms_.clear();
}

}  // namespace Vorskel::Framework::Fsm
