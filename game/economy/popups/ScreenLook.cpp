/*
 * Turns table rows and aircraft ids into what the popups draw: a sprite name, a bar size and three
 * bar widths.
 */
#include "game/economy/popups/ScreenLook.h"

#include <algorithm>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameDataHelper.h"
#include "game/core/GameGlobalData.h"

void SetPlaneSprite(engine::Image& image, int id) {
  image.SetSprite(kPlaneSpriteSet, "plane_" + GameDataHelper::Instance().GetPlaneResID(id));
}

void SetBar(engine::Image& bar, float width, float height) {
  bar.GetRectTransform().SetSizeDelta({width, height});
}

PropertyWidths PropertyBarWidths(const MergeTargetStruct& row, float maxWidth) {
  PropertyWidths w;
  const auto& rows = GameGlobalData::mergeTargetJson;
  // With no table there is no last row to measure against, so the widths stay 0.
  if (rows.empty()) return w;
  const MergeTargetStruct& last = rows.back();
  // A last row without attack or speed (a broken table) draws those bars empty.
  auto share = [maxWidth](double value, double top) {
    if (top <= 0) return 0.0f;
    return std::min(maxWidth, maxWidth * static_cast<float>(value / top));
  };
  w.fire = share(row.Atk, last.Atk);
  w.speed = share(row.Speed, last.Speed);
  // At maxWidth 394, level 10 gives 78.8; from level 50 on the bar stays full.
  w.gold = std::min(maxWidth, maxWidth * static_cast<float>(row.Level) / 50);
  return w;
}
