/*
 * Plays the three bomb blasts: OnPlay() places the blast, finds blocks with box queries, hits them
 * in a staggered order and sets a last timer that recycles the blast. BombAllBullet queries again
 * for each growing square, whereas the column and row blasts query once and give each block its
 * own delay through HitLater(). The timers capture engine::Ref handles, so a blast or block
 * destroyed in the meantime is skipped. Blast positions are local to the parent, and ToWorld()
 * converts them for the physics queries.
 */
#include "game/battle/blocks/BombBullets.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/physics/Collider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/timer/Timers.h"
#include "game/battle/BattleManagers.h"
#include "game/battle/blocks/CubeObject.h"
#include "game/core/PluginExtensions.h"
#include "game/core/ui/UIViewManager.h"

namespace {
// Without a parent, local and world coordinates are the same, so the point is returned unchanged.
engine::Vector2 ToWorld(const engine::Transform* tran, engine::Vector2 local) {
  const engine::Transform* parent = tran ? tran->Parent() : nullptr;
  if (!parent) return local;
  const engine::Vector3 w = parent->TransformPoint({local.x, local.y, 0});
  return {w.x, w.y};
}
void Park(engine::Transform* tran, engine::Vector2 pos) {
  if (tran) tran->SetLocalPosition({pos.x, pos.y, 0});
}
}  // namespace

std::vector<CubeObject*> QueryCubes(engine::Vector2 center, engine::Vector2 size, uint32_t mask) {
  // The fixed buffer limits one query to 25 colliders, counted before duplicates and non-blocks
  // are dropped.
  std::array<engine::Collider2D*, 25> results{};
  const int n = engine::Physics2D::OverlapBox(center, size, 0, std::span(results), mask);
  std::vector<CubeObject*> cubes;
  for (int i = 0; i < n; ++i) {
    if (auto* cube = results[i]->GetGameObject().GetComponent<CubeObject>()) {
      // A block with several colliders can turn up more than once; keeping one entry avoids a
      // double hit and, in the column and row blasts, a wasted step in the delays.
      if (std::find(cubes.begin(), cubes.end(), cube) == cubes.end()) cubes.push_back(cube);
    }
  }
  return cubes;
}

// The damage is worked out when the hit lands: a block down to 40 hit points by then takes 140,
// more than it has left. A block already cleared is left alone.
void HitLater(CubeObject* cube, float delay) {
  engine::Ref<CubeObject> ref(cube);
  auto hit = [ref] {
    if (CubeObject* c = ref.Get(); c && !c->isDirty) c->Hit(c->hp() + 100);
  };
  // The first block of each direction has delay 0 and is hit within this call, not a timer tick
  // later.
  if (delay <= 0) {
    hit();
  } else {
    engine::Timers::Current().After(delay, hit);
  }
}

// --- BombAllBullet -----------------------------------------------------------------------

void BombAllBullet::OnPlay(float cubeWH, engine::Vector2 pos) {
  _cubeWideHalf = cubeWH;
  Park(tran, pos);
  OnPlay(cubeWH, _range, _duration, pos);
}

void BombAllBullet::OnPlay(float cubeWH, int count, float duration, engine::Vector2 pos) {
  _cubeWideHalf = cubeWH;
  Park(tran, pos);
  engine::Ref<BombAllBullet> self(this);
  for (int i = 0; i < count; ++i) {
    const int k = i + 1;
    if (i == 0) {
      Square(k);  // no delay: in this frame
      continue;
    }
    _list.push_back(engine::Timers::Current().After(static_cast<float>(i) * duration, [self, k] {
      if (BombAllBullet* b = self.Get()) b->Square(k);
    }));
  }
  _list.push_back(
      engine::Timers::Current().After(static_cast<float>(count) * (duration + 0.01f), [self] {
        if (BombAllBullet* b = self.Get()) b->OnRecycle();
      }));
}

void BombAllBullet::Square(int k) {
  if (!tran) return;
  // The side is 2a: with a half width of 0.5, k = 1 gives a = 1.5 and a box 3 wide, k = 2 a box 5
  // wide. Each square covers the earlier ones again.
  const float a = static_cast<float>(2 * k + 1) * _cubeWideHalf;
  const engine::Vector3 p = tran->LocalPosition();
  // Querying when the square fires, not when the blast starts, catches blocks where they have
  // moved to by then.
  for (CubeObject* cube : QueryCubes(ToWorld(tran, {p.x, p.y}), {2 * a, 2 * a}, layerMask)) {
    if (!cube->isDirty) cube->Hit(cube->hp() + 100);
  }
}

