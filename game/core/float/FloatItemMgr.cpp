/*
 * Registers one pool per reward type, and supplies the delay and the bent path that the launch
 * templates use.
 */
#include "game/core/float/FloatItemMgr.h"

#include <memory>

#include "engine/timer/Timers.h"
#include "game/core/float/FloatDiamond.h"
#include "game/core/float/FloatGold.h"

void FloatItemMgr::Init(engine::Transform* parent) {
  auto& pools = BehviourObjectPoolMgr::Instance();
  pools.RegisterPool<FloatGold>(
      std::make_unique<BehviourObjectPool<FloatGold>>(kGoldLayout, parent));
  pools.RegisterPool<FloatDiamond>(
      std::make_unique<BehviourObjectPool<FloatDiamond>>(kDiamondLayout, parent));
}

void FloatItemMgr::After(float seconds, std::function<void()> fn) {
  if (fn) engine::Timers::Current().After(seconds, std::move(fn));
}

std::vector<engine::Vector2> FloatItemMgr::PathTo(engine::Vector2 pos, engine::Vector2 target) {
  // A quarter of the way back from the target in x and 2 below it: from (0, 0) to (4, 8) the bend
  // is (3, 6).
  engine::Vector2 bend(target.x + (pos.x - target.x) * 0.25f, target.y - 2);
  // A random point inside the unit circle, scaled to 0.5.
  engine::Random& random = engine::Random::Shared();
  engine::Vector2 offset;
  // Draws outside the circle are repeated, which keeps the square's corners out.
  do {
    offset = engine::Vector2(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
  } while (offset.SqrMagnitude() > 1);
  return {bend + offset * 0.5f, target};
}
