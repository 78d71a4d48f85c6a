/*
 * Defaults a timer's rectangle to its own node and turns remaining seconds into ring fill: 5 of 20
 * gives 0.25.
 */
#include "game/battle/screens/BattleScreenComponents.h"

void BattleViewItem::Awake() {
  if (!tran) tran = dynamic_cast<engine::RectTransform*>(&GetGameObject().GetTransform());
}

void BattleViewItem::SetProgress(double time) {
  if (!imgProgress || !cdComponent) return;
  const double full = cdComponent->durationTime;
  imgProgress->SetFillAmount(full > 0 ? static_cast<float>(time / full) : 0.0f);
}
