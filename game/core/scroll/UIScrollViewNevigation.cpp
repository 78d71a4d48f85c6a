/*
 * Scrolls a list by writing the content's anchored y and leaving its x alone. Both entry points
 * lead to a routine that waits one frame and then looks up the content and the row again, as
 * either may be gone by then. RowTop works out the offset from the row's size and position and the
 * layout group's padding and spacing.
 */
#include "game/core/scroll/UIScrollViewNevigation.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutGroup.h"

void UIScrollViewNevigation::NevigateVertical(engine::Transform* item) {
  NevigateVertical(dynamic_cast<engine::RectTransform*>(item));
}

void UIScrollViewNevigation::NevigateVertical(engine::RectTransform* item) {
  if (!content || !item) return;
  StartRoutine(Nevigate(item));
}

engine::Routine UIScrollViewNevigation::Nevigate(engine::Ref<engine::RectTransform> item) {
  co_await engine::NextFrame();
  engine::RectTransform* list = content.Get();
  engine::RectTransform* row = item.Get();
  if (!list || !row) co_return;
  const engine::Vector2 at = list->AnchoredPosition();
  list->SetAnchoredPosition(engine::Vector2(at.x, RowTop(*row)));
}

float UIScrollViewNevigation::RowTop(const engine::RectTransform& item) const {
  float top = 0;
  float spacing = 0;
  if (engine::RectTransform* list = content.Get()) {
    if (auto* group = list->GetGameObject().GetComponent<engine::VerticalLayoutGroup>()) {
      top = group->GetPadding().top;
      spacing = group->Spacing();
    }
  }
  const float h = item.Size().y;
  if (h <= 0) return 0;
  // With h 100, top 20 and spacing 10, a row at y -290 gives posY 220 and row 2, so the result is
  // 200 + 30 = 230.
  const float posY = -item.AnchoredPosition().y - top - h / 2;
  const float row = std::floor(posY / h);
  return h * row + spacing * (row + 1);
}
