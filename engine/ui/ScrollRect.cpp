/*
 * Moves a content rectangle behind a viewport by drag, by inertia and by normalized position.
 * Content corners are brought into the viewport's local space, where Offset measures how far the
 * content has left its limits; OnDrag and StepMotion both correct their moves with it. While
 * dragging, StepMotion only measures speed; after release it uses that speed to coast or spring
 * back. The moving paths end in NotifyIfMoved, which compares with the last reported position, so
 * listeners hear a change once.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
float& Axis(Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
float Axis(const Vector2& v, int axis) {
  return axis == 0 ? v.x : v.y;
}
// Speeds below this (canvas units per second) stop the motion.
constexpr float kRestSpeed = 1;
}  // namespace

float RubberDelta(float overstretch, float viewSize) {
  if (viewSize <= 0) return 0;
  // Grows by about 0.55 per unit at first and flattens towards viewSize: a pull of 100 in a view
  // of 200 gives 0.275 here and a result of about 43.
  const float pulled = std::fabs(overstretch) * 0.55f / viewSize;
  return (1 - 1 / (pulled + 1)) * viewSize * (overstretch < 0 ? -1.0f : 1.0f);
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2 / smoothTime;
  const float x = omega * dt;
  // Approximates exp(-x) by a polynomial, which stays between 0 and 1 for large steps too. From 0
  // to 100 at rest, with smoothTime 0.1 and dt 0.05, x is 1, decay about 0.368 and the result
  // about 26.
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // Never overshoot the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = dt > 0 ? (result - target) / dt : 0;
  }
  return result;
}

ScrollRect::ScrollRect() {
  RectTransform::Ensure(GetGameObject());
}

RectTransform* ScrollRect::Viewport() const {
  if (RectTransform* viewport = viewport_.Get()) return viewport;
  // The cast relies on the constructor, which gave this object a RectTransform through Ensure.
  return static_cast<RectTransform*>(&GetTransform());
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = Viewport()->GetRect();
  return {r.Min(), r.Max()};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  const RectTransform* content = content_.Get();
  if (!content) return {};
  const RectTransform* viewport = Viewport();
  // Starts inverted so that the first corner replaces both ends.
  Bounds b{{1e30f, 1e30f}, {-1e30f, -1e30f}};
  for (const Vector3& corner : content->WorldCorners()) {
    const Vector2 p = viewport->InverseTransformPoint(corner).XY();
    b.min = {std::min(b.min.x, p.x), std::min(b.min.y, p.y)};
    b.max = {std::max(b.max.x, p.x), std::max(b.max.y, p.y)};
  }
  // Content smaller than the view is padded around its pivot, so it rests where its
  // pivot says (a top-pivoted list stays at the top).
  const Vector2 view = ViewBounds().max - ViewBounds().min;
  const Vector2 pivot = content->Pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // With a view of 300, content of 100 and pivot y of 1, the excess of 200 all goes below the
    // content, so the top edge is the one held against the view. After this the box is at least as
    // large as the view.
    const float excess = Axis(view, axis) - (Axis(b.max, axis) - Axis(b.min, axis));
    if (excess > 0) {
      Axis(b.min, axis) -= excess * Axis(pivot, axis);
      Axis(b.max, axis) += excess * (1 - Axis(pivot, axis));
    }
  }
  return b;
}

Vector2 ScrollRect::Offset(Vector2 delta) const {
  Vector2 offset;
  if (movement_ == ScrollMovement::Unrestricted || !content_) return offset;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis == 0 ? horizontal_ : vertical_)) continue;
    const float min = Axis(content.min, axis) + Axis(delta, axis);
    const float max = Axis(content.max, axis) + Axis(delta, axis);
    // At most one edge can leave a gap, as ContentBounds is no smaller than the view. For a view
    // from 0 to 300, content from 20 to 620 gives -20, and content from -330 to 270 gives +30.
    if (min > Axis(view.min, axis) + 1e-3f) {
      Axis(offset, axis) = Axis(view.min, axis) - min;
    } else if (max < Axis(view.max, axis) - 1e-3f) {
      Axis(offset, axis) = Axis(view.max, axis) - max;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* content = content_.Get();
  if (!content) return;
  Vector2 current = content->AnchoredPosition();
  if (horizontal_) current.x = position.x;
  if (vertical_) current.y = position.y;
  content->SetAnchoredPosition(current);
}

Vector2 ScrollRect::NormalizedPosition() const {
  Vector2 result;
  if (!content_) return result;
  const Bounds view = ViewBounds();
  const Bounds content = ContentBounds();
  for (int axis = 0; axis < 2; ++axis) {
    const float contentSize = Axis(content.max, axis) - Axis(content.min, axis);
    const float viewSize = Axis(view.max, axis) - Axis(view.min, axis);
    const float slack = contentSize - viewSize;
    // With a view of 300 and content of 900 whose lower edge is 300 below the view's, this is 300
    // / 600 = 0.5. Content pulled past an edge gives values outside 0 to 1.
    const float shown = Axis(view.min, axis) - Axis(content.min, axis);
    if (slack <= 1e-3f) {
      Axis(result, axis) = shown > 1e-3f ? 1.0f : 0.0f;
    } else {
      Axis(result, axis) = shown / slack;
    }
  }
  return result;
}

void ScrollRect::SetAxisNormalized(int axis, float value) {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Bounds view = ViewBounds();
  const Bounds bounds = ContentBounds();
  const float contentSize = Axis(bounds.max, axis) - Axis(bounds.min, axis);
  const float viewSize = Axis(view.max, axis) - Axis(view.min, axis);
  // The inverse of NormalizedPosition: with a slack of 600, a value of 0.25 puts the content's
  // lower edge 150 below the view's. The position is written directly, so this also works on an
  // axis closed to dragging.
  const float wantedMin = Axis(view.min, axis) - value * (contentSize - viewSize);
  const float delta = wantedMin - Axis(bounds.min, axis);
  if (std::fabs(delta) < 1e-4f) return;
  Vector2 position = content->AnchoredPosition();
  Axis(position, axis) += delta;
  content->SetAnchoredPosition(position);
  NotifyIfMoved();
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
  SetAxisNormalized(0, position.x);
  SetAxisNormalized(1, position.y);
}

void ScrollRect::SetHorizontalNormalizedPosition(float value) {
  SetAxisNormalized(0, value);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
  SetAxisNormalized(1, value);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& /*event*/) {
  velocity_ = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& event) {
  if (!content_ || !IsActiveAndEnabled()) return;
  // From where the finger went down: the content follows it without losing the
  // threshold distance.
  pointerStart_ = Viewport()->ScreenToLocal(event.pressPosition);
  // OnDrag works from these two start points instead of adding up steps, so corrections at the
  // edges don't accumulate.
  contentStart_ = content_->AnchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& event) {
  RectTransform* content = content_.Get();
  if (!dragging_ || !content) return;
  const Vector2 pointer = Viewport()->ScreenToLocal(event.position);
  Vector2 position = contentStart_ + (pointer - pointerStart_);
  const Vector2 offset = Offset(position - content->AnchoredPosition());
  // First back to the edge, then out again by the damped distance. Pulled 100 past the edge of a
  // view of 200, the offset is -100 and the content ends about 43 beyond the edge.
  position += offset;
  if (movement_ == ScrollMovement::Elastic) {
    const Bounds view = ViewBounds();
    for (int axis = 0; axis < 2; ++axis) {
      if (Axis(offset, axis) != 0) {
        Axis(position, axis) -=
            RubberDelta(Axis(offset, axis), Axis(view.max, axis) - Axis(view.min, axis));
      }
    }
  }
  SetContentPosition(position);
  NotifyIfMoved();
}

