/*
 * Gives every block its removal, its spawn point on the lane grid and its measured size.
 * MeasureSize() fills wide and height in world units, the same measures GridPosition() takes as
 * arguments to turn a lane and row into a position above the screen.
 */
#include "game/battle/CubeObject.h"

#include <cmath>

#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/CubeManager.h"
#include "game/core/Condition.h"
#include "game/core/ui/UIViewManager.h"

void CubeObject::OnClear() {
  // Delayed bomb hits test isDirty before they strike, so a cleared block takes no further hit.
  isDirty = true;
  GetGameObject().GetScene().Destroy(GetGameObject());
  if (BattleManagers::cubeMgr) BattleManagers::cubeMgr->Remove(this);
}

// Returns the block's centre. With cubePosXOffset and offsetY 0, half extents 2.5 and 5 and a 1 x
// 1 block, column 0 row 0 gives (-2, 5.5): its lower edge lies exactly on the top of the screen.
// Column 4 gives x = 2.
engine::Vector3 CubeObject::GridPosition(float wide, float height, int column, int row,
                                         float offsetY) {
  const UIViewManager& views = UIViewManager::Instance();
  return {Condition::cubePosXOffset - views.screenWideHalf() + wide * 0.5f + wide * column,
          offsetY + views.screenHeightHalf() + height * 0.5f + height * row, 0};
}

void CubeObject::MeasureSize(engine::SpriteRenderer* sprite) {
  if (!sprite) sprite = GetGameObject().GetComponentInChildren<engine::SpriteRenderer>(true);
  if (sprite) {
    // The drawn size, not the bounds: an unloaded sprite has none but still sizes.
    const engine::Vector2 size = sprite->Size();
    const engine::Vector3 scale = sprite->GetTransform().LossyScale();
    // fabs keeps the size positive for a mirrored (negative) scale. With no sprite found, wide and
    // height keep their old values.
    wide = size.x * std::fabs(scale.x);
    height = size.y * std::fabs(scale.y);
  }
}
