/*
 * Runs posted callbacks one at a time on a single thread, choosing the earliest due from an
 * unsorted list. The mutex guards the list and both flags; one condition wakes the loop for work
 * or stopping, the other wakes WaitIdle. Callbacks run with the mutex released, so they may call
 * Post or Stop themselves.
 */
#include "engine/android/WorkerThread.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"

namespace engine::android {

WorkerThread::WorkerThread(std::string name) : name_(std::move(name)) {
  thread_ = std::thread([this] { Run(); });
}

WorkerThread::~WorkerThread() {
  Stop();
}

void WorkerThread::Post(std::function<void()> work, std::chrono::milliseconds delay) {
  if (!work) return;
  {
    std::lock_guard lock(mutex_);
    if (stopping_) return;
    items_.push_back({std::chrono::steady_clock::now() + delay, nextOrder_++, std::move(work)});
  }
  wake_.notify_one();
}

bool WorkerThread::WaitIdle(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // Stopping also ends the wait, and with true.
  return idle_.wait_for(lock, timeout,
                        [this] { return stopping_ || (items_.empty() && !running_); });
}

bool WorkerThread::IsCurrentThread() const {
  return std::this_thread::get_id() == thread_.get_id();
}

void WorkerThread::Stop() {
  {
    std::lock_guard lock(mutex_);
    // A Stop made on the worker cannot join, so the thread stays joinable and a later Stop from
    // another thread passes this test and joins it.
    if (stopping_ && !thread_.joinable()) return;
    stopping_ = true;
    items_.clear();
  }
  wake_.notify_all();
  idle_.notify_all();
  if (thread_.joinable() && !IsCurrentThread()) thread_.join();
}

void WorkerThread::Run() {
  std::unique_lock lock(mutex_);
  for (;;) {
    // Each wake-up returns here and judges the list afresh, which covers spurious wake-ups and new
    // items due sooner.
    if (stopping_) return;
    if (items_.empty()) {
      idle_.notify_all();
      wake_.wait(lock, [this] { return stopping_ || !items_.empty(); });
      continue;
    }
    // Earliest due first; among equal due times, posting order.
    auto next = std::min_element(items_.begin(), items_.end(), [](const Item& a, const Item& b) {
      return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    if (next->due > std::chrono::steady_clock::now()) {
      wake_.wait_until(lock, next->due);
      continue;
    }
    std::function<void()> work = std::move(next->work);
    items_.erase(next);
    // Set under the same lock as the erase, so WaitIdle cannot mistake the gap for idleness.
    running_ = true;
    lock.unlock();
    try {
      work();
    } catch (const std::exception& e) {
      Log::Error("[" + name_ + "] uncaught exception: " + e.what());
    } catch (...) {
      Log::Error("[" + name_ + "] uncaught exception");
    }
    work = nullptr;  // its captures may post again: release them before taking the lock
    lock.lock();
    running_ = false;
  }
}

}  // namespace engine::android
