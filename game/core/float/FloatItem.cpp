/*
 * Flies a pooled item by tweens on its own transform. Each Moving overload calls BeforeMoving,
 * settles the start in local space, then builds either a burst-and-home sequence through Fly or a
 * single tween along a curve. Both kinds carry the transform as their target and finish in Clean,
 * which can therefore kill them by that transform before the object is deactivated and recycled.
 */
#include "game/core/float/FloatItem.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tweens.h"

namespace {

// A point of the Catmull-Rom curve through `points` at t in [0, 1].
engine::Vector2 CatmullRom(const std::vector<engine::Vector2>& points, float t) {
  const int segments = static_cast<int>(points.size()) - 1;
  // With fewer than two points there is no segment to interpolate: one point is returned as it is,
  // none gives a default vector.
  if (segments < 1) return points.empty() ? engine::Vector2{} : points.front();
  const float scaled = engine::Clamp01(t) * static_cast<float>(segments);
  // At t = 1 the scaled value equals the segment count, so it is held to the last segment: three
  // points give scaled 2, i 1 and u 1, which lands on the last point.
  const int i = std::min(static_cast<int>(scaled), segments - 1);
  const float u = scaled - static_cast<float>(i);
  // The curve needs a neighbour on each side of a segment; at the ends the end point is repeated
  // in its place.
  auto at = [&](int k) { return points[std::clamp(k, 0, segments)]; };
  const engine::Vector2 p0 = at(i - 1), p1 = at(i), p2 = at(i + 1), p3 = at(i + 2);
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2 + (p2 - p0) * u + (p0 * 2 - p1 * 5 + p2 * 4 - p3) * u2 +
          (p1 * 3 - p0 - p2 * 3 + p3) * u3) *
         0.5f;
}

}  // namespace

engine::Vector2 FloatItem::BurstPoint(engine::Vector2 start, float angle, float radius) {
  const float rad = angle * engine::kDegToRad;
  // (0, 1) turned counter-clockwise by the angle.
  return start + engine::Vector2(-std::sin(rad), std::cos(rad)) * radius;
}

void FloatItem::Clean() {
  engine::Tweens::Kill(GetTransform());
  GetGameObject().SetActive(false);
  OnRecycle();
}

void FloatItem::Moving(float angle, const FloatItemArg& arg) {
  BeforeMoving();
  engine::Transform& t = tran();
  t.SetLocalPosition(engine::Vector3(arg.start.x, arg.start.y, 0));
  Fly(BurstPoint(arg.start, angle, arg.circleRadius), arg.moveDuration, arg.end, kArgSpeed,
      arg.onComplete);
}

void FloatItem::Moving(float angle, engine::Vector2 target, float preMoveCircleRadius,
                       float preMoveDuration) {
  BeforeMoving();
  // The burst leaves from wherever the item stands now, so the caller must place it before this
  // call.
  const engine::Vector3 local = tran().LocalPosition();
  Fly(BurstPoint(local.XY(), angle, preMoveCircleRadius), preMoveDuration, target, kTargetSpeed,
      nullptr);
}

void FloatItem::Moving(engine::Vector2 pos, float duration,
                       const std::vector<engine::Vector2>& path) {
  BeforeMoving();
  engine::Transform& t = tran();
  t.SetLocalPosition(engine::Vector3(pos.x, pos.y, 0));
  // Read after the local position is set, so the curve begins at the item's world position; the
  // points in `path` are world positions too.
  std::vector<engine::Vector2> points{t.Position().XY()};
  points.insert(points.end(), path.begin(), path.end());
  engine::Transform* self = &t;
  const float z = t.Position().z;
  engine::Tweens::Float(0, 1, duration,
                        [self, points, z](float u) {
                          const engine::Vector2 p = CatmullRom(points, u);
                          self->SetPosition(engine::Vector3(p.x, p.y, z));
                        })
      .SetEase(engine::Ease::Linear)
      .SetTarget(t)
      .OnComplete([this] { Clean(); });
}

void FloatItem::Fly(engine::Vector2 burst, float burstSeconds, engine::Vector2 target, float speed,
                    std::function<void()> onArrive) {
  engine::Transform& t = tran();
  // The burst point is local to the parent but the target is in world space, so it is converted
  // before the distance is measured. At speed 25, a distance of 10 gives 0.4 s of homing.
  const engine::Vector3 burstWorld =
      t.Parent() ? t.Parent()->TransformPoint(engine::Vector3(burst.x, burst.y, 0))
                 : engine::Vector3(burst.x, burst.y, 0);
  const float z = burstWorld.z;
  const float homingSeconds = engine::Distance(burstWorld.XY(), target) / speed;
  engine::Tweens::CreateSequence()
      .Append(engine::Tweens::LocalMove(t, engine::Vector3(burst.x, burst.y, 0), burstSeconds)
                  .SetEase(engine::Ease::OutQuad))
      .Append(engine::Tweens::Move(t, engine::Vector3(target.x, target.y, z), homingSeconds))
      .SetTarget(t)
      .OnComplete([this, onArrive = std::move(onArrive)] {
        // The callback runs before Clean, while this flight has not yet deactivated or recycled
        // the item.
        if (onArrive) onArrive();
        Clean();
      });
}
