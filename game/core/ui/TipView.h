#pragma once
/// TipView: the toast screen, on UI layer 130, not a popup. Start-up shows it once; it
/// then stays showing and TipViewMediator switches its panel for each "TIP_VIEW_SHOW".
#include "game/core/ui/ScreenView.h"
#include "game/core/ui/TipViewComponent.h"

class TipView : public ScreenView<TipViewComponent> {
 public:
  TipView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
