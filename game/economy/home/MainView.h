#pragma once
/// MainView: the home screen over the merge board, on UI layer 50, not a popup. Loads
/// "ui_mainview"; its first show registers MainViewMediator.
#include "game/core/ui/ScreenView.h"
#include "game/economy/home/MainViewComponent.h"

class MainView : public ScreenView<MainViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_mainview";

  MainView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
