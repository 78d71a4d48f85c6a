#pragma once
/// The Android side as the desktop build sees it: the host activity (with its UI thread),
/// the simulated publisher ad SDK, the vibrator service, the VibrationEffect class from API
/// level 26, "java.util.HashMap", and the event-analytics package. Owned by the
/// Application (or a test); game code reaches the running one through Current().
///
/// Step once per frame with the unscaled frame time (it counts a simulated video down).
/// Destruction joins the UI thread first, then the SDK's worker thread. A platform made
/// while another lives (a test's, inside a running Application) owns the Java class names
/// until it goes.
#include <chrono>
#include <memory>
#include <string>

#include "engine/android/AdSdkSimulator.h"
#include "engine/android/EventAnalytics.h"
#include "engine/android/HostActivity.h"
#include "engine/android/Vibrator.h"

namespace engine::android {

struct AndroidOptions {
  /// The API level the platform reports (VibrationEffect exists from 26).
  int apiLevel = 29;
  HostAnswers host;
  AdSdkOptions ads;
};

class AndroidPlatform {
 public:
  explicit AndroidPlatform(AndroidOptions options = {});
  ~AndroidPlatform();
  AndroidPlatform(const AndroidPlatform&) = delete;
  AndroidPlatform& operator=(const AndroidPlatform&) = delete;

  /// The running platform; throws NullReference when none is set.
  static AndroidPlatform& Current();
  static bool HasCurrent();
  static void SetCurrent(AndroidPlatform* platform);

  /// The host activity as Java sees it.
  JavaRef Activity() const { return activity_; }
  HostActivity& Host() { return *activity_; }
  AdSdkSimulator& Ads() { return ads_; }
  SystemVibrator& Vibrator() { return *vibrator_; }
  EventAnalytics& Analytics() { return analytics_; }

  int ApiLevel() const { return apiLevel_; }
  /// The system description in the form Android reports it, e.g.
  /// "Android OS 10 / API-29 (stand-in)".
  std::string OperatingSystem() const;

  /// Once per frame, unscaled seconds.
  void Step(float unscaledDeltaSeconds) { ads_.Step(unscaledDeltaSeconds); }
  /// Waits, at most `timeout` in all, until the UI thread and the SDK have nothing queued.
  bool WaitIdle(std::chrono::milliseconds timeout);

 private:
  int apiLevel_;
  std::shared_ptr<HostActivity> activity_;
  std::shared_ptr<SystemVibrator> vibrator_;
  EventAnalytics analytics_;
  AdSdkSimulator ads_;
  std::unique_ptr<VibrationEffectClass> vibrationEffect_;
  std::unique_ptr<JavaClassDefinition> hashMap_;
};

}  // namespace engine::android
