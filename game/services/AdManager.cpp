/*
 * Passes the game's ad requests to one SDK bridge and finds the action that answers for each
 * placement. InitSdk comes first, then the registration of the kinds, then CreateSDK, because the
 * bridge is started with the arguments as they stand at that moment. A show leaves its callback
 * with the action, whose close later answers it. In test mode loads, shows and IsLoad bypass the
 * bridge.
 */
#include "game/services/AdManager.h"

#include <memory>
#include <string>

#include "engine/timer/Timers.h"
#include "game/core/GameGlobalData.h"
#include "game/services/DorvoSdkCN.h"

using engine::Log;

namespace Tarnwick {

void AdManager::InitSdk(const std::string& appKey, const std::string& appSecret,
                        const std::string& appChannel, const std::string& umKey) {
  // Existing arguments are kept, so id lists and listeners registered earlier survive a second
  // call that changes the strings.
  if (!_adArgs) _adArgs = std::make_unique<AdArgs>();
  _adArgs->Appkey = appKey;
  _adArgs->Appsecret = appSecret;
  _adArgs->Appchannel = appChannel;
  _adArgs->UMKey = umKey;
}

AdAction* AdManager::RegisterAction(std::unique_ptr<AdAction> action,
                                    const std::vector<std::string>& ids) {
  // The map holds plain pointers; they stay valid when _actions grows, since only the owning
  // pointers move.
  AdAction* raw = action.get();
  _actions.push_back(std::move(action));
  for (const std::string& id : ids) {
    // The first action to claim a placement keeps it; a duplicate id is logged and skipped, and
    // the remaining ids are still registered.
    if (AdAction_.count(id)) {
      Log::Error("CreateAdAction is contain:" + id);
      continue;
    }
    AdAction_[id] = raw;
  }
  return raw;
}

void AdManager::CreateSDK(int type, AdInitCallback callback) {
  if (type != TYPE_DORVO_ANDROID_IOS_CN) return;
  _advertisement = std::make_unique<DorvoSdkCN>();
  _advertisement->SetDebug(isDebug);
  // The start-up's callback runs once: on the SDK's answer, or when it times out (the
  // game then goes on without ads; a late answer still registers the placements).
  auto answered = std::make_shared<bool>(false);
  // Copies of this go to the timer and to Init, so the flag is shared: whichever copy runs first
  // silences the others.
  auto once = [this, answered, callback = std::move(callback)](bool success, const std::string& m) {
    if (*answered) return;
    *answered = true;
    _startTimeout.Cancel();
    if (callback) callback(success, m);
  };
  _startTimeout.Cancel();
  // Armed before Init, so an answer given during that call finds a timer to cancel.
  _startTimeout = engine::Timers::Current().After(kStartTimeoutSeconds, [answered, once] {
    if (*answered) return;
    Log::Warning("AdManager: the ad SDK did not answer its start in " +
                 std::to_string(static_cast<int>(kStartTimeoutSeconds)) +
                 " s; going on without ads");
    once(false, "start timed out");
  });
  _advertisement->Init(_adArgs ? *_adArgs : AdArgs{}, once);
}

void AdManager::LoadBanner(const std::string& id) {
  if (!isTest && _advertisement) _advertisement->LoadBanner(id);
}

void AdManager::LoadInterstitial(const std::string& id) {
  if (!isTest && _advertisement) _advertisement->LoadInterstitial(id);
}

void AdManager::LoadVideo(const std::string& id) {
  if (!isTest && _advertisement) _advertisement->LoadVideo(id);
}

void AdManager::ShowBanner(const std::string& id, const std::string& scene) {
  if (!isTest && _advertisement) _advertisement->ShowBanner(id, scene);
}

void AdManager::ShowInterstitial(const std::string& id, const std::string& scene,
                                 AdCompleteCallback onComplete) {
  Show(id, scene, std::move(onComplete), false);
}

void AdManager::ShowVideo(const std::string& id, const std::string& scene,
                          AdCompleteCallback onComplete) {
  Show(id, scene, std::move(onComplete), true);
}

bool AdManager::Show(const std::string& id, const std::string& scene, AdCompleteCallback onComplete,
                     bool video) {
  if (isTest) {
    if (onComplete) onComplete(true);
    return true;
  }
  // Without an action or a bridge no close can ever call back: say no now.
  if (!_advertisement || !FindAction(id)) {
    Log::Error(std::string(video ? "ShowVideo" : "ShowInterstitial") + " is not contain:" + id +
               ", path : " + scene);
    if (onComplete) onComplete(false);
    return false;
  }
  // Stored before the bridge is asked, so a close reported during the call still finds its show
  // pending.
  OnComplete(id, std::move(onComplete));
  if (video) {
    _advertisement->ShowVideo(id, scene);
  } else {
    _advertisement->ShowInterstitial(id, scene);
  }
  return true;
}

bool AdManager::IsLoad(const std::string& id, const std::string& path) {
  if (isTest) return true;
  // While this flag is off the answer is a quiet no; an unknown placement is logged only once it
  // is on.
  if (!GameGlobalData::InitAd) return false;
  if (!FindAction(id)) {
    Log::Error("IsLoad is not contain:" + id + ", path : " + path);
    return false;
  }
  return _advertisement && _advertisement->IsLoad(id);
}

bool AdManager::OnComplete(const std::string& id, AdCompleteCallback callback) {
  AdAction* action = FindAction(id);
  // The callback is dropped uncalled here; Show avoids that by checking FindAction first.
  if (!action) return false;
  action->BeginShow(std::move(callback));
  return true;
}

AdAction* AdManager::FindAction(const std::string& id) const {
  auto it = AdAction_.find(id);
  return it == AdAction_.end() ? nullptr : it->second;
}

}  // namespace Tarnwick
