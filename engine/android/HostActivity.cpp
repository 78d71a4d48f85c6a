/*
 * Answers the Java methods the game calls on its activity and logs each call. The constructor
 * fills the method table through DefineRecorded, whose wrapper records the call and then runs the
 * handler. Handlers read the answers and services at call time, so the setters affect later calls.
 * One mutex guards the answers, the services and both logs, while Runnables go to the UI thread.
 */
#include "engine/android/HostActivity.h"

#include <algorithm>

namespace engine::android {

HostActivity::HostActivity(HostAnswers answers)
    : JavaObject(kClassName), answers_(std::move(answers)) {
  // Builds a getter from a pointer to a HostAnswers member, so one lambda serves fields of
  // different types; the value is copied out under the lock.
  auto answer = [this](auto field) {
    return [this, field](const JavaArgs&) -> JavaValue {
      std::lock_guard lock(mutex_);
      return answers_.*field;
    };
  };
  DefineRecorded("getIsAdTest", answer(&HostAnswers::adTest));
  DefineRecorded("getIsAdDebug", answer(&HostAnswers::adDebug));
  DefineRecorded("getIsUmTest", answer(&HostAnswers::umTest));
  DefineRecorded("getIsUmDebug", answer(&HostAnswers::umDebug));
  DefineRecorded("getAdParam", answer(&HostAnswers::adParam));
  DefineRecorded("getGoogleAdsID", answer(&HostAnswers::googleAdsId));
  DefineRecorded("getVersion", answer(&HostAnswers::version));
  DefineRecorded("getBuildId", answer(&HostAnswers::buildId));
  DefineRecorded("getPackName", answer(&HostAnswers::packageName));
  DefineRecorded("getABTestValue", [this](const JavaArgs& args) -> JavaValue {
    auto key = Arg<std::string>(args, 0, "getABTestValue");
    std::lock_guard lock(mutex_);
    auto it = answers_.abTestValues.find(key);
    return it == answers_.abTestValues.end() ? std::string() : it->second;
  });
  DefineRecorded("isABTestKey", [this](const JavaArgs& args) -> JavaValue {
    auto key = Arg<std::string>(args, 0, "isABTestKey");
    auto value = Arg<std::string>(args, 1, "isABTestKey");
    std::lock_guard lock(mutex_);
    auto it = answers_.abTestValues.find(key);
    // With "a" stored as "1", ("a", "1") is true, and ("a", "2") and ("b", "") are false: a
    // missing key matches no value, not even an empty one.
    return it != answers_.abTestValues.end() && it->second == value;
  });
  DefineRecorded("adjustEvent", [](const JavaArgs& args) -> JavaValue {
    // Read only for the argument check; the call itself is kept by DefineRecorded.
    Arg<std::string>(args, 0, "adjustEvent");
    return {};
  });
  DefineRecorded("adjustEventParam", [](const JavaArgs& args) -> JavaValue {
    if (!HasSignature<std::string, std::vector<std::string>, std::vector<std::string>>(args)) {
      throw JavaException("NoSuchMethodError: adjustEventParam with these arguments");
    }
    return {};
  });
  DefineRecorded("showVibrator", [](const JavaArgs& args) -> JavaValue {
    Arg<std::vector<int64_t>>(args, 0, "showVibrator");
    return true;
  });
  DefineRecorded("showVibratorNoDelay", [](const JavaArgs& args) -> JavaValue {
    Arg<int64_t>(args, 0, "showVibratorNoDelay");
    return true;
  });
  DefineRecorded("cancelVibrator", [](const JavaArgs&) -> JavaValue { return true; });
  DefineRecorded("fireBaseOnEvent", [this](const JavaArgs& args) -> JavaValue {
    FirebaseEvent event{Arg<std::string>(args, 0, "fireBaseOnEvent"),
                        Arg<std::vector<std::string>>(args, 1, "fireBaseOnEvent"),
                        Arg<std::vector<std::string>>(args, 2, "fireBaseOnEvent")};
    // By now DefineRecorded has logged the call, so a mismatch shows in Calls() but not in
    // FirebaseEvents().
    if (event.keys.size() != event.values.size()) {
      throw JavaException("IllegalArgumentException: fireBaseOnEvent keys and values differ");
    }
    std::lock_guard lock(mutex_);
    firebase_.push_back(std::move(event));
    return {};
  });
  DefineRecorded("runOnUiThread", [this](const JavaArgs& args) -> JavaValue {
    JavaRef runnable = Arg<JavaRef>(args, 0, "runOnUiThread");
    // Checked here so that the caller gets the exception, not the UI thread.
    if (!runnable) throw JavaException("NullPointerException: runOnUiThread(null)");
    // The capture holds a reference, so the Runnable lives until it has run even if the caller
    // drops its own.
    uiThread_.Post([runnable] { runnable->Call<void>("run"); });
    return {};
  });
  DefineRecorded("getSystemService", [this](const JavaArgs& args) -> JavaValue {
    auto name = Arg<std::string>(args, 0, "getSystemService");
    std::lock_guard lock(mutex_);
    auto it = services_.find(name);
    return it == services_.end() ? JavaRef() : it->second;
  });
}

HostActivity::~HostActivity() {
  // Stopped while the members are still whole, because a Runnable may call back into this
  // activity.
  uiThread_.Stop();
}

void HostActivity::DefineRecorded(std::string method, JavaMethod handler) {
  Define(method, [this, method, handler = std::move(handler)](const JavaArgs& args) {
    {
      // The inner scope frees the mutex before the handler runs: handlers lock it themselves and
      // std::mutex is not recursive, so holding it would deadlock. Logging first also keeps calls
      // whose handler throws.
      std::lock_guard lock(mutex_);
      calls_.push_back({method, ForRecord(args)});
    }
    return handler(args);
  });
}

void HostActivity::SetAnswers(HostAnswers answers) {
  std::lock_guard lock(mutex_);
  answers_ = std::move(answers);
}

HostAnswers HostActivity::Answers() const {
  std::lock_guard lock(mutex_);
  return answers_;
}

void HostActivity::SetSystemService(std::string name, JavaRef service) {
  std::lock_guard lock(mutex_);
  services_[std::move(name)] = std::move(service);
}

std::vector<JavaCall> HostActivity::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::size_t HostActivity::CallCount(std::string_view method) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [&](const JavaCall& c) { return c.method == method; }));
}

std::vector<FirebaseEvent> HostActivity::FirebaseEvents() const {
  std::lock_guard lock(mutex_);
  return firebase_;
}

// Answers and services stay as set; only the two logs are emptied.
void HostActivity::ClearCalls() {
  std::lock_guard lock(mutex_);
  calls_.clear();
  firebase_.clear();
}

}  // namespace engine::android
