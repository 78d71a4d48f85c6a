/*
 * Imitates an ad SDK behind a Java-style static class: calls are recorded, checked and answered
 * later through listener callbacks. A load or show changes placement state under mutex_, then
 * posts jobs to worker_, which call the listener with the lock released. A video show is split in
 * two: its opening events go out at once, while the rest wait in playing_ until Step counts the
 * time down or FinishVideo cuts it short. Closing or failing a show schedules the next load, so a
 * placement refills itself.
 */
#include "engine/android/AdSdkSimulator.h"

#include <algorithm>

namespace engine::android {
namespace {

// These strings are passed to listeners as the ad type, and DrawAdOverlay compares against the
// "rewardVideo" text to pick its title, so a change here must be matched there.
constexpr const char* kRewardVideo = "rewardVideo";
constexpr const char* kInterstitial = "interstitial";
constexpr const char* kBanner = "banner";
constexpr const char* kFullScreenVideo = "fullScreenVideo";

// The enum constants of "com.dorvo.ads.bean.BannerPosition".
class BannerPositionObject : public JavaObject {
 public:
  explicit BannerPositionObject(std::string name)
      : JavaObject(AdSdkSimulator::kBannerPositionClass), name_(std::move(name)) {
    // The handler captures this and reads name_ at call time, so the object must stay where it was
    // built; the static fields hold it by shared_ptr.
    Define("name", [this](const JavaArgs&) -> JavaValue { return name_; });
  }

