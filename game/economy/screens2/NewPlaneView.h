#pragma once
/// NewPlaneView: the popup that celebrates an aircraft of a new highest level.
/// Loads "ui_newplaneview" onto UI layer 100 on its first show and pops in (0.4 s); its
/// mediator NewPlaneViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/UIView.h"

class NewPlaneViewComponent;

class NewPlaneView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_newplaneview";

  /// The layout's own component; nullptr before the first show.
  NewPlaneViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
