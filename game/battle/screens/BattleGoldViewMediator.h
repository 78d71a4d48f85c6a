#pragma once
/// BattleGoldViewMediator: the gold level's screen. "BATTLE_VIEW_INIT" picks the face
/// (without a body, as the other modes send it, nothing happens); the clock follows
/// "BATTLE_GOLD_VIEW_TIME" only (it has no clock of its own); a time pickup flashes the
/// added-time mark. The wallet texts change only in the gold level; power-up timers
/// start in every mode.
#include <memory>
#include <string>
#include <vector>

#include "engine/mvc/Mediator.h"
#include "game/battle/screens/BattleItemColumn.h"

class BattleGoldView;
class BattleGoldViewComponent;

class BattleGoldViewMediator : public engine::Mediator {
 public:
  static constexpr const char* NAME = "BattleGoldViewMediator";

  explicit BattleGoldViewMediator(BattleGoldView& view);
  ~BattleGoldViewMediator() override;

  std::vector<std::string> ListNotificationInterests() const override;
  void HandleNotification(const engine::Notification& notification) override;
  void OnRegister() override;
  /// Drops the listeners it gave the layout: the layout outlives a removed mediator.
  void OnRemove() override;

  void SetGold(double gold);
  void SetDiamond(float diamond);
  void SetPlaneGift(int count);
  /// mm:ss and the needle at t x 6 + 90 degrees (whole numbers).
  void SetTime(int time);
  /// true: the mark grows to full height in 0.5 s, fades out in 0.5 s, then resets;
  /// false: flat (y scale 0) and opaque.
  void SetAddTime(bool isActive);
  void SetItem(int id) { _column.SetItem(id); }
  void SortItemPos() { _column.SortItemPos(); }
  void ClearItemList() { _column.ClearItemList(); }
  void OnUpdateDoubleAtk(double time) { _column.OnUpdate(5, time); }
  void OnUpdateMagnet(double time) { _column.OnUpdate(6, time); }
  void OnUpdateShield(double time) { _column.OnUpdate(7, time); }
  void OnUpdateRush(double time) { _column.OnUpdate(8, time); }
  void OnUpdateDoubleGold(double time) { _column.OnUpdate(9, time); }
  void ClickEnter();
  void ClickPause();

  const BattleItemColumn& Column() const { return _column; }

 private:
  BattleGoldViewComponent* Component() const;
  void ShowFace(int face);

  BattleItemColumn _column;
  std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};
