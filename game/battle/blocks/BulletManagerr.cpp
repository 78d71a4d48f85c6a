/*
 * Keeps the running bomb blasts and ticks them from one looping timer. New blasts wait in
 * _cachelist until the next OnUpdate moves them to _list, and recycled or destroyed ones are
 * dropped after the tick. OnPlay starts the timer and OnCancel ends it and empties both lists.
 */
#include "game/battle/blocks/BulletManagerr.h"

#include <algorithm>

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "game/battle/blocks/BombBullets.h"
#include "game/core/PluginExtensions.h"

void BulletBase::OnRecycle() {
  if (!isRecycled() && tran) tran->SetLocalPosition({3000, 3000, 0});
}

BulletManagerr::BulletManagerr(engine::Transform* parent) : _parent(parent) {
  BehviourObjectPoolMgr& pools = BehviourObjectPoolMgr::Instance();
  pools.RegisterPool<BombColumnBullet>(
      std::make_unique<BehviourObjectPool<BombColumnBullet>>("Bullet/bullet_bomb_column", parent));
  pools.RegisterPool<BombRowBullet>(
      std::make_unique<BehviourObjectPool<BombRowBullet>>("Bullet/bullet_bomb_row", parent));
  pools.RegisterPool<BombAllBullet>(
      std::make_unique<BehviourObjectPool<BombAllBullet>>("Bullet/bullet_bomb_all", parent));
}

BulletManagerr::~BulletManagerr() {
  _timer.Cancel();
}

void BulletManagerr::OnPlay() {
  // Cancelled first, so a second OnPlay does not leave two timers ticking the same blasts.
  _timer.Cancel();
  float period = engine::Time::UnscaledDeltaTime();
  // A frame time of zero would give the loop no length, so a sixtieth of a second stands in.
  if (period <= 0) period = 1.0f / 60.0f;
  _timer = engine::Timers::Current().Add(
      period, nullptr, {.loop = true, .onUpdate = [this](float time) { OnUpdate(time); }});
}

void BulletManagerr::Add(BulletBase* blast) {
  if (blast) _cachelist.emplace_back(blast);
}

void BulletManagerr::OnUpdate(float time) {
  // Merged before the loop, since a blast's tick may add new blasts; those go to _cachelist and
  // leave _list unchanged while it is walked.
  for (auto& ref : _cachelist) _list.push_back(ref);
  _cachelist.clear();
  for (std::size_t i = 0; i < _list.size(); ++i) {
    if (BulletBase* blast = _list[i].Get()) blast->OnUpdate(time);
  }
  std::erase_if(_list, [](const engine::Ref<BulletBase>& ref) {
    BulletBase* blast = ref.Get();
    return !blast || blast->isRecycled();
  });
}

void BulletManagerr::OnCancel() {
  PluginExtensions::CancelGracefully(_timer);
  // Includes blasts started since the last tick, which would otherwise stay out of their pool.
  for (auto& ref : _cachelist) _list.push_back(ref);
  _cachelist.clear();
  for (auto& ref : _list) {
    if (BulletBase* blast = ref.Get()) blast->OnRecycle();
  }
  _list.clear();
}
