#pragma once
/// Slider: a value between a minimum and a maximum, shown by a fill rectangle (its
/// anchors span from the start to the value) and an optional handle (anchored at the
/// value). Pressing or dragging on it while interactable sets the value from the finger.
#include "engine/base/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine {

class RectTransform;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable,
               public PotentialDragReceiver,
               public BeginDragReceiver,
               public DragReceiver {
 public:
  float Value() const { return value_; }
  /// Clamped to [min, max] (rounded with whole numbers); listeners hear real changes.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float MinValue() const { return min_; }
  float MaxValue() const { return max_; }
  /// Keeps the value inside the new range.
  void SetRange(float min, float max);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool value);
  /// (value - min) / (max - min), 0 when the range is empty.
  float NormalizedValue() const;
  void SetNormalizedValue(float normalized);
  SliderDirection Direction() const { return direction_; }
  void SetDirection(SliderDirection direction);

  RectTransform* FillRect() const { return fill_.Get(); }
  void SetFillRect(RectTransform* rect);
  RectTransform* HandleRect() const { return handle_.Get(); }
  void SetHandleRect(RectTransform* rect);

  UiEvent<float>& OnValueChanged() { return onValueChanged_; }

  void OnPointerDown(PointerEventData& event) override;
  void OnInitializePotentialDrag(PointerEventData& event) override;
  void OnBeginDrag(PointerEventData& /*event*/) override {}
  void OnDrag(PointerEventData& event) override;

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screen);

  float value_ = 0;
  float min_ = 0;
  float max_ = 1;
  bool wholeNumbers_ = false;
  SliderDirection direction_ = SliderDirection::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  UiEvent<float> onValueChanged_;
};

}  // namespace engine
