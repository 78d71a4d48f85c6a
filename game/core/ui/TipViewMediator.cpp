/*
 * Plays toast texts one at a time from a queue. HandleNotification adds a text, and PlayHead shows
 * the front one and chains two fades; when the second ends, the front is erased and PlayHead runs
 * again, until an empty queue switches the panel off.
 */
#include "game/core/ui/TipViewMediator.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/Mediators.h"
#include "game/core/ui/TipView.h"
#include "game/core/ui/TipViewComponent.h"

namespace {
constexpr float kFadeSeconds = 0.5f;
constexpr float kShownSeconds = 1.0f;
}  // namespace

TipViewMediator::TipViewMediator(TipView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> TipViewMediator::ListNotificationInterests() const {
  return {Mediators::TIP_VIEW_SHOW};
}

void TipViewMediator::HandleNotification(const engine::Notification& notification) {
  if (!notification.HasBody()) return;
  const std::string& text = notification.BodyAs<std::string>();
  if (text.empty()) return;
  _animTip.push_back(text);
  // Only a push onto an empty queue starts playback. At size 2 or more a chain is already running
  // and will reach the new text.
  if (_animTip.size() == 1) PlayHead();
}

void TipViewMediator::PlayHead() {
  auto* view = GetView();
  TipViewComponent* component = view ? view->component.Get() : nullptr;
  if (!component || !component->rectTranTip || !component->canvasGroupTip) {
    // Left in place, the entries would keep the size above 1 at the next push, and playback would
    // never start again.
    _animTip.clear();
    return;
  }
  engine::GameObject& panel = component->rectTranTip->GetGameObject();
  if (_animTip.empty()) {
    panel.SetActive(false);
    return;
  }
  if (!panel.ActiveSelf()) panel.SetActive(true);
  if (component->txtTip) component->txtTip->SetText(_animTip.front());
  engine::CanvasGroup& group = *component->canvasGroupTip;
  group.SetAlpha(0);
  std::weak_ptr<bool> alive = Alive();
  engine::Tweens::Fade(group, 1, kFadeSeconds).OnComplete([this, alive, &group] {
    if (alive.expired()) return;
    engine::Tweens::Fade(group, 0, kFadeSeconds).SetDelay(kShownSeconds).OnComplete([this, alive] {
      if (alive.expired()) return;
      if (!_animTip.empty()) _animTip.erase(_animTip.begin());
      PlayHead();
    });
  });
}
