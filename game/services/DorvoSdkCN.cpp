/*
 * Connects the ad SDK's front to the game's video, interstitial and banner listeners. Init starts
 * the SDK, and once the answer has reached the main queue it fills the front's slots, registers
 * them with Java and starts loading the given ids. From then on a report goes from the SDK's
 * thread through a slot and PostIfAlive to a handler on the main queue, which picks the listener.
 * Shows and load queries go directly to DorvoSDKAndroid by ad id.
 */
#include "game/services/DorvoSdkCN.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/dispatch/MainQueue.h"
#include "game/services/DorvoSDKAndroid.h"

using engine::Log;

namespace {
bool Contains(const std::vector<std::string>& ids, const std::string& id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
void Append(std::vector<std::string>& into, const std::vector<std::string>& ids) {
  into.insert(into.end(), ids.begin(), ids.end());
}
}  // namespace

DorvoSdkCN::DorvoSdkCN() = default;

DorvoSdkCN::~DorvoSdkCN() {
  // The front's slots call into this bridge; a later report must not find it.
  DorvoSDKBase::onAdload = nullptr;
  DorvoSDKBase::onReward = nullptr;
  DorvoSDKBase::onError = nullptr;
  DorvoSDKBase::onClosed = nullptr;
  DorvoSDKBase::DorvoInitListener = nullptr;
}

// Moves work from the SDK's thread to the main queue. The token is tested when the work is about
// to run, not when it is posted, so a bridge destroyed in between is skipped and the captured this
// is not used.
void DorvoSdkCN::PostIfAlive(std::weak_ptr<int> alive, std::function<void()> work) {
  engine::MainQueue::Post([alive = std::move(alive), work = std::move(work)] {
    if (alive.lock()) work();
  });
}

void DorvoSdkCN::Init(const AdArgs& args, AdInitCallback callback) {
  AdBase::Init(args, callback);
  _bannerEvent = args.BannerEvent;
  _interEvent = args.InterstitialEvent;
  _videoEvent = args.VideoEvent;
  // The lambdas below capture these locals instead of args, because they run after Init may have
  // returned.
  auto videoIds = args.VideoIDs;
  auto bannerIds = args.BannerIDs;
  auto interIds = args.InterstitialIDs;
  // Runs on the SDK's thread: only queue.
  DorvoSDKAndroid::init([alive = std::weak_ptr<int>(alive_), this, callback, videoIds, bannerIds,
                         interIds](bool isSuccess, const std::string& message) {
    PostIfAlive(alive, [this, callback, videoIds, bannerIds, interIds, isSuccess, message] {
      Log::Message(std::string("DorvoSdk init callback isSuccess:") +
                   (isSuccess ? "True" : "False") + ", message:" + message);
      if (callback) callback(isSuccess, message);
      // The slots must be set before registCallBack copies them into the Java listener.
      // They run on the SDK's thread, so they touch nothing of this bridge but its token.
      std::weak_ptr<int> alive = alive_;
      DorvoSDKBase::onAdload = [alive, this](const std::string& type, const std::string& id) {
        PostIfAlive(alive, [this, type, id] { OnLoaded(type, id); });
      };
      DorvoSDKBase::onReward = [alive, this](const std::string& id) {
        PostIfAlive(alive, [this, id] { OnRewarded(id); });
      };
      DorvoSDKBase::onError = [alive, this](const std::string& type, const std::string& msg) {
        PostIfAlive(alive, [this, type, msg] { OnError(type, msg); });
      };
      DorvoSDKBase::onClosed = [alive, this](const std::string& type, const std::string& id) {
        PostIfAlive(alive, [this, type, id] { OnClosed(type, id); });
      };
      DorvoSDKAndroid::registCallBack();
      if (videoIds) {
        // The ids are recorded before loading starts, because Route needs them to recognise the
        // reports that follow. A null list skips its kind of ad.
        Append(dorvoRewardVideoIds, *videoIds);
        DorvoSDKAndroid::initRewardedVideoAd(*videoIds);
      }
      if (bannerIds) {
        Append(dorvoBannerIds, *bannerIds);
        DorvoSDKAndroid::initBannerAd(*bannerIds);
      }
      if (interIds) {
        Append(dorvoInterstitialIds, *interIds);
        DorvoSDKAndroid::initInterstitialAd(*interIds);
      }
    });
  });
}

void DorvoSdkCN::SetDebug(bool isDebug) {
  _isDebug = isDebug;
  // Turning debug off only silences this bridge's own lines; nothing is sent to the SDK to undo
  // logMode.
  if (isDebug) DorvoSDKAndroid::logMode();
}

bool DorvoSdkCN::IsLoad(const std::string& id) {
  // Asks the SDK on every call; no loaded state is kept here.
  bool loaded = DorvoSDKAndroid::IsLoadedAd(id);
  if (_isDebug) {
    Log::Message("IsLoad---------------------------:" + id + "@@" + (loaded ? "True" : "False"));
  }
  return loaded;
}

// Loading starts with the registration after the SDK's start; reloading is the SDK's own,
// so these only leave the base's debug line.
void DorvoSdkCN::LoadBanner(const std::string& id) {
  AdBase::LoadBanner(id);
}
void DorvoSdkCN::LoadInterstitial(const std::string& id) {
  AdBase::LoadInterstitial(id);
}
void DorvoSdkCN::LoadVideo(const std::string& id) {
  AdBase::LoadVideo(id);
}
void DorvoSdkCN::ShowBanner(const std::string&, const std::string&) {}

void DorvoSdkCN::ShowVideo(const std::string& id, const std::string& scene) {
  // The scene goes to the base only, since the SDK's show call takes just the id.
  AdBase::ShowVideo(id, scene);
  DorvoSDKAndroid::showVideoAd(id);
}

void DorvoSdkCN::ShowInterstitial(const std::string& id, const std::string& scene) {
  AdBase::ShowInterstitial(id, scene);
  DorvoSDKAndroid::showInterstitialAd(id);
}

// Finds the listener by the list that holds the id, in the order video, interstitial, full screen.
// An id in both the video and interstitial lists goes to video, and an unknown id falls through to
// the banner listener. Null means the report is to be dropped, so callers must test for it. The
// pointer refers to a member of this bridge.
const AdEventListen* DorvoSdkCN::Route(const std::string& id) const {
  if (Contains(dorvoRewardVideoIds, id)) return &_videoEvent;
  if (Contains(dorvoInterstitialIds, id)) return &_interEvent;
  if (Contains(dorvoFullScreenVideoIds, id)) return nullptr;
  return &_bannerEvent;
}

void DorvoSdkCN::OnLoaded(const std::string& adType, const std::string& id) {
  if (_isDebug) Log::Message("dorvo_sdk : adloaded|" + adType + "|" + id);
  const AdEventListen* listener = Route(id);
  if (listener && listener->OnLoad) listener->OnLoad(id);
}

void DorvoSdkCN::OnClosed(const std::string& adType, const std::string& id) {
  (void)adType;
  // Routed by id like OnLoaded; the reported type plays no part.
  const AdEventListen* listener = Route(id);
  if (listener && listener->OnClose) listener->OnClose(id);
}

void DorvoSdkCN::OnRewarded(const std::string& id) {
  if (_isDebug) Log::Message("dorvo_sdk : adRewarded|" + id);
  // Goes to the video listener without Route, as rewards come from reward videos; the amount
  // passed is always 0.
  if (_videoEvent.OnReward) _videoEvent.OnReward(id, "video", 0);
}

void DorvoSdkCN::OnError(const std::string& adType, const std::string& errorMessage) {
  // The error slot brings a type but no ad id, so the listener is chosen by type instead of
  // through Route. Full-screen errors are dropped silently, and unknown types are logged in debug
  // mode only.
  const AdEventListen* listener = nullptr;
  if (adType == DorvoSDKBase::ADS_TYPE_REWARDED) {
    listener = &_videoEvent;
  } else if (adType == DorvoSDKBase::ADS_TYPE_INTERSTITIAL) {
    listener = &_interEvent;
  } else if (adType == DorvoSDKBase::ADS_TYPE_FULLSCREEN) {
    return;
  } else if (adType == DorvoSDKBase::ADS_TYPE_BANNER) {
    listener = &_bannerEvent;
  } else {
    if (_isDebug) Log::Message("dorvo_sdk : AdError|" + adType + "|" + errorMessage);
    return;
  }
  // With no id or separate code at hand, both arguments receive the same message. The listener is
  // not null here, because the branches that set none have returned.
  if (listener->OnError) listener->OnError(errorMessage, errorMessage);
}
