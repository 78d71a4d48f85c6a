#pragma once
/// The scene shop: the rows of "Json/Scene" that have a price (SceneProxy), one cell
/// each with picture, name and bonus; a selected cell's buy button buys it once for
/// diamonds (BuyScene: owned, its bonus at once, one save) and shows the outcome. Opened by
/// "SCENE_VIEW_INIT" on UI layer 100 with the pop-in; the selection survives closing.
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "game/core/ConfigStructs.h"
#include "game/core/ui/ScreenMediator.h"
#include "game/core/ui/ScreenView.h"
#include "game/rewards/screens/RewardScreenComponents.h"

class SceneProxy;

class SceneView : public ScreenView<SceneViewComponent> {
 public:
  SceneView();
  /// Holds the touch blocker, then shows.
  void OnShow(ViewCallback callback) override;

 protected:
  std::unique_ptr<engine::Mediator> MakeMediator() override;
};

class SceneViewMediator : public ScreenMediator<SceneView> {
 public:
  static constexpr const char* NAME = "SceneViewMediator";
  static constexpr int STATE_BUY = 0;
  static constexpr int STATE_SELECT = 1;
  static constexpr int STATE_USING = 2;

  explicit SceneViewMediator(SceneView& view) : ScreenMediator(NAME, view) {}

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;

  static std::string GetItemName(const SceneStruct& data);
  static std::string GetEffectStr(const SceneStruct& data);

  int SelectIndex() const { return _selectIndex; }
  /// The cells made so far, in order.
  std::vector<SceneViewItem*> Items() const;
  void ClickSelect(int index);
  /// Buys the selected scene; the purchase and the wallet are saved at once.
  void ClickBuy();
  void ClickClose();

 private:
  SceneProxy* Proxy() const;
  void SetMap();
  void SetItemState(SceneViewItem& item, const SceneStruct& data, int index);
  void SetItemUsingState();
  void SetBuyState();
  SceneViewItem* Selected() const;

  int _selectIndex = 0;
  std::vector<engine::Ref<SceneViewItem>> _list;
};
