#pragma once
/// SpeedUpView: the popup that sells speed-up time (150 s at twice the earning speed, for 10
/// diamonds or a video). Loads "ui_speedupview" onto UI layer 100; its first show registers
/// SpeedUpViewMediator.
#include "game/core/ui/ScreenView.h"
#include "game/economy/home/SpeedUpViewComponent.h"

class SpeedUpView : public ScreenView<SpeedUpViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_speedupview";

  SpeedUpView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
