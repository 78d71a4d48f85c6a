#pragma once
/// MainView: the home screen over the merge board, on UI layer 50, not a popup. Loads
/// "ui_mainview"; its first show registers MainViewMediator.
#include "game/core/ui/UIView.h"

class MainViewComponent;

class MainView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_mainview";

  MainViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
