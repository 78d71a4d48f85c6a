#pragma once
/// ScrollRect: a viewport through which a larger content rectangle is dragged,
/// vertically and / or horizontally. Released content keeps moving (inertia, slowing by
/// the deceleration rate per second) and, with elastic movement, springs back when
/// pulled past its edges; clamped movement never leaves the edges. Runs in LateUpdate on
/// unscaled time. Normalized position: 0 shows the left / bottom end, 1 the right / top.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class ScrollMovement { Unrestricted, Elastic, Clamped };

class ScrollRect : public Behaviour,
                   public PotentialDragReceiver,
                   public BeginDragReceiver,
                   public DragReceiver,
                   public EndDragReceiver {
 public:
  ScrollRect();

  RectTransform* Content() const { return content_.Get(); }
  void SetContent(RectTransform* content) { content_ = content; }
  /// Defaults to the scroll view's own rectangle.
  RectTransform* Viewport() const;
  void SetViewport(RectTransform* viewport) { viewport_ = viewport; }

  bool Horizontal() const { return horizontal_; }
  void SetHorizontal(bool value) { horizontal_ = value; }
  bool Vertical() const { return vertical_; }
  void SetVertical(bool value) { vertical_ = value; }
  ScrollMovement Movement() const { return movement_; }
  void SetMovement(ScrollMovement movement) { movement_ = movement; }
  /// Seconds the content takes (roughly) to spring back.
  float Elasticity() const { return elasticity_; }
  void SetElasticity(float seconds) { elasticity_ = seconds; }
  bool Inertia() const { return inertia_; }
  void SetInertia(bool value) { inertia_ = value; }
  /// Fraction of the speed left after one second.
  float DecelerationRate() const { return deceleration_; }
  void SetDecelerationRate(float rate) { deceleration_ = rate; }

  /// Canvas units per second.
  Vector2 Velocity() const { return velocity_; }
  void SetVelocity(Vector2 velocity) { velocity_ = velocity; }
  bool IsDragging() const { return dragging_; }
  void StopMovement() { velocity_ = {}; }

  Vector2 NormalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float value);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float value);

  /// Hears the normalized position whenever the content moved.
  UiEvent<Vector2>& OnValueChanged() { return onValueChanged_; }

  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& event) override;
  void OnDrag(PointerEventData& event) override;
  void OnEndDrag(PointerEventData& event) override;

  /// One step of the release motion (LateUpdate runs it with the unscaled frame time).
  void StepMotion(float dt);

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Bounds {
    Vector2 min, max;
  };
  Bounds ViewBounds() const;
  Bounds ContentBounds() const;
  // How far the content, moved by delta, must go back to lie inside its limits.
  Vector2 Offset(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void SetAxisNormalized(int axis, float value);
  void NotifyIfMoved();

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  ScrollMovement movement_ = ScrollMovement::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_ = 0.135f;
  Vector2 velocity_;
  bool dragging_ = false;
  Vector2 pointerStart_;
  Vector2 contentStart_;
  Vector2 previousPosition_;
  bool hasPrevious_ = false;
  Vector2 notifiedPosition_;
  UiEvent<Vector2> onValueChanged_;
};

/// Rubber-band distance for pulling `overstretch` past an edge of a view of `viewSize`:
/// close to the pull for small pulls, never more than the view.
float RubberDelta(float overstretch, float viewSize);
/// Critically damped approach of `current` to `target` (velocity kept between calls).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt);

}  // namespace engine
