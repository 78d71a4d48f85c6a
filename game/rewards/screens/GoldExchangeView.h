#pragma once
/// The gold exchange: one rewarded video ("goldexchange") or 20, 36 or 64 diamonds for 1,
/// 1, 2 or 4 hours of the board's base earning, with the coin flight (ExchangeGoldFor*). Opened by
/// "Gold_Exchange_VIEW_INIT" when a gold purchase falls short (UI layer 110, pop-in);
/// stays open after each purchase.
#include <array>
#include <string>
#include <vector>

#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class GoldExchangeView : public ScreenView<GoldExchangeViewComponent> {
 public:
  GoldExchangeView();

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class GoldExchangeViewMediator : public ScreenMediator<GoldExchangeView> {
 public:
  static constexpr const char* NAME = "GoldExchangeViewMediator";
  static constexpr const char* kVideoTag = "goldexchange";

  explicit GoldExchangeViewMediator(GoldExchangeView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  /// The board's base earning for an hour, read afresh.
  static double GetOneHourGold();
  void OnClickAds();
  /// Offers 1 to 3. An hour of gold of 0 (no aircraft) sells nothing: no diamonds go.
  void OnClickBuyDiamond(int index);
  void OnCloseBtnClick();

  std::array<int, 4> costArr = {0, 20, 36, 64};
  std::array<int, 4> eraingArr = {1, 1, 2, 4};

 private:
  void Init();
  void Refresh();
  void RefreshAdState();

  bool _isInit = false;
};
