/*
 * Turns the static calls of the ad front into calls on one Java class and turns Java listener
 * callbacks back into C++ callbacks. Each operation goes through Get(), which looks up the
 * activity and the SDK class on first use and caches them until the activity changes. Shows and
 * hides are queued to the host's UI thread, while the other operations call Java on the caller's
 * thread. Callback slots have to be filled before the call that registers or creates their proxy,
 * because the ad, init and record start/stop callbacks are forwarded from copies.
 */
#include "game/services/DorvoSDKAndroid.h"

#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "engine/android/AndroidPlatform.h"
#include "engine/base/Log.h"
#include "game/core/Singleton.h"

using engine::Log;
using engine::android::Arg;
using engine::android::JavaArgs;
using engine::android::JavaClass;
using engine::android::JavaRef;

// What Get() caches for one activity. The record proxy lives here, unlike the other proxies,
// because registRecorderCallback has to reach the same object that initRecorder gave to Java.
struct DorvoSDKAndroid::Statics {
  bool ready = false;
  JavaRef currentActivity;
  std::unique_ptr<JavaClass> dorvoSDK;
  std::shared_ptr<DorvoRecordSDKInitListenerProxy> listenerProxy;
};

// Holds the cache without filling it, so ResetForTests can clear it without asking for an activity
// or the Java class. The first call also enrols ResetForTests through Singletons::Join, once per
// process.
DorvoSDKAndroid::Statics& DorvoSDKAndroid::Storage() {
  [[maybe_unused]] static const bool joined = Singletons::Join(&ResetForTests);
  static Statics statics;
  return statics;
}

DorvoSDKAndroid::Statics& DorvoSDKAndroid::Get() {
  Statics& statics = Storage();
  JavaRef activity = engine::android::AndroidPlatform::Current().Activity();
  // Set on first use, and again for a new platform (a second application in one process).
  if (!statics.ready || statics.currentActivity != activity) {
    statics.currentActivity = activity;
    statics.dorvoSDK = std::make_unique<JavaClass>(kSdkClass);
    statics.listenerProxy = std::make_shared<DorvoRecordSDKInitListenerProxy>();
    statics.ready = true;
  }
  return statics;
}

void DorvoSDKAndroid::ResetForTests() {
  // Assigns in place, so references returned by Get() still point at the same object, but its
  // pointers are null until the next Get().
  Storage() = Statics{};
}

// --- Java listener proxies -------------------------------------------------------------

DorvoSDKAndroid::DorvoSDKInitListenerProxy::DorvoSDKInitListenerProxy()
    : JavaProxy("com.dorvo.ads.listener.IDorvoSDKInitListener"), listener_(DorvoInitListener) {
  // Success carries no text, so the listener gets an empty message.
  Handle("onSuccess", [this](const JavaArgs&) {
    if (listener_) listener_(true, std::string());
  });
  Handle("onFailure", [this](const JavaArgs& args) {
    // The message is the second Java argument; the first is not forwarded.
    std::string message = Arg<std::string>(args, 1, "onFailure");
    if (listener_) listener_(false, message);
  });
}

// Copies the five ad slots once, at construction. A slot assigned afterwards reaches Java only
// through a new proxy, which registCallBack makes.
DorvoSDKAndroid::DorvoSDKListenerProxy::DorvoSDKListenerProxy()
    : JavaProxy("com.dorvo.ads.listener.IAdsListener"),
      adLoaded(onAdload),
      rewarded(onReward),
      adError(onError),
      adClosed(onClosed),
      adClicked(onClicked) {
  // The Java callbacks give (id, type); the front's slots take (type, id).
  Handle("dorvoAdsLoaded", [this](const JavaArgs& args) {
    if (adLoaded)
      adLoaded(Arg<std::string>(args, 1, "dorvoAdsLoaded"),
               Arg<std::string>(args, 0, "dorvoAdsLoaded"));
  });
  // The front has no slot for a shown ad, so this event ends here.
  Handle("dorvoAdsShown", [](const JavaArgs&) {});
  Handle("dorvoAdsClicked", [this](const JavaArgs& args) {
    if (adClicked)
      adClicked(Arg<std::string>(args, 1, "dorvoAdsClicked"),
                Arg<std::string>(args, 0, "dorvoAdsClicked"));
  });
  Handle("dorvoAdsVideoComplete", [this](const JavaArgs& args) {
    // The reward slot takes the id alone, so the type is not passed on.
    if (rewarded) rewarded(Arg<std::string>(args, 0, "dorvoAdsVideoComplete"));
  });
  // Takes the type from index 1 and the message from index 3; arguments 0 and 2 are not forwarded,
  // as the error slot has no place for them.
  Handle("dorvoAdsError", [this](const JavaArgs& args) {
    if (adError)
      adError(Arg<std::string>(args, 1, "dorvoAdsError"),
              Arg<std::string>(args, 3, "dorvoAdsError"));
  });
  Handle("dorvoAdsClosed", [this](const JavaArgs& args) {
    if (adClosed)
      adClosed(Arg<std::string>(args, 1, "dorvoAdsClosed"),
               Arg<std::string>(args, 0, "dorvoAdsClosed"));
  });
}

