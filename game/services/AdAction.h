#pragma once
/// Base of the per-placement ad actions: turns the SDK bridge's callbacks for one ad kind
/// into the game's main-thread events. The bridge calls these on the main thread (it
/// queues the SDK's reports there first).
///
/// A show is pending from AdManager::ShowVideo / ShowInterstitial (BeginShow) until the
/// first close; the completion callback is used once, by that close.
#include <string>

#include "game/services/AdArgs.h"

class AdAction {
 public:
  AdAction() = default;
  virtual ~AdAction() = default;
  AdAction(const AdAction&) = delete;
  AdAction& operator=(const AdAction&) = delete;

  const AdEventListen& Adevent() const { return _event; }
  /// Stores the callback of the next close, replacing any earlier one.
  void onComplete(AdCompleteCallback callback) { _onComplete = std::move(callback); }

  /// A show starts: stores its callback. A show still pending is ended first with false,
  /// so its caller is not left waiting.
  virtual void BeginShow(AdCompleteCallback callback);
  bool IsShowPending() const { return _showPending; }

  virtual void OnLoad(const std::string& id);
  virtual void OnClick(const std::string& id) { (void)id; }
  virtual void OnClose(const std::string& id) { (void)id; }
  virtual void OnShow(const std::string& id) { (void)id; }
  virtual void OnReward(const std::string& id, const std::string& type, float cost) {
    (void)id, (void)type, (void)cost;
  }
  virtual void OnError(const std::string& id, const std::string& msg) { (void)id, (void)msg; }

 protected:
  /// Ends the pending show: hands back its callback (possibly empty) and clears it.
  AdCompleteCallback TakeCompletion();

  float _reloadTime = 10;  // seconds from a load error to the reload
  AdEventListen _event;
  AdCompleteCallback _onComplete;
  bool _showPending = false;
};
