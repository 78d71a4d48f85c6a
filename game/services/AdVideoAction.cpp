#include "game/services/AdVideoAction.h"

#include <any>
#include <vector>

#include "engine/base/Log.h"
#include "engine/timer/Timers.h"
#include "game/core/GameGlobalData.h"
#include "game/core/SaveScope.h"
#include "game/services/AdManager.h"
#include "game/core/ApplicationFacade.h"

AdVideoAction::AdVideoAction() {
  _event.OnLoad = [this](const std::string& id) { OnLoad(id); };
  _event.OnClick = [this](const std::string& id) { OnClick(id); };
  _event.OnShow = [this](const std::string& id) { OnShow(id); };
  _event.OnClose = [this](const std::string& id) { OnClose(id); };
  _event.OnError = [this](const std::string& id, const std::string& msg) { OnError(id, msg); };
  _event.OnReward = [this](const std::string& id, const std::string& type, float cost) {
    OnReward(id, type, cost);
  };
}

void AdVideoAction::BeginShow(AdCompleteCallback callback) {
  AdAction::BeginShow(std::move(callback));
  // A reward reported for an earlier video must not pay this one.
  _isReward = false;
}

void AdVideoAction::OnLoad(const std::string& id) {
  AdAction::OnLoad(id);
  ApplicationFacade::Instance().SendNotification("AD_VIDEO_ONLOAD_NOTICE", std::string(id));
}

void AdVideoAction::OnReward(const std::string& id, const std::string& type, float cost) {
  (void)type, (void)cost;
  if (!_showPending) {
    // After its close (or with no show at all): it cannot pay any video.
    engine::Log::Warning("AdVideoAction: reward without a pending show ignored: " + id);
    return;
  }
  _isReward = true;
}

void AdVideoAction::OnClose(const std::string& id) {
  if (!_showPending) {
    // A second close of the same video, or a close with no show: nothing to pay.
    _isReward = false;
    return;
  }
  bool rewarded = _isReward;
  _isReward = false;
  AdCompleteCallback callback = TakeCompletion();
  if (!callback) return;
  // The video's reward and the VIP count it makes are one save.
  SaveScope scope;
  callback(rewarded);
  ApplicationFacade::Instance().SendNotification("Video_Close", std::vector<std::any>{std::string(id), rewarded});
}

void AdVideoAction::OnError(const std::string& id, const std::string& msg) {
  (void)id;
  if (_showPending) {
    // The SDK failed the show: no close will come, so answer the caller now.
    engine::Log::Warning("AdVideoAction: the video did not show: " + msg);
    _isReward = false;
    if (AdCompleteCallback callback = TakeCompletion()) callback(false);
  }
  engine::Timers::Current().After(
      _reloadTime, [] { Tarnwick::AdManager::Instance().LoadVideo(GameGlobalData::AD_VEDIO); });
}
