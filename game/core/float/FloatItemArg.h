#pragma once
/// One burst of floating rewards, shared by its items.
#include <functional>

#include "engine/base/Math.h"

struct FloatItemArg {
  /// Where the items appear and where they fly to (world position).
  engine::Vector2 start;
  engine::Vector2 end;
  /// How far each item bursts out first, world units.
  float circleRadius = 2;
  /// Called once per item, when it arrives.
  std::function<void()> onComplete = {};
  /// Seconds of the burst-out leg.
  float moveDuration = 0.2f;
};
