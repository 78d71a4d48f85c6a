#pragma once
/// NewPlaneView: the popup that celebrates an aircraft of a new highest level.
/// Loads "ui_newplaneview" onto UI layer 100 on its first show and pops in (0.4 s); its
/// mediator NewPlaneViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/ScreenView.h"
#include "game/economy/popups/NewPlaneViewComponent.h"

class NewPlaneView : public ScreenView<NewPlaneViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_newplaneview";

  NewPlaneView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