DorvoSDKAndroid::DorvoRecordSDKInitListenerProxy::DorvoRecordSDKInitListenerProxy()
    : JavaProxy("com.dorvo.ads.listener.IRecordListener") {
  Handle("onEveryplayReadyForRecording", [](const JavaArgs& args) {
    // Any nonzero code counts as ready: 1 gives true, 0 gives false.
    auto code = Arg<int32_t>(args, 0, "onEveryplayReadyForRecording");
    if (DorvoRecorderInitListener) DorvoRecorderInitListener(code != 0);
  });
  Handle("onEveryplayRecordingStarted", [this](const JavaArgs&) {
    DorvoRecordStarted started;
    {
      // The callback is copied under the lock and called after it is released. Calling it while
      // locked would deadlock if it led back to SetCallbacks on the same thread, since std::mutex
      // is not recursive.
      std::lock_guard lock(mutex_);
      started = recordStarded;
    }
    if (started) started();
  });
  Handle("onEveryplayRecordingStopped", [this](const JavaArgs&) {
    DorvoRecordStoped stopped;
    {
      // Same copy-then-call pattern as for the start event.
      std::lock_guard lock(mutex_);
      stopped = recordStoped;
    }
    if (stopped) stopped();
  });
  Handle("onFileReady", [](const JavaArgs& args) {
    auto path = Arg<std::string>(args, 0, "onFileReady");
    // The slot is read when the file is ready, so the path goes to the callback given to the
    // latest stopRecorder call.
    if (DorvoRecordCallback) DorvoRecordCallback(path);
  });
}

void DorvoSDKAndroid::DorvoRecordSDKInitListenerProxy::SetCallbacks(DorvoRecordStarted started,
                                                                    DorvoRecordStoped stopped) {
  // One lock covers both assignments, so a recording event cannot read a callback while it is
  // being replaced.
  std::lock_guard lock(mutex_);
  recordStarded = std::move(started);
  recordStoped = std::move(stopped);
}

DorvoSDKAndroid::ShareListenerPoxy::ShareListenerPoxy()
    : JavaProxy("com.dorvo.ads.listener.IShareListener") {
  Handle("dorvoShareSuccess", [](const JavaArgs&) {
    // Success has no code from Java, so a fixed 200 and "success" are reported; a failure passes
    // on the code and message it was given.
    if (DorvoShareListener) DorvoShareListener(true, 200, "success");
  });
  Handle("dorvoShareFailed", [](const JavaArgs& args) {
    auto code = Arg<int32_t>(args, 0, "dorvoShareFailed");
    auto message = Arg<std::string>(args, 1, "dorvoShareFailed");
    if (DorvoShareListener) DorvoShareListener(false, code, message);
  });
}

// --- static operations -----------------------------------------------------------------

void DorvoSDKAndroid::init(std::function<void(bool, const std::string&)> initListener) {
  Log::Message("dorvo ad DorvoSDKAndroid init with callback");
  // Must be stored before the proxy below is made, because the proxy's constructor copies this
  // slot. Each init call therefore reports to its own listener.
  DorvoInitListener = std::move(initListener);
  Statics& s = Get();
  s.dorvoSDK->CallStatic<void>("init", s.currentActivity,
                               std::make_shared<DorvoSDKInitListenerProxy>());
}

void DorvoSDKAndroid::init() {
  Log::Message("dorvo ad DorvoSDKAndroid init no callback");
  // The local configuration is requested before the start. Passing nullptr below also empties the
  // init listener slot, so the result of this start is not reported to anyone.
  Get().dorvoSDK->CallStatic<void>("setJsonConfigFromLocal");
  init(nullptr);
}

void DorvoSDKAndroid::registCallBack() {
  Log::Message("dorvos ad DorvoSDKAndroid registCallBack");
  // Freezes the ad slots as they are now; after changing a slot, call this again.
  Get().dorvoSDK->CallStatic<void>("setAdsListener", std::make_shared<DorvoSDKListenerProxy>());
}

void DorvoSDKAndroid::logMode() {
  Get().dorvoSDK->CallStatic<void>("openDebugLog");
}

void DorvoSDKAndroid::initBannerAd(const std::vector<std::string>& ids) {
  // One Java call per id, so an empty list loads nothing. All banners use the same two numeric
  // arguments.
  for (const std::string& id : ids) Get().dorvoSDK->CallStatic<void>("loadBannerAds", id, 600, 57);
}

void DorvoSDKAndroid::initInterstitialAd(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Get().dorvoSDK->CallStatic<void>("loadInterstitialAds", id);
}

void DorvoSDKAndroid::initRewardedVideoAd(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) Get().dorvoSDK->CallStatic<void>("loadRewardVideoAds", id);
}

void DorvoSDKAndroid::initFullScreenVideoAd(const std::vector<std::string>& ids) {
  for (const std::string& id : ids) {
    Get().dorvoSDK->CallStatic<void>("loadFullScreenVideoAds", id);
  }
}

