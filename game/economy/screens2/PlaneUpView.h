#pragma once
/// PlaneUpView: the aircraft upgrade offer after a gold purchase.
/// Loads "ui_planeupview" onto UI layer 110 on its first show; its
/// mediator PlaneUpViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/UIView.h"

class PlaneUpComponent;

class PlaneUpView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_planeupview";

  /// The layout's own component; nullptr before the first show.
  PlaneUpComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
