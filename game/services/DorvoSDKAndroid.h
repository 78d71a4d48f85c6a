#pragma once
/// The Android form of the SDK front: each operation is one call on the Java class
/// "com.dorvo.ads.api.DorvoAdSdk" through the Java bridge (shows and hides on the host's
/// UI thread), and the Java listener proxies that fill the front's callback slots. The
/// proxies run on the SDK's threads; each copies the slots it forwards to when it is made,
/// so the main thread can change the slots without racing them.
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/android/JavaObject.h"
#include "game/services/DorvoSDKBase.h"

class DorvoSDKAndroid : public DorvoSDKBase {
 public:
  static inline const std::string kSdkClass = "com.dorvo.ads.api.DorvoAdSdk";

  /// "com.dorvo.ads.listener.IDorvoSDKInitListener": onSuccess / onFailure forward to the
  /// init listener that was set when the proxy was made.
  class DorvoSDKInitListenerProxy : public engine::android::JavaProxy {
   public:
    DorvoSDKInitListenerProxy();
    DorvoSDKInitSucess initSucess;  // not used on Android
    DorvoSDKInitError initError;    // not used on Android

   private:
    std::function<void(bool, const std::string&)> listener_;
  };

  /// "com.dorvo.ads.listener.IAdsListener".
  class DorvoSDKListenerProxy : public engine::android::JavaProxy {
   public:
    /// Copies the front's current ad slots.
    DorvoSDKListenerProxy();
    DorvoAdLoaded adLoaded;
    DorvoRewarded rewarded;
    DorvoAdError adError;
    DorvoAdClosed adClosed;
    DorvoAdClicked adClicked;
  };

  /// "com.dorvo.ads.listener.IRecordListener".
  class DorvoRecordSDKInitListenerProxy : public engine::android::JavaProxy {
   public:
    DorvoRecordSDKInitListenerProxy();
    void SetCallbacks(DorvoRecordStarted started, DorvoRecordStoped stopped);

   private:
    std::mutex mutex_;
    DorvoRecordStarted recordStarded;
    DorvoRecordStoped recordStoped;
  };

  /// "com.dorvo.ads.listener.IShareListener".
  class ShareListenerPoxy : public engine::android::JavaProxy {
   public:
    ShareListenerPoxy();
  };

  static void init(std::function<void(bool isSuccess, const std::string& message)> initListener);
  static void init();
  static void registCallBack();
  static void logMode();
  static void initBannerAd(const std::vector<std::string>& ids);
  static void initInterstitialAd(const std::vector<std::string>& ids);
  static void initRewardedVideoAd(const std::vector<std::string>& ids);
  static void initFullScreenVideoAd(const std::vector<std::string>& ids);
  static void showBannerAd(const std::string& id, BannerPosition position);
  static void hideBannerAd(const std::string& id);
  static void showInterstitialAd(const std::string& id);
  static void showVideoAd(const std::string& id);
  static void showFullScreenVideoAd(const std::string& id);
  static void onAppResume();
  static void onAppPause();
  static bool IsLoadedAd(const std::string& id);
  static void sendEvent(const std::string& name);
  static void sendEvent(const std::string& name, const std::map<std::string, std::string>& dic);
  static void initRecorder(std::function<void(bool)> listener);
  static void registRecorderCallback();
  static void startRecorder();
  static void stopRecorder(std::function<void(const std::string&)> callback);
  static bool isSupported2Share(SharePlatform platform);
  static void share(SharePlatform platform, ShareType type, const ShareContentInfo& shareInfo,
                    std::function<void(bool, int, const std::string&)> callback);
  static std::string CurrentThread();
  /// Runs `work` on the host's UI thread ("runOnUiThread").
  static void RunOnUIThread(std::function<void()> work);

  /// Forgets the activity, the SDK class and the record proxy, so the next use looks them
  /// up again (a test's new platform).
  static void ResetForTests();

 private:
  struct Statics;
  static Statics& Storage();
  static Statics& Get();
};

/// An empty subclass kept for the SDK's own naming.
class DorvoAdSDK : public DorvoSDKAndroid {};
