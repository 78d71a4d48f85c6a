#pragma once
/// TopBannerView: the wallet strip at the top of the home screen, on UI layer 50, not a
/// popup. Loads "ui_topbannerview"; its first show registers TopBannerMediate.
#include "game/core/ui/UIView.h"

class TopBannerViewComponent;

class TopBannerView : public UIView {
 public:
  static constexpr const char* kLayout = "ui_topbannerview";

  TopBannerViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
