#pragma once
/// TipView: the toast screen, on UI layer 130, not a popup. Start-up shows it once; it
/// then stays showing and TipViewMediator switches its panel for each "TIP_VIEW_SHOW".
#include "game/core/ui/UIView.h"

class TipViewComponent;

class TipView : public UIView {
 public:
  TipViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