void ScrollRect::OnEndDrag(PointerEventData& /*event*/) {
  // velocity_ is kept, and StepMotion carries on with it.
  dragging_ = false;
}

void ScrollRect::OnDisable() {
  dragging_ = false;
  velocity_ = {};
}

void ScrollRect::LateUpdate() {
  StepMotion(Time::UnscaledDeltaTime());
}

void ScrollRect::StepMotion(float dt) {
  RectTransform* content = content_.Get();
  if (!content || dt <= 0) return;
  const Vector2 offset = Offset({});
  if (!dragging_ && (!(offset == Vector2{}) || !(velocity_ == Vector2{}))) {
    Vector2 position = content->AnchoredPosition();
    for (int axis = 0; axis < 2; ++axis) {
      float& speed = Axis(velocity_, axis);
      if (movement_ == ScrollMovement::Elastic && Axis(offset, axis) != 0) {
        const float at = Axis(position, axis);
        Axis(position, axis) = SmoothDamp(at, at + Axis(offset, axis), speed, elasticity_, dt);
        if (std::fabs(speed) < kRestSpeed) speed = 0;
      } else if (inertia_) {
        // The power of dt makes the slowdown independent of the frame rate: at a rate of 0.135, a
        // speed of 1000 is 135 after one second, however many steps that took.
        speed *= std::pow(deceleration_, dt);
        if (std::fabs(speed) < kRestSpeed) speed = 0;
        Axis(position, axis) += speed * dt;
      } else {
        speed = 0;
      }
    }
    // A closed axis must lose its speed, or the test above would keep the motion running.
    if (!horizontal_) velocity_.x = 0;
    if (!vertical_) velocity_.y = 0;
    if (movement_ == ScrollMovement::Clamped) {
      position += Offset(position - content->AnchoredPosition());
    }
    SetContentPosition(position);
  }
  const Vector2 now = content->AnchoredPosition();
  if (dragging_ && inertia_ && hasPrevious_) {
    // Blends towards the latest speed, by 0.2 at a dt of 0.02, so that one uneven frame doesn't
    // decide the release speed. hasPrevious_ keeps the first step from measuring against an unset
    // position.
    const Vector2 measured = (now - previousPosition_) / dt;
    velocity_ = Lerp(velocity_, measured, std::min(1.0f, dt * 10));
  }
  previousPosition_ = now;
  hasPrevious_ = true;
  NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
  RectTransform* content = content_.Get();
  if (!content) return;
  const Vector2 now = content->AnchoredPosition();
  if (now == notifiedPosition_) return;
  // Stored before the call, so a listener that scrolls again isn't told of the same position
  // twice.
  notifiedPosition_ = now;
  onValueChanged_.Invoke(NormalizedPosition());
}

}  // namespace engine
