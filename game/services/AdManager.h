#pragma once
/// The one entry point for advertisements. Start-up configures it and starts the
/// publisher's SDK through it; reward buttons ask IsLoad, then ShowVideo, and pay only when
/// the callback receives true. In test mode it never touches the SDK and grants every
/// request at once. Main thread only; the SDK's reports reach it through the main queue.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/timer/Timer.h"
#include "game/core/Singleton.h"
#include "game/services/AdAction.h"
#include "game/services/AdArgs.h"
#include "game/services/AdBase.h"

namespace Tarnwick {

class AdManager : public Tarnwick::Singleton<AdManager> {
 public:
  static constexpr int TYPE_DORVO_ANDROID = 0;
  static constexpr int TYPE_DORVO_IOS = 1;
  static constexpr int TYPE_DORVO_ANDROID_SIMPLETON = 2;
  static constexpr int TYPE_DORVO_ANDROID_IOS_CN = 3;

  ~AdManager() { _startTimeout.Cancel(); }

  bool isDebug = false;
  bool isTest = false;

  /// Creates the SDK arguments on first use and stores the four strings.
  void InitSdk(const std::string& appKey, const std::string& appSecret,
               const std::string& appChannel, const std::string& umKey);
  /// Register the placements of a kind with one shared action of type T.
  template <class T>
  void InitBanner(const std::vector<std::string>& ids) {
    InitKind(ids, &AdArgs::BannerIDs, &AdArgs::BannerEvent, [] { return std::make_unique<T>(); });
  }
  template <class T>
  void InitInterstitial(const std::vector<std::string>& ids) {
    InitKind(ids, &AdArgs::InterstitialIDs, &AdArgs::InterstitialEvent,
             [] { return std::make_unique<T>(); });
  }
  template <class T>
  void InitVideo(const std::vector<std::string>& ids) {
    InitKind(ids, &AdArgs::VideoIDs, &AdArgs::VideoEvent, [] { return std::make_unique<T>(); });
  }

  /// Seconds the SDK has to answer its start before the game goes on without ads.
  static constexpr float kStartTimeoutSeconds = 15;

  /// Type 3 creates and starts the Dorvo bridge; any other type does nothing. `callback`
  /// runs once: with the SDK's answer, or with false after kStartTimeoutSeconds without
  /// one (logged as a warning).
  void CreateSDK(int type, AdInitCallback callback);

  void LoadBanner(const std::string& id);
  void LoadInterstitial(const std::string& id);
  void LoadVideo(const std::string& id);
  void ShowBanner(const std::string& id, const std::string& scene);
  /// `onComplete` gets true (interstitials always report true once closed). Without a
  /// registered placement or a bridge it gets false at once.
  void ShowInterstitial(const std::string& id, const std::string& scene,
                        AdCompleteCallback onComplete);
  /// `onComplete` gets whether the reward was earned, on the frame after the SDK reports
  /// the close; at once (true) in test mode; at once (false) for an unknown placement.
  void ShowVideo(const std::string& id, const std::string& scene, AdCompleteCallback onComplete);
  /// Whether an ad of the placement is ready. `path` (the caller's scene tag) only
  /// names the caller in the error log.
  bool IsLoad(const std::string& id, const std::string& path);
  /// Starts a show on the placement's action with this callback; false when the
  /// placement has no action.
  bool OnComplete(const std::string& id, AdCompleteCallback callback);

  /// The action of a placement, or nullptr.
  AdAction* FindAction(const std::string& id) const;
  AdBase* Advertisement() const { return _advertisement.get(); }
  const AdArgs* Args() const { return _adArgs.get(); }

 private:
  friend class ::Singleton<AdManager>;
  AdManager() = default;

  template <class T>
  AdAction* CreateAdAction(const std::vector<std::string>& ids) {
    return RegisterAction(std::make_unique<T>(), ids);
  }
  AdAction* RegisterAction(std::unique_ptr<AdAction> action, const std::vector<std::string>& ids);
  template <class Make>
  void InitKind(const std::vector<std::string>& ids,
                std::optional<std::vector<std::string>> AdArgs::*idsField,
                AdEventListen AdArgs::*eventField, Make make) {
    if (!_adArgs) {
      engine::Log::Error("AdArgs参数为空,请先执行InitSdkID");
      return;
    }
    (*_adArgs).*idsField = ids;
    (*_adArgs).*eventField = RegisterAction(make(), ids)->Adevent();
  }
  bool Show(const std::string& id, const std::string& scene, AdCompleteCallback onComplete,
            bool video);

  std::unique_ptr<AdBase> _advertisement;
  engine::Timer _startTimeout;  // the SDK's start answer, or the game goes on without ads
  std::unique_ptr<AdArgs> _adArgs;
  std::map<std::string, AdAction*> AdAction_;       // _AdAction
  std::vector<std::unique_ptr<AdAction>> _actions;  // owns what AdAction_ points at
};

}  // namespace Tarnwick
