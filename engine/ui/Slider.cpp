/*
 * Setters for the value, range and whole numbers go through Set, which constrains and stores the
 * value, moves the rectangles and then tells listeners. A press or drag becomes a position along
 * the track, then a fraction from 0 to 1, then a value that takes the same route. Direction and
 * rectangle setters only redraw, since they leave the value alone.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine {

void Slider::SetValue(float value) {
  Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
  Set(value, false);
}

// Re-applying the old value pulls it into the new range: 8 in a new range of 0 to 5 becomes 5, and
// listeners hear it.
void Slider::SetRange(float min, float max) {
  min_ = min;
  max_ = max;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool value) {
  wholeNumbers_ = value;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  if (max_ == min_) return 0;
  return Clamp01((value_ - min_) / (max_ - min_));
}

void Slider::SetNormalizedValue(float normalized) {
  SetValue(LerpFloat(min_, max_, Clamp01(normalized)));
}

void Slider::SetDirection(SliderDirection direction) {
  direction_ = direction;
  UpdateVisuals();
}

void Slider::SetFillRect(RectTransform* rect) {
  fill_ = rect;
  UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* rect) {
  handle_ = rect;
  UpdateVisuals();
}

float Slider::Constrain(float value) const {
  // std::clamp needs the lower bound first, so the ends are sorted and a range with max below min
  // still works.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  value = std::clamp(value, lo, hi);
  return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
  const float constrained = Constrain(value);
  const bool changed = constrained != value_;
  value_ = constrained;
  // The rectangles move even when the value stays, because a new range shifts the fraction: 5 is
  // 0.5 of 0 to 10 but 0.25 of 0 to 20. They move before listeners run, so those see the new
  // state.
  UpdateVisuals();
  if (changed && notify) onValueChanged_.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float n = NormalizedValue();
  const bool horizontal =
      direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  const bool reversed =
      direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
  const int axis = horizontal ? 0 : 1;
  auto along = [axis](Vector2 v, float value) {
    if (axis == 0) {
      v.x = value;
    } else {
      v.y = value;
    }
    return v;
  };
  // At n = 0.3 the fill spans 0 to 0.3 of its parent, or 0.7 to 1 when reversed.
  if (RectTransform* fill = fill_.Get()) {
    Vector2 min = along({0, 0}, reversed ? 1 - n : 0);
    Vector2 max = along({1, 1}, reversed ? 1 : n);
    fill->SetAnchors(min, max);
  }
  if (RectTransform* handle = handle_.Get()) {
    const float at = reversed ? 1 - n : n;
    handle->SetAnchors(along({0, 0}, at), along({1, 1}, at));
  }
}

void Slider::SetFromPointer(Vector2 screen) {
  // The track is the fill's parent (or the handle's), else the slider itself.
  const RectTransform* track = nullptr;
  // Anchors are fractions of the parent, so measuring the finger in that same rectangle puts the
  // handle under it.
  if (RectTransform* fill = fill_.Get()) track = dynamic_cast<const RectTransform*>(fill->Parent());
  if (!track) {
    if (RectTransform* handle = handle_.Get()) {
      track = dynamic_cast<const RectTransform*>(handle->Parent());
    }
  }
  if (!track) track = dynamic_cast<const RectTransform*>(&GetTransform());
  const Rect rect = track->GetRect();
  const Vector2 local = track->ScreenToLocal(screen);
  const bool horizontal =
      direction_ == SliderDirection::LeftToRight || direction_ == SliderDirection::RightToLeft;
  float t = horizontal ? (rect.width > 0 ? (local.x - rect.x) / rect.width : 0)
                       : (rect.height > 0 ? (local.y - rect.y) / rect.height : 0);
  t = Clamp01(t);
  // RightToLeft, a press at 0.25 from the left means 0.75; UpdateVisuals mirrors it back to 0.25.
  if (direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom) {
    t = 1 - t;
  }
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& event) {
  Selectable::OnPointerDown(event);
  if (IsInteractable()) SetFromPointer(event.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& /*event*/) {}

void Slider::OnDrag(PointerEventData& event) {
  if (IsInteractable()) SetFromPointer(event.position);
}

}  // namespace engine
