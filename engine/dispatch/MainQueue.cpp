/*
 * Hands work from other threads to whoever calls Drain, through one static list behind a mutex.
 */
#include "engine/dispatch/MainQueue.h"

#include <exception>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct QueueState {
  std::mutex mutex;
  std::vector<std::function<void()>> items;
};

QueueState& State() {
  static QueueState state;
  return state;
}

}  // namespace

void MainQueue::Post(std::function<void()> work) {
  // Calling an empty function would throw, so it is dropped here.
  if (!work) return;
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.items.push_back(std::move(work));
}

std::size_t MainQueue::Drain() {
  QueueState& s = State();
  std::vector<std::function<void()>> batch;
  {
    std::lock_guard lock(s.mutex);
    // Swapping empties the list in one short step. Work then runs without the lock, so it can call
    // Post without deadlocking.
    batch.swap(s.items);
  }
  for (auto& work : batch) {
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error(std::string("MainQueue: posted work threw: ") + e.what());
    } catch (...) {
      Log::Error("MainQueue: posted work threw an unknown exception");
    }
  }
  // Includes items that threw.
  return batch.size();
}

std::size_t MainQueue::Pending() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  return s.items.size();
}

void MainQueue::ResetForTests() {
  QueueState& s = State();
  std::lock_guard lock(s.mutex);
  s.items.clear();
}

}  // namespace engine
