/*
 * Steps a gold item's flip-book from a looping timer: BeforeMoving starts both, and Clean stops
 * both before the base class cleans up.
 */
#include "game/core/float/FloatGold.h"

#include "engine/scene/Time.h"
#include "engine/timer/Timers.h"
#include "game/core/float/FloatItemMgr.h"
#include "game/core/sprites/SpriteAnimation.h"

void FloatGold::BeforeMoving() {
  // Ends a timer left from an earlier launch, so that two never step the same animation.
  _timer.Cancel();
  // One flip-book step per frame: the interval is the frame time at launch.
  float interval = engine::Time::UnscaledDeltaTime();
  if (interval <= 0) interval = 1.0f / 60.0f;
  // The timer's callback captures a Ref, so a step after the animation is destroyed does nothing.
  engine::Ref<SpriteAnimation> anim = sprAnim;
  _timer =
      engine::Timers::Current().Add(interval,
                                    [anim] {
                                      if (SpriteAnimation* a = anim.Get()) a->OnUpdate();
                                    },
                                    {.loop = true, .owner = engine::Ref<engine::Object>(this)});
  if (SpriteAnimation* a = sprAnim.Get()) a->Play();
}

void FloatGold::Clean() {
  _timer.Cancel();
  _timer = {};
  if (SpriteAnimation* a = sprAnim.Get()) a->Pause();
  FloatItem::Clean();
}

void FloatGold::OnRecycle() {
  FloatItemMgr::Instance().Recycle<FloatGold>(this);
}
