#pragma once
/// SliderButton: an on/off switch drawn as a slider (value 1 = on, 0 = off), with an
/// optional text showing openContent or offContent.
#include <string>

#include "engine/base/Ref.h"
#include "engine/scene/Behaviour.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

class SliderButton : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> btnClick;
  engine::Ref<engine::Slider> sliderArea;
  engine::Ref<engine::Text> txtContent;
  std::string openContent;
  std::string offContent;

  bool isOn() const { return _isOn; }
  void setIsOn(bool value) { _isOn = value; }

  /// The slider jumps to 1 or 0 and the text follows.
  void SetState(bool isOn);
  /// The slider slides to 1 or 0 over 0.1 s of unscaled time (isAnim); text at once.
  void SetState(bool isOn, bool isAnim);

 private:
  void SetText();
  bool _isOn = false;
};
