#pragma once
/// The records passed between the ad manager, its actions and the SDK bridge.
#include <functional>
#include <optional>
#include <string>
#include <vector>

/// The seven callbacks of one ad kind; each may be empty. OnStart is never bound.
struct AdEventListen {
  std::function<void(const std::string& id)> OnLoad;
  std::function<void(const std::string& id)> OnStart;
  std::function<void(const std::string& id)> OnShow;
  std::function<void(const std::string& id)> OnClick;
  std::function<void(const std::string& id, const std::string& type, float cost)> OnReward;
  std::function<void(const std::string& id)> OnClose;
  std::function<void(const std::string& id, const std::string& msg)> OnError;
};

/// The SDK arguments built by AdManager::InitSdk. An id list stays unset until its kind is
/// initialised; each kind's listener is then the one of its action.
struct AdArgs {
  std::string Appkey;
  std::string Appsecret;
  std::string Appchannel;
  std::string UMKey;
  std::optional<std::vector<std::string>> BannerIDs;
  std::optional<std::vector<std::string>> InterstitialIDs;
  std::optional<std::vector<std::string>> VideoIDs;
  AdEventListen BannerEvent;
  AdEventListen InterstitialEvent;
  AdEventListen VideoEvent;
};

using AdCompleteCallback = std::function<void(bool rewarded)>;