void BombAllBullet::OnRecycle() {
  BulletBase::OnRecycle();
  // Squares still waiting must not fire once the blast is back with the manager, where it may be
  // used again.
  for (engine::Timer& t : _list) PluginExtensions::CancelGracefully(t);
  _list.clear();
  GetGameObject().SetActive(false);
  // The isRecycled() test keeps a blast that is already recycled from being handed in twice;
  // bulletMgr() is null outside Build() and Shutdown().
  if (!isRecycled() && BattleManagers::bulletMgr()) BattleManagers::bulletMgr()->Recycle(this);
}

// --- BombColumnBullet --------------------------------------------------------------------

void BombColumnBullet::OnPlay(float cubeWH, engine::Vector2 pos) {
  Park(tran, pos);
  std::vector<CubeObject*> up, down;
  // With cubeWH 0.5 the box is 1 wide and 13 high, centred on the blast. Blocks are split by local
  // y; one level with the blast counts as up.
  for (CubeObject* cube : QueryCubes(ToWorld(tran, pos), {2 * cubeWH, 26 * cubeWH}, layerMask)) {
    (pos.y > cube->GetTransform().LocalPosition().y ? down : up).push_back(cube);
  }
  auto y = [](CubeObject* c) { return c->GetTransform().LocalPosition().y; };
  // Both lists are sorted outwards from the blast, nearest first, so the index times _duration
  // makes the hits spread up and down at the same pace.
  std::sort(up.begin(), up.end(), [&](CubeObject* a, CubeObject* b) { return y(a) < y(b); });
  std::sort(down.begin(), down.end(), [&](CubeObject* a, CubeObject* b) { return y(a) > y(b); });
  for (std::size_t i = 0; i < up.size(); ++i) HitLater(up[i], static_cast<float>(i) * _duration);
  for (std::size_t i = 0; i < down.size(); ++i)
    HitLater(down[i], static_cast<float>(i) * _duration);
  engine::Ref<BombColumnBullet> self(this);
  // The longer side sets the end: with 4 up, 2 down and _duration 0.05 the last hit is at 0.15 and
  // the recycling at 4 * 0.06 = 0.24 seconds. With no blocks the delay is 0.
  const float end = static_cast<float>(std::max(up.size(), down.size())) * (_duration + 0.01f);
  engine::Timers::Current().After(end, [self] {
    if (BombColumnBullet* b = self.Get()) b->OnRecycle();
  });
}

void BombColumnBullet::OnRecycle() {
  BulletBase::OnRecycle();
  GetGameObject().SetActive(false);
  if (!isRecycled() && BattleManagers::bulletMgr()) BattleManagers::bulletMgr()->Recycle(this);
}

// --- BombRowBullet -----------------------------------------------------------------------

void BombRowBullet::OnPlay(float cubeWH, engine::Vector2 pos) {
  Park(tran, pos);
  const float halfW = UIViewManager::Instance().screenWideHalf();
  std::vector<CubeObject*> left, right;
  // The query is centred on x = 0 of the parent, not on the bomb, so the row is covered evenly
  // wherever the bomb stood; pos.x only decides left from right.
  const engine::Vector2 center = ToWorld(tran, {0, pos.y});
  // With a half screen of 2.8 and cubeWH 0.5 the box is 4.6 wide, and 1 high.
  for (CubeObject* cube : QueryCubes(center, {2 * (halfW - cubeWH), 2 * cubeWH}, layerMask)) {
    (pos.x > cube->GetTransform().LocalPosition().x ? left : right).push_back(cube);
  }
  auto x = [](CubeObject* c) { return c->GetTransform().LocalPosition().x; };
  // Left runs by falling x and right by rising x, so both start at the bomb; a block at the bomb's
  // own x goes right.
  std::sort(left.begin(), left.end(), [&](CubeObject* a, CubeObject* b) { return x(a) > x(b); });
  std::sort(right.begin(), right.end(), [&](CubeObject* a, CubeObject* b) { return x(a) < x(b); });
  for (std::size_t i = 0; i < left.size(); ++i)
    HitLater(left[i], static_cast<float>(i) * _duration);
  for (std::size_t i = 0; i < right.size(); ++i)
    HitLater(right[i], static_cast<float>(i) * _duration);
  engine::Ref<BombRowBullet> self(this);
  // The extra 0.01 per step puts the recycling after the last hit of the longer side.
  const float end = static_cast<float>(std::max(left.size(), right.size())) * (_duration + 0.01f);
  engine::Timers::Current().After(end, [self] {
    if (BombRowBullet* b = self.Get()) b->OnRecycle();
  });
}

void BombRowBullet::OnRecycle() {
  BulletBase::OnRecycle();
  GetGameObject().SetActive(false);
  if (!isRecycled() && BattleManagers::bulletMgr()) BattleManagers::bulletMgr()->Recycle(this);
}
