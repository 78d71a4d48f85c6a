#include "game/economy/home/HomeScreenUtils.h"

#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/GameGlobalData.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/services/AdManager.h"

namespace HomeScreenUtils {

const std::string& VideoPlacement() {
  return GameGlobalData::AD_VEDIO;
}

void Send(const std::string& name, std::any body) {
  ApplicationFacade::Instance().SendNotification(name, std::move(body));
}

void ShowView(const std::string& viewName, const std::string& notificationName, std::any body) {
  UIViewManager::Instance().ShowViewNamed(viewName, notificationName, std::move(body));
}

void ShowViewCallBack(const std::string& viewName, const std::string& notificationName,
                      std::any body) {
  UIViewManager::Instance().ShowViewCallBackNamed(viewName, notificationName, std::move(body));
}

void HideView(const std::string& viewName) {
  UIViewManager::Instance().HideViewNamed(viewName);
}

void PlaySound(const std::string& clip) {
  AudioManager::Instance().PlaySound(clip);
}

bool IsVideoLoaded(const std::string& sceneTag) {
  return Tarnwick::AdManager::Instance().IsLoad(VideoPlacement(), sceneTag);
}

void ShowVideo(const std::string& sceneTag, std::function<void()> onReward,
               std::function<void()> onClose) {
  Tarnwick::AdManager::Instance().ShowVideo(
      VideoPlacement(), sceneTag,
      [onReward = std::move(onReward), onClose = std::move(onClose)](bool rewarded) {
        if (rewarded && onReward) onReward();
        if (onClose) onClose();
      });
}

}  // namespace HomeScreenUtils
