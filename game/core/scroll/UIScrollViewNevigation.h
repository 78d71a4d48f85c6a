#pragma once
/// UIScrollViewNevigation: scrolls a vertical list so that a given row comes to the top
/// of the view, one frame after the call (so a freshly filled list is laid out).
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

class UIScrollViewNevigation : public engine::Behaviour {
 public:
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> viewport;
  engine::Ref<engine::RectTransform> content;

  void NevigateVertical(engine::Transform* item);
  void NevigateVertical(engine::RectTransform* item);
  /// The content's anchored y that puts `item`'s row at the top (no waiting).
  float RowTop(const engine::RectTransform& item) const;

 private:
  engine::Routine Nevigate(engine::Ref<engine::RectTransform> item);
};
