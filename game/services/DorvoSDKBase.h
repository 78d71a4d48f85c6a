#pragma once
/// The static front of the publisher's ad SDK: the SDK's names of the ad kinds, the
/// process-wide callback slots, and the fallback operations of platforms without the SDK
/// (empty; they answer false or the empty string). DorvoSDKAndroid is the Android form.
///
/// Whoever sets the ad slots last before DorvoSDKAndroid::registCallBack() receives the
/// ad callbacks: registration copies them into the Java listener. Main thread only.
#include <functional>
#include <map>
#include <string>
#include <vector>

using DorvoAdLoaded =
    std::function<void(const std::string& adType, const std::string& dorvoPlacementId)>;
using DorvoRewarded = std::function<void(const std::string& dorvoPlacementId)>;
using DorvoAdError =
    std::function<void(const std::string& adType, const std::string& errorMessage)>;
using DorvoAdClosed =
    std::function<void(const std::string& adType, const std::string& dorvoPlacementId)>;
using DorvoAdClicked =
    std::function<void(const std::string& adType, const std::string& dorvoPlacementId)>;
using DorvoRecordStarted = std::function<void()>;
using DorvoRecordStoped = std::function<void()>;
using DorvoSDKInitSucess = std::function<void()>;
using DorvoSDKInitError = std::function<void(const std::string& errorMessage)>;
using DorvoRecordFileRead = std::function<void(const std::string& videoPath)>;

enum class BannerPosition { TOP = 0, BOTTOM = 1 };
enum class SharePlatform { DOUYIN = 0 };
enum class ShareType { VIDEO = 0 };

/// The share argument of the front.
struct ShareContentInfo {
  std::string shareVideoPath;
  std::string callbackClassName;
  void setShareVideoPath(const std::string& videoPath) { shareVideoPath = videoPath; }
  const std::string& getShareVideoPath() const { return shareVideoPath; }
  void setCallbackClassName(const std::string& name) { callbackClassName = name; }
  const std::string& getCallbackClassName() const { return callbackClassName; }
};

class DorvoSDKBase {
 public:
  static inline const std::string ADS_TYPE_BANNER = "banner";
  static inline const std::string ADS_TYPE_INTERSTITIAL = "interstitial";
  static inline const std::string ADS_TYPE_REWARDED = "rewardVideo";
  static inline const std::string ADS_TYPE_FULLSCREEN = "fullScreenVideo";

  static inline std::function<void(bool isSuccess, const std::string& message)> DorvoInitListener;
  static inline std::function<void(bool)> DorvoRecorderInitListener;
  static inline std::function<void(bool, int, const std::string&)> DorvoShareListener;
  static inline std::function<void(const std::string& videoPath)> DorvoRecordCallback;
  static inline DorvoAdLoaded onAdload;
  static inline DorvoRewarded onReward;
  static inline DorvoAdError onError;
  static inline DorvoAdClosed onClosed;
  static inline DorvoAdClicked onClicked;
  static inline DorvoRecordStarted recordStarted;
  static inline DorvoRecordStoped recordStoped;

  // The fallback of platforms without the SDK: nothing happens.
  static void init() {}
  static void init(std::function<void(bool, const std::string&)>) {}
  static void checkSDKInited(std::function<void(bool, const std::string&)>) {}
  static void registCallBack() {}
  static void logMode() {}
  static void initBannerAd(const std::vector<std::string>&) {}
  static void initInterstitialAd(const std::vector<std::string>&) {}
  static void initRewardedVideoAd(const std::vector<std::string>&) {}
  static void initFullScreenVideoAd(const std::vector<std::string>&) {}
  static void showBannerAd(const std::string&, BannerPosition) {}
  static void hideBannerAd(const std::string&) {}
  static void showInterstitialAd(const std::string&) {}
  static void showInterstitialAd(const std::string&, const std::string& /*scence*/) {}
  static void showVideoAd(const std::string&) {}
  static void showVideoAd(const std::string&, const std::string& /*scence*/) {}
  static void showFullScreenVideoAd(const std::string&) {}
  static void onAppResume() {}
  static void onAppPause() {}
  static bool IsLoadedAd(const std::string&) { return false; }
  static void sendEvent(const std::string&) {}
  static void sendEvent(const std::string&, const std::map<std::string, std::string>&) {}
  static std::string getCustomConfigValue(const std::string&) { return {}; }
  static std::string getCustomConfigValue(const std::string&, const std::string&) { return {}; }
  static bool isSupported2Share(SharePlatform) { return false; }

  /// Plain listener records of the front (their callback methods are empty).
  struct DorvoSDKInitListenerProxy {
    DorvoSDKInitSucess initSucess;
    DorvoSDKInitError initError;
  };
  struct DorvoSDKListenerProxy {
    DorvoAdLoaded adLoaded;
    DorvoRewarded rewarded;
    DorvoAdError adError;
    DorvoAdClosed adClosed;
    DorvoAdClicked adClicked;
  };

  /// Clears every slot (tests).
  static void ResetForTests();
};

/// A share handler's callback class name.
struct DVShareHandler {
  std::string callbackClassName;
  void setShareVideoPath(const std::string& name) { callbackClassName = name; }
  const std::string& getShareVideoPath() const { return callbackClassName; }
};
