/*
 * Answers two notifications for the battle backdrop. The init one swaps the backdrop if the mode
 * or level asks for another, then restarts the zoom even when the picture stays; the speed-up one
 * is passed to the item now shown. _curID remembers the last backdrop chosen.
 */
#include "game/economy/home/BackgroundViewMediator.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutLoader.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameGlobalData.h"
#include "game/core/GameTypes.h"
#include "game/core/Mediators.h"
#include "game/core/scroll/RawImageWidget.h"
#include "game/economy/home/BackgroundView.h"

BackgroundViewMediator::BackgroundViewMediator(BackgroundView& view) : ScreenMediator(NAME, view) {}

std::vector<std::string> BackgroundViewMediator::ListNotificationInterests() const {
  return {Mediators::BG_VIEW_INIT, Mediators::BG_VIEW_SPEEDUP};
}

int BackgroundViewMediator::BackdropFor(LevelType type, int levelID) {
  switch (type) {
    case LevelType::Endless:
      return 6;
    case LevelType::Gold:
      return 5;
    case LevelType::Level:
      // Integer division groups the levels by five: 4 gives 1, 5 gives 2, 19 gives 4, and 20 wraps
      // round to 1.
      return (levelID / 5) % 4 + 1;
  }
  return -1;
}

void BackgroundViewMediator::HandleNotification(const engine::Notification& n) {
  auto* view = GetView();
  if (!view) return;
  if (n.Name() == Mediators::BG_VIEW_INIT) {
    SetBackground();
    Zoom();
  } else if (n.Name() == Mediators::BG_VIEW_SPEEDUP) {
    if (view->item) view->item->SpeedUp(n.BodyOr(false));
  }
}

void BackgroundViewMediator::SetBackground() {
  auto* view = GetView();
  int id = BackdropFor(GameGlobalData::gameType, GameGlobalData::levelID);
  // Leaves the present backdrop running when the mode has none of its own or the id is the same.
  if (id < 0 || id == _curID || !view->rootItem) return;
  _curID = id;
  if (view->item) engine::Destroy(view->item->GetGameObject());
  // Cleared at once, so a layout that fails to load leaves no reference to the destroyed item.
  view->item = nullptr;
  engine::GameObject* backdrop = engine::LayoutLoader::Instantiate(
      "UI/BackgroundView/ui_bg_" + std::to_string(id), view->rootItem.Get());
  if (!backdrop) return;
  view->item = backdrop->GetComponentInChildren<UIBackgroundItem>();
  if (view->item) view->item->Play();
}

void BackgroundViewMediator::Zoom() {
  auto* view = GetView();
  if (!view->rootItem) return;
  engine::Transform& tran = *view->rootItem;
  // Ends a zoom still running from an earlier init, which would otherwise fight the new one over
  // the scale.
  engine::Tweens::Kill(tran);
  tran.SetLocalScale({ZOOM_0, ZOOM_0, ZOOM_0});
  engine::Tweens::Scale(tran, ZOOM_1, ZOOM_DURATION);
}
