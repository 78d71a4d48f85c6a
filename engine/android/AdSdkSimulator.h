#pragma once
/// A simulated publisher ad SDK behind the Java class "com.dorvo.ads.api.DorvoAdSdk":
/// initialisation with a result listener, one ads listener, per-placement loads of four
/// kinds ("rewardVideo", "interstitial", "banner", "fullScreenVideo"), "isLoaded",
/// shows, and the loaded / shown / video-complete / clicked / error / closed callbacks.
///
/// Every callback runs on the SDK's own worker thread, never on the caller's. After a
/// close or a failed show the SDK reloads that placement by itself, and after a load
/// error it retries by itself (the game's own load calls are no-ops). Outcomes are
/// scriptable for tests.
///
/// A rewarded or full-screen video lasts `videoSeconds`, counted down by Step (called once
/// per frame with the unscaled frame time); while it plays, Overlay() reports it so the
/// window can draw a full-screen countdown. With `videoSeconds` 0 a show completes at once.
/// Owned by AndroidPlatform.
#include <chrono>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/HostActivity.h"
#include "engine/android/JavaObject.h"
#include "engine/android/WorkerThread.h"

namespace engine::android {

/// What a show reports to the ads listener, in order.
enum class AdEvent { Shown, VideoComplete, Clicked, Closed, Error };

/// The result of one load of a placement.
struct AdLoadOutcome {
  bool loaded = true;
  int32_t code = 0;
  std::string message;
};

struct AdSdkOptions {
  bool initSucceeds = true;
  /// False: "init" never calls its listener back (a start that hangs).
  bool initAnswers = true;
  int32_t initErrorCode = 1;
  std::string initErrorMessage = "init failed";
  /// Length of a simulated video; 0 ends a show at once.
  float videoSeconds = 0;
  /// Real time between a close or a load error and the SDK's own reload.
  std::chrono::milliseconds reloadDelay{0};
  bool retryAfterError = true;
};

/// The video playing now, for the window's overlay.
struct AdOverlayState {
  bool showing = false;
  float secondsLeft = 0;
  std::string placementId;
  std::string adType;
};

class AdSdkSimulator {
 public:
  static constexpr const char* kClassName = "com.dorvo.ads.api.DorvoAdSdk";
  static constexpr const char* kBannerPositionClass = "com.dorvo.ads.bean.BannerPosition";

  explicit AdSdkSimulator(AdSdkOptions options = {});
  /// Joins the worker; callbacks still queued are dropped.
  ~AdSdkSimulator();
  AdSdkSimulator(const AdSdkSimulator&) = delete;
  AdSdkSimulator& operator=(const AdSdkSimulator&) = delete;

  void SetOptions(AdSdkOptions options);
  AdSdkOptions Options() const;
  /// The next load of this placement has this outcome (queued; loads after the queue is
  /// used up succeed).
  void ScriptLoad(const std::string& placementId, AdLoadOutcome outcome);
  /// The next show (of any placement) reports these events (queued). Without a script a
  /// rewarded video reports Shown, VideoComplete, Closed and other kinds Shown, Closed.
  void ScriptShow(std::vector<AdEvent> events);

  /// Counts the playing video down; when it reaches 0 the rest of its events go out.
  void Step(float unscaledDeltaSeconds);
  /// Ends the playing video now, as if its time had run out.
  void FinishVideo();
  AdOverlayState Overlay() const;

  bool IsLoaded(const std::string& placementId) const;
  bool IsInitialised() const;
  bool IsDebugLogOpen() const;
  std::vector<JavaCall> Calls() const;
  std::size_t CallCount(const std::string& method) const;

  /// Waits, at most `timeout`, until every callback posted so far has been delivered.
  bool WaitIdle(std::chrono::milliseconds timeout) { return worker_.WaitIdle(timeout); }
  void Stop() { worker_.Stop(); }
  WorkerThread& Worker() { return worker_; }

 private:
  struct Placement {
    std::string type;
    bool loaded = false;
    bool loading = false;
    std::deque<AdLoadOutcome> script;
  };
  struct Playing {
    bool active = false;
    float secondsLeft = 0;
    std::string id;
    std::string type;
    std::vector<AdEvent> rest;
  };

  void DefineRecorded(const std::string& method, JavaMethod handler);
  void Load(const std::string& id, const std::string& type);
  void Show(const std::string& id);
  void PostEvents(const std::string& id, const std::string& type, std::vector<AdEvent> events);
  void Notify(const std::string& method, JavaArgs args);

  mutable std::mutex mutex_;
  AdSdkOptions options_;
  std::map<std::string, Placement> placements_;
  std::deque<std::vector<AdEvent>> showScripts_;
  Playing playing_;
  JavaRef initListener_;
  JavaRef adsListener_;
  bool initialised_ = false;
  bool debugLog_ = false;
  std::vector<JavaCall> calls_;

  WorkerThread worker_{"DorvoAdSdk"};
  JavaClassDefinition class_{kClassName};
  JavaClassDefinition bannerPosition_{kBannerPositionClass};
};

}  // namespace engine::android
