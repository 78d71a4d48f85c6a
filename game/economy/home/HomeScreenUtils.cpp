/*
 * Forwards each call to the notification hub, the screen manager or the audio manager, keeping no
 * state of its own, so that the screens need not include those singletons themselves.
 */
#include "game/economy/home/HomeScreenUtils.h"

#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"

namespace HomeScreenUtils {

// The body is taken by value and moved on, so a temporary passed in is not copied here.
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

}  // namespace HomeScreenUtils
