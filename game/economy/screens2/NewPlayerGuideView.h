#pragma once
/// NewPlayerGuideView: the three-step tutorial over the home screens.
/// Loads "ui_guideview" onto UI layer 110 on its first show; its
/// mediator NewPlayerGuideViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/UIView.h"

class NewPlayerGuideViewComponent;

class NewPlayerGuideView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_guideview";

  /// The layout's own component; nullptr before the first show.
  NewPlayerGuideViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
