#pragma once
/// One background thread running posted work in order, optionally after a delay of
/// real time. The host's UI thread and the ad SDK's callback thread are each one.
/// Work that throws is logged and the thread goes on. Stop (or the destructor) runs
/// nothing more, drops what is still queued and joins the thread.
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace engine::android {

class WorkerThread {
 public:
  explicit WorkerThread(std::string name);
  ~WorkerThread();
  WorkerThread(const WorkerThread&) = delete;
  WorkerThread& operator=(const WorkerThread&) = delete;

  /// Thread-safe. Work with the same delay runs in posting order. Ignored after Stop.
  void Post(std::function<void()> work,
            std::chrono::milliseconds delay = std::chrono::milliseconds(0));
  /// Waits until nothing is queued or running (delayed work included), at most `timeout`.
  /// Returns whether it got there. Not from the worker itself.
  bool WaitIdle(std::chrono::milliseconds timeout);
  bool IsCurrentThread() const;
  const std::string& Name() const { return name_; }
  void Stop();

 private:
  struct Item {
    std::chrono::steady_clock::time_point due;
    uint64_t order;
    std::function<void()> work;
  };
  void Run();

  std::string name_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::vector<Item> items_;
  uint64_t nextOrder_ = 0;
  bool running_ = false;  // an item is executing
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace engine::android
