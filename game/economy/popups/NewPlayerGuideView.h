#pragma once
/// NewPlayerGuideView: the three-step tutorial over the home screens.
/// Loads "ui_guideview" onto UI layer 110 on its first show; its
/// mediator NewPlayerGuideViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/ScreenView.h"
#include "game/economy/popups/NewPlayerGuideViewComponent.h"

class NewPlayerGuideView : public ScreenView<NewPlayerGuideViewComponent> {
 public:
  static constexpr const char* kLayout = "ui_guideview";

  NewPlayerGuideView();

 protected:
  void AfterInit() override;
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
