#pragma once
/// FloatItem: a pooled reward sprite that bursts out from a point and flies to a
/// counter (FloatItemMgr launches them). Arriving it calls the burst's onComplete and
/// cleans up: tweens killed, deactivated, given back to its pool (OnRecycle).
#include <vector>

#include "engine/base/Math.h"
#include "game/core/ObjectPool.h"
#include "game/core/float/BaseItem.h"
#include "game/core/float/FloatItemArg.h"

class FloatItem : public BaseItem, public IPoolBehaviour {
 public:
  /// Homing speeds, world units per second.
  static constexpr float kArgSpeed = 25;
  static constexpr float kTargetSpeed = 20;

  void Clean() override;
  bool isRecycled() const override { return _isRecycled; }
  void setRecycled(bool value) override { _isRecycled = value; }
  /// Along a Catmull-Rom path through `path` from `pos`, over `duration` seconds.
  virtual void Moving(engine::Vector2 pos, float duration,
                      const std::vector<engine::Vector2>& path);
  /// Bursts out at `angle` degrees by preMoveCircleRadius over preMoveDuration (out-quad),
  /// then flies to target at 20 units/s.
  virtual void Moving(float angle, engine::Vector2 target, float preMoveCircleRadius,
                      float preMoveDuration);
  /// From arg.start, out at `angle` degrees (counter-clockwise from up) by
  /// arg.circleRadius over arg.moveDuration (out-quad), then to arg.end at 25 units/s.
  virtual void Moving(float angle, const FloatItemArg& arg);
  void OnRecycle() override {}

  /// The burst point of an item leaving `start` at `angle` degrees.
  static engine::Vector2 BurstPoint(engine::Vector2 start, float angle, float radius);

 protected:
  /// Called before each flight starts (the coin starts its flip-book).
  virtual void BeforeMoving() {}

 private:
  void Fly(engine::Vector2 burst, float burstSeconds, engine::Vector2 target, float speed,
           std::function<void()> onArrive);

  bool _isRecycled = false;
};
