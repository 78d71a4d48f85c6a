#pragma once
/// SelectView: the aircraft looks popup, a carousel of every aircraft.
/// Loads "ui_selectview" onto UI layer 100 on its first show and pops in (0.4 s); its
/// mediator SelectViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/UIView.h"

class SelectViewComonent;

class SelectView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_selectview";

  /// The layout's own component; nullptr before the first show.
  SelectViewComonent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
