#pragma once
/// LoadingUIView: a simple fake loading bar that fills one percent a frame and hides
/// itself at 100.
#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class LoadingUIView : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> PrecentText;
  engine::Ref<engine::Slider> PrecentSlider;
  int SliderValue = 0;
  bool IsStart = false;

  /// "<n>%..." and the slider at n / 100; at 100 or more it stops and hides.
  void SetText(int precent);

 protected:
  void Start() override { IsStart = true; }
  void Update() override {
    if (!IsStart) return;
    SliderValue += 1;
    SetText(SliderValue);
  }
};
