#pragma once
/// The ad manager's bridge to the publisher's SDK: starts it, registers the game's
/// placements once it reports its start (whatever the result), answers "is loaded",
/// shows ads, and routes the SDK's reports to the listener of the right ad kind.
///
/// The SDK reports on its own threads. Each report is first queued to the main thread
/// as it came, and routed there, so the id lists (which the main thread appends to) and
/// the actions are only touched on the main thread, one frame after the report.
#include <memory>
#include <string>
#include <vector>

#include "game/services/AdBase.h"

class DorvoSdkCN : public AdBase {
 public:
  DorvoSdkCN();
  ~DorvoSdkCN() override;

  void Init(const AdArgs& args, AdInitCallback callback) override;
  void LoadBanner(const std::string& id) override;
  void LoadInterstitial(const std::string& id) override;
  void LoadVideo(const std::string& id) override;
  void ShowBanner(const std::string& id, const std::string& scene) override;
  void ShowInterstitial(const std::string& id, const std::string& scene) override;
  void ShowVideo(const std::string& id, const std::string& scene) override;
  void SetDebug(bool isDebug) override;
  bool IsLoad(const std::string& id) override;

  // Routing, on the main thread.
  void OnLoaded(const std::string& adType, const std::string& dorvoPlacementId);
  void OnRewarded(const std::string& dorvoPlacementId);
  void OnError(const std::string& adType, const std::string& errorMessage);
  void OnClosed(const std::string& adType, const std::string& dorvoPlacementId);

  std::vector<std::string> dorvoRewardVideoIds;
  std::vector<std::string> dorvoFullScreenVideoIds;
  std::vector<std::string> dorvoInterstitialIds{""};
  std::vector<std::string> dorvoBannerIds{""};

 private:
  /// Queues `work` to the main thread; it is dropped if the bridge is gone by then.
  static void PostIfAlive(std::weak_ptr<int> alive, std::function<void()> work);
  /// The listener a placement id belongs to, or nullptr for a full-screen id.
  const AdEventListen* Route(const std::string& id) const;

  AdEventListen _bannerEvent;
  AdEventListen _interEvent;
  AdEventListen _videoEvent;
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
