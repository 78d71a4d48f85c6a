#pragma once
/// FloatGold: a floating coin from "GameItem/float_coin"; its flip-book spins while it
/// flies, stepped by a per-frame timer that stops when the coin arrives.
#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/core/float/FloatItem.h"

class SpriteAnimation;

class FloatGold : public FloatItem {
 public:
  engine::Ref<SpriteAnimation> sprAnim;

  void Clean() override;
  void OnRecycle() override;
  bool IsSpinning() const { return _timer && !_timer.IsDone(); }

 protected:
  void BeforeMoving() override;

 private:
  engine::Timer _timer;
};
