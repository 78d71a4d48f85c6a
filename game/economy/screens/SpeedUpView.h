#pragma once
/// SpeedUpView: the popup that sells speed-up time (150 s at twice the earning speed, for 10
/// diamonds or a video). Loads "ui_speedupview" onto UI layer 100; its first show registers
/// SpeedUpViewMediator.
#include "game/core/ui/UIView.h"

class SpeedUpViewComponent;

class SpeedUpView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_speedupview";

  SpeedUpViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