void DorvoSDKAndroid::showBannerAd(const std::string& id, BannerPosition position) {
  Statics& s = Get();
  // The class handle, activity and id are captured by value, because the work may run after this
  // function has returned and after Get() has replaced the cached objects.
  RunOnUIThread([sdk = *s.dorvoSDK, activity = s.currentActivity, id, position] {
    JavaRef where = JavaClass("com.dorvo.ads.bean.BannerPosition")
                        .GetStatic<JavaRef>(position == BannerPosition::BOTTOM ? "BOTTOM" : "TOP");
    sdk.CallStatic<void>("showBannerAds", activity, id, where);
  });
}

void DorvoSDKAndroid::hideBannerAd(const std::string& id) {
  Log::Message("dorvo ad hideBannerAd:" + id);
  // The Java call takes no id, so the id given here appears only in the log.
  RunOnUIThread([sdk = *Get().dorvoSDK] { sdk.CallStatic<void>("hideBanner"); });
}

void DorvoSDKAndroid::showInterstitialAd(const std::string& id) {
  Statics& s = Get();
  RunOnUIThread([sdk = *s.dorvoSDK, activity = s.currentActivity, id] {
    // The id comes before the activity here, the reverse of showBannerAds.
    sdk.CallStatic<void>("showInterstitialAds", id, activity);
  });
}

void DorvoSDKAndroid::showVideoAd(const std::string& id) {
  Statics& s = Get();
  RunOnUIThread([sdk = *s.dorvoSDK, activity = s.currentActivity, id] {
    sdk.CallStatic<void>("showRewardVideoAds", id, activity);
  });
}

void DorvoSDKAndroid::showFullScreenVideoAd(const std::string& id) {
  Statics& s = Get();
  RunOnUIThread([sdk = *s.dorvoSDK, activity = s.currentActivity, id] {
    sdk.CallStatic<void>("showFullScreenVideoAds", id, activity);
  });
}

void DorvoSDKAndroid::onAppResume() {
  Get().dorvoSDK->CallStatic<void>("onAppResume", Get().currentActivity);
}

void DorvoSDKAndroid::onAppPause() {
  Get().dorvoSDK->CallStatic<void>("onAppPause", Get().currentActivity);
}

bool DorvoSDKAndroid::IsLoadedAd(const std::string& id) {
  // Runs on the calling thread rather than the UI thread, since the caller needs the answer at
  // once.
  return Get().dorvoSDK->CallStatic<bool>("isLoaded", id);
}

void DorvoSDKAndroid::sendEvent(const std::string& name) {
  Log::Message("dorvo_sdk customEvent:" + name);
  Get().dorvoSDK->CallStatic<void>("sendCustomEvent", name);
}

void DorvoSDKAndroid::sendEvent(const std::string& name,
                                const std::map<std::string, std::string>& dic) {
  // Starts as an object so that an empty map gives "{}" rather than "null". A map holding level =
  // 3 is sent as {"level":"3"}: values stay strings. dump() throws if a string is not valid UTF-8.
  nlohmann::json members = nlohmann::json::object();
  for (const auto& [key, value] : dic) members[key] = value;
  Get().dorvoSDK->CallStatic<void>("sendCustomEvent", name, members.dump());
}

void DorvoSDKAndroid::initRecorder(std::function<void(bool)> listener) {
  // Stored first, so that the ready event finds the listener even if it arrives during the Java
  // call.
  DorvoRecorderInitListener = std::move(listener);
  Statics& s = Get();
  s.dorvoSDK->CallStatic<void>("initRecorder", s.currentActivity, s.listenerProxy);
}

void DorvoSDKAndroid::registRecorderCallback() {
  // Copies the two slots into the proxy Java already holds or will get from initRecorder, so it
  // may be called before or after that. Later changes to the slots need another call.
  Get().listenerProxy->SetCallbacks(recordStarted, recordStoped);
}

void DorvoSDKAndroid::startRecorder() {
  Get().dorvoSDK->CallStatic<void>("startRecorder");
}

void DorvoSDKAndroid::stopRecorder(std::function<void(const std::string&)> callback) {
  // Set before the stop, as the file-ready event may arrive on another thread before this function
  // returns.
  DorvoRecordCallback = std::move(callback);
  Get().dorvoSDK->CallStatic<void>("stopRecorder");
}

// Answers false for every platform, in line with share below, which does nothing and does not call
// its callback.
bool DorvoSDKAndroid::isSupported2Share(SharePlatform) {
  return false;
}

void DorvoSDKAndroid::share(SharePlatform, ShareType, const ShareContentInfo&,
                            std::function<void(bool, int, const std::string&)>) {}

std::string DorvoSDKAndroid::CurrentThread() {
  std::ostringstream out;
  out << std::this_thread::get_id();
  return out.str();
}

void DorvoSDKAndroid::RunOnUIThread(std::function<void()> work) {
  // Only hands the work over: callers must not expect it to have run when this returns, and
  // whatever it captures must outlive the call.
  Get().currentActivity->Call<void>("runOnUiThread",
                                    engine::android::MakeRunnable(std::move(work)));
}
