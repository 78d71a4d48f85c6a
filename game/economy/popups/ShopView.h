#pragma once
/// ShopView: the shop popup, one row per aircraft of the table.
/// Loads "UI/ShopView/ui_shopview" onto UI layer 100 on its first show and pops in (0.4 s); its
/// mediator ShopViewMediator is registered with the hub then and stays for the run.
#include "game/core/ui/ScreenView.h"
#include "game/economy/popups/ShopViewComponent.h"

class ShopView : public ScreenView<ShopViewComponent> {
 public:
  static constexpr const char* kLayout = "UI/ShopView/ui_shopview";

  ShopView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};
