#pragma once
/// ShopView: the shop popup, one row per aircraft of the table.
/// Loads "UI/ShopView/ui_shopview" onto UI layer 100 on its first show and pops in (0.4 s); its
/// mediator ShopViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/UIView.h"

class ShopViewComponent;

class ShopView : public UIView {
 public:
  static constexpr const char* kLayout = "UI/ShopView/ui_shopview";

  /// The layout's own component; nullptr before the first show.
  ShopViewComponent* component = nullptr;

  void OnLoad(ViewCallback callback) override;
  void OnInit() override;
  void OnRemove() override;
};