 private:
  std::string name_;
};

// Types accepted here get timed playback in Show; an interstitial has its events posted without a
// wait.
bool IsVideo(const std::string& type) {
  return type == kRewardVideo || type == kFullScreenVideo;
}

}  // namespace

AdSdkSimulator::AdSdkSimulator(AdSdkOptions options) : options_(std::move(options)) {
  bannerPosition_.SetStaticField("TOP", std::make_shared<BannerPositionObject>("TOP"));
  bannerPosition_.SetStaticField("BOTTOM", std::make_shared<BannerPositionObject>("BOTTOM"));

  // The options are copied under the lock when init is called, so a later SetOptions doesn't alter
  // an answer already queued.
  DefineRecorded("init", [this](const JavaArgs& args) -> JavaValue {
    Arg<JavaRef>(args, 0, "init");
    JavaRef listener = Arg<JavaRef>(args, 1, "init");
    bool succeeds;
    bool answers;
    int32_t code;
    std::string message;
    {
      std::lock_guard lock(mutex_);
      initListener_ = listener;
      succeeds = options_.initSucceeds;
      answers = options_.initAnswers;
      code = options_.initErrorCode;
      message = options_.initErrorMessage;
    }
    // With answers off, the listener hears nothing and initialised_ keeps its value, which
    // imitates an SDK that hangs.
    if (!answers) return {};
    worker_.Post([this, listener, succeeds, code, message] {
      {
        std::lock_guard lock(mutex_);
        // Set before the callback, so a listener that asks IsInitialised from onSuccess gets true.
        initialised_ = succeeds;
      }
      if (!listener) return;
      if (succeeds) {
        listener->Invoke("onSuccess", {});
      } else {
        listener->Invoke("onFailure", {code, message});
      }
    });
    return {};
  });
  DefineRecorded("setJsonConfigFromLocal", [](const JavaArgs&) -> JavaValue { return {}; });
  DefineRecorded("setAdsListener", [this](const JavaArgs& args) -> JavaValue {
    JavaRef listener = Arg<JavaRef>(args, 0, "setAdsListener");
    std::lock_guard lock(mutex_);
    adsListener_ = std::move(listener);
    return {};
  });
  DefineRecorded("openDebugLog", [this](const JavaArgs&) -> JavaValue {
    std::lock_guard lock(mutex_);
    debugLog_ = true;
    return {};
  });
  // Builds one handler per ad type. Capturing the bare pointer is fine because the type names are
  // string constants that outlive the handlers.
  auto loader = [this](const char* type) {
    return [this, type](const JavaArgs& args) -> JavaValue {
      Load(Arg<std::string>(args, 0, type), type);
      return {};
    };
  };
  DefineRecorded("loadRewardVideoAds", loader(kRewardVideo));
  DefineRecorded("loadInterstitialAds", loader(kInterstitial));
  DefineRecorded("loadFullScreenVideoAds", loader(kFullScreenVideo));
  DefineRecorded("loadBannerAds", [this](const JavaArgs& args) -> JavaValue {
    // A banner load needs exactly a string and two ints; the ints are checked but not used
    // further.
    if (!HasSignature<std::string, int32_t, int32_t>(args)) {
      throw JavaException("NoSuchMethodError: loadBannerAds(String, int, int) expected");
    }
    Load(std::get<std::string>(args[0]), kBanner);
    return {};
  });
  DefineRecorded("isLoaded", [this](const JavaArgs& args) -> JavaValue {
    return IsLoaded(Arg<std::string>(args, 0, "isLoaded"));
  });
  auto shower = [this](const char* method) {
    return [this, method](const JavaArgs& args) -> JavaValue {
      auto id = Arg<std::string>(args, 0, method);
      Arg<JavaRef>(args, 1, method);
      Show(id);
      return {};
    };
  };
  DefineRecorded("showRewardVideoAds", shower("showRewardVideoAds"));
  DefineRecorded("showInterstitialAds", shower("showInterstitialAds"));
  DefineRecorded("showFullScreenVideoAds", shower("showFullScreenVideoAds"));
  // The placement id is the second argument here, not the first as in the other show calls. A
  // banner bypasses Show: it stays loaded, sends no close event and schedules no reload, and
  // showing one that isn't loaded is silently ignored.
  DefineRecorded("showBannerAds", [this](const JavaArgs& args) -> JavaValue {
    auto id = Arg<std::string>(args, 1, "showBannerAds");
    Arg<JavaRef>(args, 2, "showBannerAds");
    if (IsLoaded(id)) Notify("dorvoAdsShown", {id, std::string(kBanner)});
    return {};
  });
  // Accepted and recorded, with no other effect.
  for (const char* method : {"hideBanner", "onAppResume", "onAppPause", "sendCustomEvent",
                             "initRecorder", "startRecorder", "stopRecorder"}) {
    DefineRecorded(method, [](const JavaArgs&) -> JavaValue { return {}; });
  }
}

AdSdkSimulator::~AdSdkSimulator() {
  // Queued jobs capture this, so the worker is stopped before the members they use are destroyed.
  worker_.Stop();
}

// Wraps a handler so that its call is logged first; a call whose handler then throws still appears
// in Calls. The lock is released before the handler runs because handlers lock mutex_ themselves.
void AdSdkSimulator::DefineRecorded(const std::string& method, JavaMethod handler) {
  class_.DefineStatic(method, [this, method, handler = std::move(handler)](const JavaArgs& args) {
    {
      std::lock_guard lock(mutex_);
      calls_.push_back({method, ForRecord(args)});
    }
    return handler(args);
  });
}

void AdSdkSimulator::SetOptions(AdSdkOptions options) {
  std::lock_guard lock(mutex_);
  options_ = std::move(options);
}

AdSdkOptions AdSdkSimulator::Options() const {
  std::lock_guard lock(mutex_);
  return options_;
}

// Outcomes queue up per placement, and each load that really starts takes one from the front. With
// the queue empty, a default AdLoadOutcome applies.
void AdSdkSimulator::ScriptLoad(const std::string& placementId, AdLoadOutcome outcome) {
  std::lock_guard lock(mutex_);
  placements_[placementId].script.push_back(std::move(outcome));
}

// Unlike load scripts, these form one queue shared by all placements; the next accepted show takes
// the front one, whatever its type.
void AdSdkSimulator::ScriptShow(std::vector<AdEvent> events) {
  std::lock_guard lock(mutex_);
  showScripts_.push_back(std::move(events));
}

void AdSdkSimulator::Load(const std::string& id, const std::string& type) {
  AdLoadOutcome outcome;
  {
    std::lock_guard lock(mutex_);
    Placement& p = placements_[id];
    p.type = type;
    // A request for an ad that is already loaded or on its way is dropped without a callback and
    // uses up no scripted outcome.
    if (p.loaded || p.loading) return;
    p.loading = true;
    if (!p.script.empty()) {
      outcome = std::move(p.script.front());
      p.script.pop_front();
    }
  }
  worker_.Post([this, id, type, outcome] {
    bool retry;
    std::chrono::milliseconds delay;
    {
      std::lock_guard lock(mutex_);
      Placement& p = placements_[id];
      // Cleared before the listener is told, so a listener that reacts to an error by loading
      // again isn't turned away as a duplicate.
      p.loading = false;
      p.loaded = outcome.loaded;
      retry = !outcome.loaded && options_.retryAfterError;
      delay = options_.reloadDelay;
    }
    if (outcome.loaded) {
      Notify("dorvoAdsLoaded", {id, type});
    } else {
      Notify("dorvoAdsError", {id, type, outcome.code, outcome.message});
      // The retry goes through Load again and takes the next scripted outcome: a script of failure
      // then success gives an error, a wait of reloadDelay, then a loaded event. If the listener
      // has already started a load itself, the retry does nothing.
      if (retry) worker_.Post([this, id, type] { Load(id, type); }, delay);
    }
  });
}

void AdSdkSimulator::Show(const std::string& id) {
  std::string type;
  std::vector<AdEvent> events;
  std::vector<AdEvent> later;
  {
    std::lock_guard lock(mutex_);
    auto it = placements_.find(id);
    type = it == placements_.end() ? std::string() : it->second.type;
    // An unknown or unloaded placement, or one requested while a video plays, is refused with an
    // error event rather than an exception; for an unknown id the reported type is empty.
    if (it == placements_.end() || !it->second.loaded || playing_.active) {
      worker_.Post([this, id, type] {
        Notify("dorvoAdsError", {id, type, int32_t{2}, std::string("ad is not ready")});
      });
      return;
    }
    // Showing uses up the ad, so the placement needs another load before it can be shown again.
    it->second.loaded = false;
    if (!showScripts_.empty()) {
      events = std::move(showScripts_.front());
      showScripts_.pop_front();
    } else if (type == kRewardVideo) {
      events = {AdEvent::Shown, AdEvent::VideoComplete, AdEvent::Closed};
    } else {
      events = {AdEvent::Shown, AdEvent::Closed};
    }
    // With the default rewarded events, Shown is posted now while VideoComplete and Closed wait.
    // If videoSeconds is zero, nothing is held back and all three go out together.
    if (IsVideo(type) && options_.videoSeconds > 0) {
      // The video plays from its first complete or close on; the rest waits for Step.
      auto split = std::find_if(events.begin(), events.end(), [](AdEvent e) {
        return e == AdEvent::VideoComplete || e == AdEvent::Closed;
      });
      // The tail must be copied before the erase, which invalidates split.
      later.assign(split, events.end());
      events.erase(split, events.end());
      playing_ = {true, options_.videoSeconds, id, type, later};
    }
  }
  // Called with the lock released, since PostEvents reads Options, which takes the same mutex.
  PostEvents(id, type, std::move(events));
}

// Queues one job per event in order. The first Closed or Error also queues a reload after
// reloadDelay; the flag stops a second one within the same call.
void AdSdkSimulator::PostEvents(const std::string& id, const std::string& type,
                                std::vector<AdEvent> events) {
  bool closed = false;
  for (AdEvent e : events) {
    worker_.Post([this, id, type, e] {
      switch (e) {
        case AdEvent::Shown:
          Notify("dorvoAdsShown", {id, type});
          break;
        case AdEvent::VideoComplete:
          Notify("dorvoAdsVideoComplete", {id, type});
          break;
        case AdEvent::Clicked:
          Notify("dorvoAdsClicked", {id, type});
          break;
        case AdEvent::Closed:
          Notify("dorvoAdsClosed", {id, type});
          break;
        case AdEvent::Error:
          Notify("dorvoAdsError", {id, type, int32_t{3}, std::string("show failed")});
          break;
      }
    });
    if ((e == AdEvent::Closed || e == AdEvent::Error) && !closed) {
      closed = true;
      std::chrono::milliseconds delay = Options().reloadDelay;
      worker_.Post([this, id, type] { Load(id, type); }, delay);
    }
  }
}

// The listener is copied out and invoked without the lock, so it may call back into methods that
// lock mutex_.
void AdSdkSimulator::Notify(const std::string& method, JavaArgs args) {
  JavaRef listener;
  {
    std::lock_guard lock(mutex_);
    listener = adsListener_;
  }
  if (listener) listener->Invoke(method, args);
}

// Counts down the playing video and releases its held events once the time reaches zero or less: a
// 1 second video stepped by 0.4 goes to 0.6, 0.2, then ends on the third step.
void AdSdkSimulator::Step(float unscaledDeltaSeconds) {
  Playing done;
  {
    std::lock_guard lock(mutex_);
    if (!playing_.active) return;
    playing_.secondsLeft -= unscaledDeltaSeconds;
    if (playing_.secondsLeft > 0) return;
    done = std::move(playing_);
    // Moving out leaves the active flag set, so the slot is reset explicitly; otherwise later
    // shows would be refused.
    playing_ = {};
  }
  PostEvents(done.id, done.type, std::move(done.rest));
}

// Ends the video at once, posting the same held events that Step would, whatever time is left.
void AdSdkSimulator::FinishVideo() {
  Playing done;
  {
    std::lock_guard lock(mutex_);
    if (!playing_.active) return;
    done = std::move(playing_);
    playing_ = {};
  }
  PostEvents(done.id, done.type, std::move(done.rest));
}

AdOverlayState AdSdkSimulator::Overlay() const {
  std::lock_guard lock(mutex_);
  if (!playing_.active) return {};
  return {true, std::max(0.0f, playing_.secondsLeft), playing_.id, playing_.type};
}

bool AdSdkSimulator::IsLoaded(const std::string& placementId) const {
  std::lock_guard lock(mutex_);
  // Uses find rather than indexing, so asking about an unknown id adds no placement.
  auto it = placements_.find(placementId);
  return it != placements_.end() && it->second.loaded;
}

bool AdSdkSimulator::IsInitialised() const {
  std::lock_guard lock(mutex_);
  return initialised_;
}

bool AdSdkSimulator::IsDebugLogOpen() const {
  std::lock_guard lock(mutex_);
  return debugLog_;
}

// Returns a copy, so the caller can walk it while further calls are being recorded.
std::vector<JavaCall> AdSdkSimulator::Calls() const {
  std::lock_guard lock(mutex_);
  return calls_;
}

std::size_t AdSdkSimulator::CallCount(const std::string& method) const {
  std::lock_guard lock(mutex_);
  return static_cast<std::size_t>(std::count_if(
      calls_.begin(), calls_.end(), [&](const JavaCall& c) { return c.method == method; }));
}

}  // namespace engine::android
