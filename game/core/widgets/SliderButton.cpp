/*
 * Keeps the on/off flag, the slider and the text in step, with or without a short slide.
 */
#include "game/core/widgets/SliderButton.h"

#include "engine/tween/Tweens.h"

void SliderButton::SetText() {
  if (txtContent) txtContent->SetText(_isOn ? openContent : offContent);
}

void SliderButton::SetState(bool isOn) {
  _isOn = isOn;
  if (sliderArea) sliderArea->SetValue(isOn ? 1.0f : 0.0f);
  SetText();
}

void SliderButton::SetState(bool isOn, bool isAnim) {
  if (!isAnim) {
    SetState(isOn);
    return;
  }
  _isOn = isOn;
  if (engine::Slider* slider = sliderArea.Get()) {
    // Ends a slide still in progress, so a quick second toggle does not leave two tweens writing
    // to the same slider.
    engine::Tweens::Kill(*slider);
    engine::Tweens::To<float>(
        slider, [slider] { return slider->Value(); }, [slider](float v) { slider->SetValue(v); },
        isOn ? 1.0f : 0.0f, 0.1f)
        .SetUnscaled();
  }
  SetText();
}
