#pragma once
/// Stand-in for the Android activity the game runs in: the Java methods the game calls on
/// it, with configurable answers, every call recorded, and its own UI thread for
/// "runOnUiThread". Owned by AndroidPlatform; reached as a JavaRef (Activity()).
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/android/JavaObject.h"
#include "engine/android/WorkerThread.h"

namespace engine::android {

/// What the host's query methods answer.
struct HostAnswers {
  bool adTest = false;                              // "getIsAdTest"
  bool adDebug = false;                             // "getIsAdDebug"
  bool umTest = false;                              // "getIsUmTest"
  bool umDebug = false;                             // "getIsUmDebug"
  std::vector<std::string> adParam;                 // "getAdParam"
  std::map<std::string, std::string> abTestValues;  // "getABTestValue", "isABTestKey"
  std::string googleAdsId;                          // "getGoogleAdsID"
  std::string version = "1.0.0";                    // "getVersion"
  std::string buildId = "1";                        // "getBuildId"
  std::string packageName = "com.example.host";     // "getPackName"
};

/// One recorded call; object arguments read as "<ClassName>" (see ForRecord).
struct JavaCall {
  std::string method;
  JavaArgs args;
};

/// One "fireBaseOnEvent"(name, keys, values).
struct FirebaseEvent {
  std::string name;
  std::vector<std::string> keys;
  std::vector<std::string> values;
};

class HostActivity : public JavaObject {
 public:
  static constexpr const char* kClassName = "android.app.Activity";

  explicit HostActivity(HostAnswers answers = {});
  /// Joins the UI thread.
  ~HostActivity() override;

  void SetAnswers(HostAnswers answers);
  HostAnswers Answers() const;
  /// What "getSystemService"(name) returns; unknown names give null.
  void SetSystemService(std::string name, JavaRef service);

  std::vector<JavaCall> Calls() const;
  std::size_t CallCount(std::string_view method) const;
  std::vector<FirebaseEvent> FirebaseEvents() const;
  void ClearCalls();

  /// The thread "runOnUiThread" runs its Runnable on.
  WorkerThread& UiThread() { return uiThread_; }
  bool WaitUiIdle(std::chrono::milliseconds timeout) { return uiThread_.WaitIdle(timeout); }
  void StopUiThread() { uiThread_.Stop(); }

 private:
  void DefineRecorded(std::string method, JavaMethod handler);

  mutable std::mutex mutex_;
  HostAnswers answers_;
  std::map<std::string, JavaRef> services_;
  std::vector<JavaCall> calls_;
  std::vector<FirebaseEvent> firebase_;
  WorkerThread uiThread_{"UiThread"};
};

}  // namespace engine::android
