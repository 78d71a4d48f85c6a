#pragma once
/// BattleEndlessViewMediator: the endless HUD. Every notification but "BATTLE_VIEW_ITEM"
/// acts only while the battle is an endless run. The first endless entry ever (the saved
/// isFirstEndless) shows the introduction, anchors the day's free-run refresh at the next
/// midnight and holds the battle 0.1 s later until the panel's enter button.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "game/battle/screens/BattleItemColumn.h"

class BattleEndlessView;
class BattleEndlessViewComponent;

class BattleEndlessViewMediator : public engine::Mediator {
 public:
  static constexpr const char* NAME = "BattleEndlessViewMediator";

  explicit BattleEndlessViewMediator(BattleEndlessView& view);
  ~BattleEndlessViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  void SetGold(double gold);
  void SetDiamond(float diamond);
  void SetPlaneGift(int count);
  /// Rounded to the nearest whole number (halves to even), no unit.
  void SetDistance(float distance);
  void SetBossTipsOpen(bool isOpen);
  void SetItem(int id) { _column.SetItem(id); }
  void SortItemPos() { _column.SortItemPos(); }
  void ClearItemList() { _column.ClearItemList(); }
  void OnUpdateDoubleAtk(double time) { _column.OnUpdate(5, time); }
  void OnUpdateMagnet(double time) { _column.OnUpdate(6, time); }
  void OnUpdateShield(double time) { _column.OnUpdate(7, time); }
  void OnUpdateRush(double time) { _column.OnUpdate(8, time); }
  void OnUpdateDoubleGold(double time) { _column.OnUpdate(9, time); }
  void ClickFirstEnter();
  void ClickPause();

  const BattleItemColumn& Column() const { return _column; }

 private:
  BattleEndlessViewComponent* Component() const;
  void Init();

  BattleItemColumn _column;
  bool _firstEnterBound = false;
  bool _holding = false;  // the introduction is up
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
