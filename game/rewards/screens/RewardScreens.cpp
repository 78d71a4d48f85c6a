/*
 * Fills the hooks that let the daily managers open screens and play sounds without including the
 * screen classes. Each hook is a function without captures that looks up its manager singleton
 * when called, so installing them opens nothing.
 */
#include "game/rewards/screens/RewardScreens.h"

#include "engine/scene/GameObject.h"
#include "game/core/ApplicationFacade.h"
#include "game/core/sound/AudioManager.h"
#include "game/core/ui/UIViewManager.h"
#include "game/rewards/RewardsSeams.h"

void InstallRewardScreenSeams() {
  RewardsSeams& seams = RewardsSeams::Instance();
  seams.showView = [](const std::string& view, const std::string& notification, std::any body) {
    UIViewManager::Instance().ShowViewNamed(view, nullptr);
    ApplicationFacade::Instance().SendNotification(notification, std::move(body));
  };
  // The notification waits for the screen manager's callback here, where showView sends it as soon
  // as the show call returns. The body moves into the callback, which outlives this call.
  seams.showViewCallBack = [](const std::string& view, const std::string& notification,
                              std::any body) {
    UIViewManager::Instance().ShowViewNamed(view, [notification, body = std::move(body)] {
      ApplicationFacade::Instance().SendNotification(notification, body);
    });
  };
  if (!seams.playSound)
    seams.playSound = [](const std::string& path) { AudioManager::Instance().PlaySound(path); };
}
