#pragma once
/// PlaneUpView: the aircraft upgrade offer after a gold purchase.
/// Loads "ui_planeupview" onto UI layer 110 on its first show; its
/// mediator PlaneUpViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/ScreenView.h"
#include "game/economy/popups/PlaneUpComponent.h"

class PlaneUpView : public ScreenView<PlaneUpComponent> {
 public:
  static constexpr const char* kLayout = "ui_planeupview";

  PlaneUpView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
