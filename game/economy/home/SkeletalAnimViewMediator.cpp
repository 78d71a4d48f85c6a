/*
 * Plays the speed-up celebration in the player's language when notified, and hides the view once
 * the armature reports completion. The listener is added on the first play, kept for later ones
 * and removed by the destructor; _listener holds its id, or -1 before that.
 */
#include "game/economy/home/SkeletalAnimViewMediator.h"

#include "engine/scene/GameObject.h"
#include "game/core/LanguageManager.h"
#include "game/core/Mediators.h"
#include "game/economy/home/HomeScreenUtils.h"
#include "game/economy/home/SkeletalAnimView.h"

SkeletalAnimViewMediator::SkeletalAnimViewMediator(SkeletalAnimView& view)
    : ScreenMediator(NAME, view) {}

SkeletalAnimViewMediator::~SkeletalAnimViewMediator() {
  auto* view = GetView();
  // The component or armature may already be gone here, so each link is checked before the
  // listener is removed.
  if (view && view->component && view->component->dgSpeedUp && _listener >= 0) {
    view->component->dgSpeedUp->RemoveEventListener(_listener);
  }
}

std::vector<std::string> SkeletalAnimViewMediator::ListNotificationInterests() const {
  return {Mediators::DG_VIEW_SPEED_UP};
}

void SkeletalAnimViewMediator::HandleNotification(const engine::Notification& n) {
  if (n.Name() == Mediators::DG_VIEW_SPEED_UP) Play();
}

void SkeletalAnimViewMediator::Play() {
  auto* view = GetView();
  if (!view || !view->component || !view->component->dgSpeedUp) return;
  engine::Armature& armature = *view->component->dgSpeedUp;
  armature.GetGameObject().SetActive(true);
  // One listener for the run: a second purchase's celebration replays, it does not stack.
  if (_listener < 0) {
    // The callback holds a Ref to the armature instead of this, so it touches no mediator state.
    engine::Ref<engine::Armature> ref = &armature;
    _listener =
        armature.AddEventListener("complete", [ref](const std::string&, const std::string&) {
          if (ref) ref->GetGameObject().SetActive(false);
          HomeScreenUtils::HideView("SkeletalAnimView");
        });
  }
  armature.Play("speedup_" + LanguageManager::Instance().language);
}
