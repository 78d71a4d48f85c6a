#pragma once
/// The rewarded-video action: a load sends "AD_VIDEO_ONLOAD_NOTICE" with the placement id;
/// the reward report marks the pending show rewarded; its close calls the show's callback
/// once with that flag and sends "Video_Close" with {id, rewarded}; a load error reloads
/// the rewarded placement 10 seconds (scaled) later.
#include "game/services/AdAction.h"

class AdVideoAction : public AdAction {
 public:
  AdVideoAction();

  void BeginShow(AdCompleteCallback callback) override;
  void OnLoad(const std::string& id) override;
  void OnClose(const std::string& id) override;
  void OnReward(const std::string& id, const std::string& type, float cost) override;
  void OnError(const std::string& id, const std::string& msg) override;

  bool IsReward() const { return _isReward; }

 private:
  bool _isReward = false;
};
