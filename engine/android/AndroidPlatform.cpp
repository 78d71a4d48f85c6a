/*
 * Assembles the simulated Android side and takes it down again. Construction creates the activity,
 * gives it the vibrator as a system service and registers Java classes that calls find by name;
 * destruction stops both threads before the members go. One process-wide pointer names the running
 * platform. WaitIdle settles work that passes between the UI thread and the SDK's worker.
 */
#include "engine/android/AndroidPlatform.h"

#include <map>

#include "engine/base/Errors.h"

namespace engine::android {
namespace {

// Returns a reference so that SetCurrent can assign through it. The slot does not own the
// platform.
AndroidPlatform*& CurrentSlot() {
  static AndroidPlatform* current = nullptr;
  return current;
}

// "java.util.HashMap" of strings: put, get, size, containsKey.
class HashMapObject : public JavaObject {
 public:
  HashMapObject() : JavaObject("java.util.HashMap") {
    AddInterface("java.util.Map");
    Define("put", [this](const JavaArgs& args) -> JavaValue {
      auto key = Arg<std::string>(args, 0, "put");
      auto value = Arg<std::string>(args, 1, "put");
      std::lock_guard lock(mutex_);
      auto [it, added] = entries_.insert_or_assign(key, value);
      (void)it;
      return added ? JavaValue{} : JavaValue{value};
    });
    Define("get", [this](const JavaArgs& args) -> JavaValue {
      auto key = Arg<std::string>(args, 0, "get");
      std::lock_guard lock(mutex_);
      auto it = entries_.find(key);
      return it == entries_.end() ? JavaValue{} : JavaValue{it->second};
    });
    Define("containsKey", [this](const JavaArgs& args) -> JavaValue {
      auto key = Arg<std::string>(args, 0, "containsKey");
      std::lock_guard lock(mutex_);
      return entries_.count(key) > 0;
    });
    Define("size", [this](const JavaArgs&) -> JavaValue {
      std::lock_guard lock(mutex_);
      return static_cast<int32_t>(entries_.size());
    });
  }

 private:
  std::mutex mutex_;
  std::map<std::string, std::string> entries_;
};

}  // namespace

AndroidPlatform::AndroidPlatform(AndroidOptions options)
    : apiLevel_(options.apiLevel),
      activity_(std::make_shared<HostActivity>(std::move(options.host))),
      vibrator_(std::make_shared<SystemVibrator>(options.apiLevel)),
      ads_(std::move(options.ads)) {
  activity_->SetSystemService("vibrator", vibrator_);
  if (apiLevel_ >= 26) vibrationEffect_ = std::make_unique<VibrationEffectClass>();
  hashMap_ = std::make_unique<JavaClassDefinition>("java.util.HashMap");
  // Constructor arguments are ignored: each construction gives a new, empty map.
  hashMap_->DefineConstructor([](const JavaArgs&) { return std::make_shared<HashMapObject>(); });
}

AndroidPlatform::~AndroidPlatform() {
  // The UI thread calls into the SDK (shows), so it stops first.
  activity_->StopUiThread();
  ads_.Stop();
  // Cleared only if it still names this platform; another one made current since then stays
  // current.
  if (CurrentSlot() == this) CurrentSlot() = nullptr;
}

AndroidPlatform& AndroidPlatform::Current() {
  if (!CurrentSlot()) throw NullReference("AndroidPlatform::Current: no platform is running");
  return *CurrentSlot();
}

bool AndroidPlatform::HasCurrent() {
  return CurrentSlot() != nullptr;
}

void AndroidPlatform::SetCurrent(AndroidPlatform* platform) {
  CurrentSlot() = platform;
}

std::string AndroidPlatform::OperatingSystem() const {
  std::string version = apiLevel_ >= 29 ? std::to_string(apiLevel_ - 19) : "8.0.0";
  if (apiLevel_ < 26) version = "7.1.2";
  return "Android OS " + version + " / API-" + std::to_string(apiLevel_) + " (stand-in)";
}

bool AndroidPlatform::WaitIdle(std::chrono::milliseconds timeout) {
  // One deadline covers all rounds, so the waits share `timeout`; once it has passed, `left` gives
  // zero, not a negative time.
  auto deadline = std::chrono::steady_clock::now() + timeout;
  // A show runs on the UI thread and posts to the SDK, so settle the UI thread first and
  // check both again until neither has work.
  for (int round = 0; round < 8; ++round) {
    auto left = [&] {
      return std::chrono::duration_cast<std::chrono::milliseconds>(
          std::max(deadline - std::chrono::steady_clock::now(),
                   std::chrono::steady_clock::duration::zero()));
    };
    if (!activity_->WaitUiIdle(left())) return false;
    if (!ads_.WaitIdle(left())) return false;
    // SDK work may have queued UI work during the second wait, so both must be found idle without
    // waiting. After eight rounds the answer is false, even with time left.
    if (activity_->WaitUiIdle(std::chrono::milliseconds(0)) &&
        ads_.WaitIdle(std::chrono::milliseconds(0))) {
      return true;
    }
  }
  return false;
}

}  // namespace engine::android
