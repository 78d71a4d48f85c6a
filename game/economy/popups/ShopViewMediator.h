#pragma once
/// ShopViewMediator: the shop's list, one row per aircraft of the table (row i sells
/// aircraft i + 1), built at the first "SHOP_VIEW_INIT" and refreshed on every later one,
/// after each gold change ("SHOP_VIEW_BUY_PLANE_STATUS") and when a video has loaded
/// ("AD_VIDEO_ONLOAD_NOTICE"). Each row sells by its buy state: gold at the current price
/// (or the upgrade offer instead of the box), diamonds, free after a rewarded video, or
/// not at all. A bought aircraft arrives in a reward box (kind 1).
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/timer/Timer.h"
#include "game/core/ConfigStructs.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/economy/GameMergeRule.h"

class ShopView;
class ShopPlaneItem;
class ShopViewComponent;

class ShopViewMediator : public ScreenMediator<ShopView> {
 public:
  static constexpr const char* NAME = "ShopViewMediator";
  static constexpr const char* kItemLayout = "UI/ShopView/ui_shopview_item";
  static constexpr const char* kVideoTag = "shopbuy";

  explicit ShopViewMediator(ShopView& view);

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  /// The rows in table order; empty before the first opening.
  const std::vector<engine::Ref<ShopPlaneItem>>& Rows() const { return _planeList; }

  // The row buttons' work, by aircraft id.
  void OnBuyGold(int id);
  void OnBuyDiamond(int id);
  void OnBuyAds(int id);

 private:
  void InitList();
  void ScrollToUnlocked();
  void RefreshAll();
  void RefreshItem(ShopPlaneItem& item, const MergeTargetStruct& row, bool isVideo);
  void Close();
  int BuyState(int id) const;

  int _tabIndex = 0;
  bool _isInit = false;
  std::vector<engine::Ref<ShopPlaneItem>> _planeList;
  engine::Timer _scrollWait;
};
